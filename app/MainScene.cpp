#include "app/MainScene.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "foundation/gui/GUIOrientationManger.h"
#include "foundation/gui/GUIPopupManager.h"
#include "foundation/gui/GUIScreenManager.h"
#include "foundation/gui/GUITypes.h"
#include "offers/ProposalManager.h"

namespace {

// Every screen type, with its template's name ("<Type>Screen").
constexpr GUIScreenType kScreenTypes[] = {
    GUIScreenType::Main, GUIScreenType::Settings, GUIScreenType::Result,
    GUIScreenType::Game, GUIScreenType::Pause,    GUIScreenType::Roulette,
    GUIScreenType::Gift, GUIScreenType::Versus,   GUIScreenType::Achievements};

// Every popup type, with its template's name ("<Type>Popup").
constexpr PopupType kPopupTypes[] = {PopupType::Timer,
                                     PopupType::Ammo,
                                     PopupType::Time,
                                     PopupType::Revieve,
                                     PopupType::BuyCharacter,
                                     PopupType::TryCharacter,
                                     PopupType::ResumeTournament,
                                     PopupType::LeavingTournament,
                                     PopupType::SpecialGiftCharacter,
                                     PopupType::NoInternet,
                                     PopupType::NoVideo,
                                     PopupType::TryCharacterProposal,
                                     PopupType::LeavingBattle,
                                     PopupType::NoInternetOpponent,
                                     PopupType::WaitForOpponentChoosing,
                                     PopupType::MultiplayerBuildVersion,
                                     PopupType::GiftPopup,
                                     PopupType::SocialPopup,
                                     PopupType::Rate,
                                     PopupType::VideoNotAvailablePopup,
                                     PopupType::LoadingVideos};

std::string ScreenTemplateName(GUIScreenType type) { return ToString(type) + "Screen"; }
std::string PopupTemplateName(PopupType type) {
  std::string name = ToString(type);
  return name.ends_with("Popup") ? name : name + "Popup";
}

}  // namespace

GameShell BuildGameShell() {
  GameShell shell;
  // Before the screens: it settles the orientation they lay out in.
  engine::GameObject::Create("GUIOrientationManger")->AddComponent<GUIOrientationManger>();
  shell.gui = GUIRoot::Build();

  std::string absentScreens;
  engine::GameObject* screensObject =
      engine::GameObject::Create("GUIScreenManager", shell.gui.root->transform());
  screensObject->SetActive(false);  // configured before it wakes
  shell.screens = screensObject->AddComponent<GUIScreenManager>();
  for (GUIScreenType type : kScreenTypes) {
    if (engine::TemplateRef tmpl = engine::Templates::Find(ScreenTemplateName(type)))
      shell.screens->screensTemplates.push_back({type, tmpl});
    else
      absentScreens += (absentScreens.empty() ? "" : ", ") + ToString(type);
  }
  screensObject->SetActive(true);

  std::string absentPopups;
  engine::GameObject* popupsObject =
      engine::GameObject::Create("GUIPopupManager", shell.gui.root->transform());
  popupsObject->SetActive(false);
  shell.popups = popupsObject->AddComponent<GUIPopupManager>();
  for (PopupType type : kPopupTypes) {
    if (engine::TemplateRef tmpl = engine::Templates::Find(PopupTemplateName(type)))
      shell.popups->popupsTemplates.push_back({type, tmpl});
    else
      absentPopups += (absentPopups.empty() ? "" : ", ") + ToString(type);
  }
  popupsObject->SetActive(true);

  // The managers the screens ask for.
  engine::GameObject::Create("ProposalManager")->AddComponent<ProposalManager>();
  // Online play's manager, from its template (its lengths and flags are content).
  if (engine::TemplateRef online = engine::Templates::Find("MultiplayerManager")) engine::Instantiate(online);

  if (!absentScreens.empty()) engine::Log::Info("Screens not built yet: ", absentScreens);
  if (!absentPopups.empty()) engine::Log::Info("Popups not built yet: ", absentPopups);
  return shell;
}

void SplashLoader::Start() { StartRoutine(Load()); }

engine::Routine SplashLoader::Load() {
  if (delay > 0) co_await engine::WaitForSecondsRealtime(delay);
  loading_ = engine::SceneManager::LoadSceneAsync(kMainSceneName);
}

void RegisterGameScenes(std::function<void()> buildMain, float splashDelay) {
  engine::SceneManager::Register(std::string(kSplashSceneName), [splashDelay] {
    engine::GameObject::Create("Splash")->AddComponent<SplashLoader>()->delay = splashDelay;
  });
  engine::SceneManager::Register(std::string(kMainSceneName), std::move(buildMain));
}
