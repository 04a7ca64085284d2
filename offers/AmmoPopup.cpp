/*
 * Turns a granted offer into a number of misses and raises it to the listeners, with the price and
 * both amounts read from ProposalManager. Without that manager the price is 0 and nothing is
 * raised.
 */
#include "offers/AmmoPopup.h"

#include <algorithm>

#include "offers/ProposalManager.h"

// A negative `removed` counts as 0: (2, 5) gives 0, (4, -1) gives 4.
int AmmoPopup::MissesAfterGrant(int misses, int removed) { return std::max(0, misses - std::max(0, removed)); }

int AmmoPopup::PreparePrice() {
  const ProposalManager* offers = ProposalManager::InstanceIfExist();
  return offers ? offers->PriceMoreAmmo() : 0;
}

void AmmoPopup::RemoveMisses(bool isOnCoins) {
  const ProposalManager* offers = ProposalManager::InstanceIfExist();
  if (!offers) return;
  lastRemoved = std::max(0, isOnCoins ? offers->MissesRemovedOnCoins() : offers->MissesRemovedOnVideo());
  OnMissesRemoved.Invoke(lastRemoved);
}

void AmmoPopup::ClearOfferFlag() {
  if (ProposalManager* offers = ProposalManager::InstanceIfExist()) offers->set_IsAvalaibleMoreAmmo(false);
}
