/*
 * Turns match events into banner calls: a match start creates or destroys the banner by the rule,
 * a stop destroys it and a pause hides it. The rule itself is a pure function of a Figures value,
 * which the overload without arguments fills from the game and statistics managers. The event
 * handlers live from OnEnable to OnDisable.
 */
#include "match/AdMobManager.h"

#include "match/GameManager.h"
#include "profile/StatisticsManager.h"
#include "services/AdNetworks.h"
#include "services/VYMediationManager.h"

bool AdMobManager::IsBannerAvailable(const Figures& f) {
  bool byMode = true;
  switch (f.gameType) {
    case GameType::VSComputer:
      // One match is not enough here, while the other listed modes need just one of their own
      // count.
      byMode = f.matches >= 2;
      break;
    case GameType::VSHuman:
      byMode = f.matchesVsHuman != 0;
      break;
    case GameType::BirdsHunt:
      byMode = f.birdsKilled != 0;
      break;
    case GameType::AppleShoot:
      byMode = f.fruitsSmashed != 0;
      break;
    case GameType::Multiplayer:
      byMode = f.matches != 0;
      break;
    default:
      byMode = true;
      break;
  }
  // Any spending turns the banner off in every mode. Versus the computer, 2 matches, 0 spent and 1
  // session give true; with 1 spent the answer is false.
  return byMode && f.spentBucks == 0 && f.sessions > 0;
}

bool AdMobManager::IsBannerAvailable() {
  const StatisticsManager* stats = StatisticsManager::InstanceIfExist();
  const GameManager* game = GameManager::InstanceIfExist();
  // Without both managers there are no figures to judge, so the answer is no banner.
  if (!stats || !game) return false;
  Figures f;
  f.gameType = game->CurrentGameType();
  f.matches = stats->MathesCount();
  f.matchesVsHuman = stats->MatchesCountVSHuman();
  f.birdsKilled = stats->BirdsKilled();
  f.fruitsSmashed = stats->FruitsSmashed();
  f.spentBucks = stats->SpentBucks();
  f.sessions = stats->TotalSeesionCount();
  return IsBannerAvailable(f);
}

void AdMobManager::TryInitialize() { ZuAdmobManager::Initialize(); }

void AdMobManager::RecreateBanner() { StartRoutine(RecreateBannerLater()); }

engine::Routine AdMobManager::RecreateBannerLater() {
  // The wait suspends the routine, so RecreateBanner returns before the banner is shown.
  co_await engine::WaitForSeconds(1.0f);
  ZuAdmobManager::Initialize();
  ZuAdmobManager::ShowBanner();
}

void AdMobManager::OnEnable() {
  game_ += GameManager::OnGameStart.Add([this] { OnGameStart(); });
  game_ += GameManager::OnGameStop.Add([this] { OnGameStop(); });
  game_ += GameManager::OnGamePause.Add([this](bool paused) { OnGamePause(paused); });
}

void AdMobManager::OnDisable() { game_.Clear(); }

void AdMobManager::OnGameStart() {
  VYMediationManager* mediation = VYMediationManager::instance();
  if (!mediation) return;
  if (IsBannerAvailable()) {
    mediation->CreateBanner();
  } else {
    // Also takes down a banner that an earlier match may have left when the rule no longer holds.
    mediation->DestroyBanner();
  }
}

void AdMobManager::OnGameStop() {
  if (VYMediationManager* mediation = VYMediationManager::instance()) mediation->DestroyBanner();
}

void AdMobManager::OnGamePause(bool paused) {
  if (VYMediationManager* mediation = VYMediationManager::instance()) mediation->SetBannerVisibility(!paused);
}
