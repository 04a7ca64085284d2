/*
 * Takes the character from the proposal manager, or null when there is none.
 */
#include "offers/GiftPopup.h"

#include "offers/ProposalManager.h"

ShopItemCharacter* GiftPopup::CharacterToPresent() const {
  const ProposalManager* proposals = ProposalManager::InstanceIfExist();
  return proposals ? proposals->GiftCharacter() : nullptr;
}
