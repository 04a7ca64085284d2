// The menu's choice (popup type ResumeTournament) between resuming the stored tournament and
// starting a new one: the tournament's player character with its name and rank. ResumeType tells
// the listener of its hide what the player chose (None when the popup was closed otherwise). With
// no tournament character it closes itself as soon as it has shown.
#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "foundation/gui/GUIPopup.h"

class ShopItemCharacter;
class vorlTextMesh;

enum class TournamentResumeType : int32_t { None = 0, New = 1, Resume = 2 };

class ResumeTournamentPopup : public GUIPopup {
 public:
  ResumeTournamentPopup() { typePopup = PopupType::ResumeTournament; }

  // --- authored ---
  engine::Ref<engine::vorlBaseSprite> avatarSprite;
  engine::Ref<engine::vorlUIItem> newButton, resumeButton;
  engine::Ref<vorlTextMesh> characterNameLabel, rankLabel;

  TournamentResumeType ResumeType() const { return resumeType; }

  using GUIControl::Hide;
  using GUIControl::Show;
  void Show(Callback onFinished, bool immediately, float delay, bool callInvokes) override;
  void NewButton_OnClick();
  void ResumeButton_OnClick();

  void OnEnable() override;
  void OnDisable() override;

 private:
  TournamentResumeType resumeType = TournamentResumeType::None;
  engine::Ref<ShopItemCharacter> item;
  engine::Subscriptions subscriptions;
};
