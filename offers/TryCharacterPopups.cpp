/*
 * Connects the character popup's buttons to the proposal manager, which supplies the character and
 * is told how the offer ended. Clicks are subscribed while the popup is enabled; showing it turns
 * the try buttons on and hiding turns them off. The second popup reuses this flow but does its
 * work in Hide, so its button just hides.
 */
#include "offers/TryCharacterPopups.h"

#include <utility>

#include "match/LevelsManager.h"
#include "match/ObjectsSpawner.h"
#include "offers/ProposalManager.h"
#include "profile/ShopItem.h"

ShopItemCharacter* TryCharacterProposalPopup::CharacterToPresent() const {
  const ProposalManager* proposals = ProposalManager::InstanceIfExist();
  return proposals ? proposals->TryCharacter() : nullptr;
}

void TryCharacterProposalPopup::OnEnable() {
  CharacterPopup::OnEnable();
  // Cleared before adding, so enabling twice in a row leaves one handler per button; otherwise a
  // click would run TryButton_OnClick twice.
  tryClicks_.Clear();
  for (const engine::Ref<engine::vorlUIItem>* ref : {&tryFreeButton, &tryForCoinsButton})
    if (engine::vorlUIItem* button = ref->get())
      tryClicks_ += button->OnClick.Add([this] { TryButton_OnClick(); });
}

void TryCharacterProposalPopup::OnDisable() {
  tryClicks_.Clear();
  CharacterPopup::OnDisable();
}

void TryCharacterProposalPopup::SetTryButtonsEnabled(bool enabled) {
  for (const engine::Ref<engine::vorlUIItem>* ref : {&tryFreeButton, &tryForCoinsButton})
    if (engine::vorlUIItem* button = ref->get()) button->set_enabled(enabled);
}

void TryCharacterProposalPopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  SetTryButtonsEnabled(true);
  // With both buttons authored, the free one is displayed and the coins one put away. Without a
  // coins button the free one keeps whatever active state it has.
  if (engine::vorlUIItem* coins = tryForCoinsButton.get()) {
    if (engine::vorlUIItem* free = tryFreeButton.get()) free->gameObject()->SetActive(true);
    coins->gameObject()->SetActive(false);
  }
  CharacterPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
}

void TryCharacterProposalPopup::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  // Disabled before the hide starts, so a delayed or animated hide leaves no enabled try button
  // for a second click.
  SetTryButtonsEnabled(false);
  GUIPopup::Hide(std::move(onFinished), immediately, delay, callInvokes);
}

void TryCharacterProposalPopup::TryButton_OnClick() {
  // The current proposal is the try: the request is recorded and the video asked for.
  if (ProposalManager* proposals = ProposalManager::InstanceIfExist())
    proposals->GetProposalMenu(ProposalMenuType::None);
  Hide();
}

void TryCharacterProposalPopup::CloseButton_OnClick() {
  if (ProposalManager* proposals = ProposalManager::InstanceIfExist()) proposals->GenerateProposalMenu(true);
  Hide();
}

void TryCharacterPopup::TryButton_OnClick() { Hide(); }

void TryCharacterPopup::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  // The tried character now counts as available: the menu chooses again, with it selected.
  if (ProposalManager* proposals = ProposalManager::InstanceIfExist()) proposals->GenerateProposalMenu(true);
  // With no item the menu is still generated, but the spawner's first selection stays as it was.
  if (const ShopItemCharacter* character = item.get()) {
    if (LevelsManager* levels = LevelsManager::InstanceIfExist())
      if (ObjectsSpawner* spawner = levels->GetObjectsSpawner())
        spawner->SetFirstSelectedCharacter(character);
  }
  TryCharacterProposalPopup::Hide(std::move(onFinished), immediately, delay, callInvokes);
}
