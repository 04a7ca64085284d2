// The follow-us popup: the network the offer scheduler picked, with its picture, its two texts and
// a follow button that opens the publisher's page there and tells who listens which network it was.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "foundation/gui/GUIPopup.h"
#include "offers/ProposalManager.h"

class vorlTextMesh;

class SocialPopup : public GUIPopup {
 public:
  struct SocialPopupInfo {
    SocialType socialType = SocialType::None;
    std::string socialLink;
    std::string topLabelKey;
    std::string followButtonKey;
    std::string spriteName;
  };

  SocialPopup() { typePopup = PopupType::SocialPopup; }

  // Authored.
  engine::Ref<engine::vorlBaseSprite> socialSprite;
  engine::Ref<vorlTextMesh> topLabel, followButtonLabel;
  engine::Ref<engine::vorlUIItem> followButton;
  std::vector<SocialPopupInfo> socialPopupInfo;
  // The publisher's page on each network.
  std::string facebookLink, instagramLink, twitterLink;

  // Raised with the network whose page the follow button opened.
  static inline engine::Event<SocialType> OnSocialButtonClick;

  // The first entry of that network, or null.
  SocialPopupInfo* InfoByType(SocialType type);
  const SocialPopupInfo* SocialInfo() const { return socialInfo; }

  using GUIControl::Hide;
  using GUIControl::Show;
  void Show(Callback onFinished, bool immediately, float delay, bool callInvokes) override;
  void OnEnable() override;
  void OnDisable() override;
  void FollowButton_OnClick();

 private:
  SocialPopupInfo* socialInfo = nullptr;
  engine::Subscription followClick_;
};
