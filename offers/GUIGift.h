// One cell of the gift screen: the gift of one day of the chain, in one of four looks: taken (a
// check mark), today's and open (the open button), today's and waiting (the countdown), and later
// (the day label).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "offers/GiftManager.h"

class vorlTextMesh;

class GUIGift : public engine::Behaviour {
 public:
  static constexpr std::string_view ICON_COINS1 = "icon_coin5";
  static constexpr std::string_view ICON_COINS2 = "icon_coin50";
  static constexpr std::string_view ICON_COINS3 = "icon_coin100";
  static constexpr std::string_view ICON_COINS4 = "icon_coin200";
  static constexpr std::string_view ICON_CHEST = "icon_chest";
  static constexpr std::string_view ICON_ARCHER = "icon_char";

  // Raised by a cell's open button.
  static inline engine::Event<GUIGift*> OnGiftOpen;

  // Authored.
  int numberGift = 0;  // the index in the chain this cell shows
  engine::Ref<engine::vorlSprite> iconGift;
  engine::Ref<engine::GameObject> rootDay, rootButton, rootCheck, rootTimer;
  engine::Ref<vorlTextMesh> labelTimer;
  engine::Ref<engine::vorlUIItem> buttonOpen;

  int NumberGift() const { return numberGift; }
  GiftType Type() const { return type; }
  engine::vorlSprite* IconGift() const { return iconGift.get(); }
  static std::string_view IconName(GiftType type);
  // Hours, minutes and seconds, two digits each ("00:00:00" when nothing is left).
  static std::string FormatTime(engine::TimeSpan remaining);

  // The icon of `newType`, and the look of this cell with `currentNumberGift` the next to open.
  void SetType(GiftType newType, int currentNumberGift);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowOnly(const engine::Ref<engine::GameObject>& root);

  GiftType type = GiftType::Coins1;
  engine::Subscriptions subscriptions_;
};
