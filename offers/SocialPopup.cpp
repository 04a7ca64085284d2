/*
 * Shows the authored entry for the network that ProposalManager generated and reports a follow
 * tap. Show chooses the entry and keeps it in socialInfo, which FollowButton_OnClick reads later.
 */
#include "offers/SocialPopup.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SystemInfo.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/render/vorlTextMesh.h"

// The result points into socialPopupInfo, and Show keeps it, so the vector must not be resized
// while the popup is in use.
SocialPopup::SocialPopupInfo* SocialPopup::InfoByType(SocialType type) {
  for (SocialPopupInfo& info : socialPopupInfo)
    if (info.socialType == type) return &info;
  return nullptr;
}

void SocialPopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  const ProposalManager* proposals = ProposalManager::InstanceIfExist();
  // Without a ProposalManager the type is None, which normally has no entry and leads to the
  // branch below.
  socialInfo = InfoByType(proposals ? proposals->GeneratedSocialPopupType : SocialType::None);
  if (!socialInfo) {
    // Nothing to follow: shown, then gone.
    ShowAndLeave(std::move(onFinished), immediately, delay, callInvokes);
    return;
  }
  // The link fields of the popup replace whatever link the entry was authored with.
  switch (socialInfo->socialType) {
    case SocialType::Facebook:
      socialInfo->socialLink = facebookLink;
      break;
    case SocialType::Instagram:
      socialInfo->socialLink = instagramLink;
      break;
    case SocialType::Twitter:
      socialInfo->socialLink = twitterLink;
      break;
    case SocialType::None:
      break;
  }
  if (engine::vorlBaseSprite* sprite = socialSprite.get()) sprite->SetSprite(socialInfo->spriteName);
  if (vorlTextMesh* label = topLabel.get())
    label->set_text(LocalisationManager::LocalizedStringOrSource(socialInfo->topLabelKey));
  if (vorlTextMesh* label = followButtonLabel.get())
    label->set_text(LocalisationManager::LocalizedStringOrSource(socialInfo->followButtonKey));
  GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
}

void SocialPopup::OnEnable() {
  GUIPopup::OnEnable();
  if (engine::vorlUIItem* button = followButton.get())
    followClick_ = button->OnClick.Add([this] { FollowButton_OnClick(); });
}

void SocialPopup::OnDisable() {
  followClick_.Reset();
  GUIPopup::OnDisable();
}

void SocialPopup::FollowButton_OnClick() {
  // Offline, the tap does nothing: no event is raised and the popup stays open for another try.
  if (engine::SystemInfo::internetReachability() == engine::NetworkReachability::NotReachable) return;
  if (socialInfo) {
    // No browser is started from here: the page is named in the log for the player to find.
    engine::Log::Info("[Social] follow us at ", socialInfo->socialLink);
    OnSocialButtonClick.Invoke(socialInfo->socialType);
  }
  // Also reached without an entry, so the button then just closes the popup.
  Hide();
}
