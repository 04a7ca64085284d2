/*
 * Supplies the more-time offer's price and grant from ProposalManager, with a price of 0 when
 * there is none.
 */
#include "offers/TimePopup.h"

#include "audio/AudioKeys.h"
#include "audio/AudioManager.h"
#include "offers/ProposalManager.h"

int TimePopup::PreparePrice() {
  const ProposalManager* offers = ProposalManager::InstanceIfExist();
  return offers ? offers->PriceMoreTime() : 0;
}

void TimePopup::AddTime(bool /*isOnCoins*/) {
  const ProposalManager* offers = ProposalManager::InstanceIfExist();
  // OnTimeAdded is raised only for a positive number of seconds, so listeners never receive zero.
  if (offers && offers->SecondsMoreTime() > 0) OnTimeAdded.Invoke(offers->SecondsMoreTime());
}

void TimePopup::ClearOfferFlag() {
  if (ProposalManager* offers = ProposalManager::InstanceIfExist()) offers->set_IsAvalaibleMoreTime(false);
}

void TimePopup::OnShownSecondsChanged() { AudioManager::PlayAudioWithKey(AudioKeys::UI::PROPOSAL_TIMER_TICK); }
