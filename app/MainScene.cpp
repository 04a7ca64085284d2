#include "app/MainScene.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "foundation/gui/GUIOrientationManger.h"
#include "foundation/gui/GUIPopupManager.h"
#include "foundation/gui/GUIScreenManager.h"
#include "foundation/gui/GUITypes.h"
#include "foundation/gui/ScreenDimentions.h"
#include "match/GameManager.h"
#include "match/TournamentManager.h"
#include "match/tutorial/TutorialManager.h"
#include "offers/GiftManager.h"
#include "offers/ProposalManager.h"
#include "profile/ShopManager.h"
#include "screens/SplashScreen.h"
#include "screens/TapToStartScreen.h"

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

GameShell BuildGameShell(bool forPerson) {
  GameShell shell;
  // Before the screens: it settles the orientation they lay out in.
  engine::GameObject::Create("GUIOrientationManger")->AddComponent<GUIOrientationManger>();
  shell.gui = GUIRoot::Build();

  std::string absentScreens;
  engine::GameObject* screensObject =
      engine::GameObject::Create("GUIScreenManager", shell.gui.root->transform());
  screensObject->SetActive(false);  // configured before it wakes
  shell.screens = screensObject->AddComponent<GUIScreenManager>();
  // The menu and the match's HUD each begin a new stack: what was under them (the menu under a
  // match, the match and its result under the menu) goes, so no button of theirs stays pressable.
  shell.screens->screensClearingHistory = {GUIScreenType::Main, GUIScreenType::Game};
  for (GUIScreenType type : kScreenTypes) {
    if (engine::TemplateRef tmpl = engine::Templates::Find(ScreenTemplateName(type)))
      shell.screens->screensTemplates.push_back({type, tmpl});
    else
      absentScreens += (absentScreens.empty() ? "" : ", ") + ToString(type);
  }
  // The tap-to-start overlay, made by the screen manager when it wakes, stands before the game.
  if (forPerson) shell.screens->tapToStartScreenTemplate = engine::Templates::Find("TapToStartScreen");
  screensObject->SetActive(true);

  std::string absentPopups;
  engine::GameObject* popupsObject =
      engine::GameObject::Create("GUIPopupManager", shell.gui.root->transform());
  popupsObject->SetActive(false);
  shell.popups = popupsObject->AddComponent<GUIPopupManager>();
  for (PopupType type : kPopupTypes) {
    // The in-match offers wait for a person's answer: a side the computer plays gets none.
    if (!forPerson && (type == PopupType::Revieve || type == PopupType::Ammo || type == PopupType::Time)) continue;
    if (engine::TemplateRef tmpl = engine::Templates::Find(PopupTemplateName(type)))
      shell.popups->popupsTemplates.push_back({type, tmpl});
    else
      absentPopups += (absentPopups.empty() ? "" : ", ") + ToString(type);
  }
  popupsObject->SetActive(true);

  // The managers the screens ask for.
  engine::GameObject::Create("ProposalManager")->AddComponent<ProposalManager>();
  // The catalogue, read before the menu's carousel first lists it (else the carousel stays empty).
  // Only for a person: the computer's batches make it later, as their recorded play did.
  if (forPerson && !ShopManager::InstanceIfExist()) ShopManager::Instance();
  // The player's tutorials, with their tuning.
  if (engine::TemplateRef tutorials = engine::Templates::Find("TutorialManager")) engine::Instantiate(tutorials);
  // Daily gifts: the chains, the countdown and the special-gift characters the gift screen reads.
  engine::GameObject::Create("GiftManager")->AddComponent<GiftManager>();
  // Online play's manager, from its template (its lengths and flags are content).
  if (engine::TemplateRef online = engine::Templates::Find("MultiplayerManager")) engine::Instantiate(online);
  // The tournament's ladder for a person's game: the menu, the versus screen and the resume popup
  // read it (a batch makes its own when it first plays a tournament).
  if (forPerson) engine::GameObject::Create("TournamentManager")->AddComponent<TournamentManager>();

  if (!absentScreens.empty()) engine::Log::Info("Screens not built yet: ", absentScreens);
  if (!absentPopups.empty()) engine::Log::Info("Popups not built yet: ", absentPopups);
  return shell;
}

// Until the tap, `starter` (the duel's director) waits switched off. A tap past the tutorial
// matches, with no menu to show, switches it on; a tap that started the tutorial match switches it
// on when that match stops.
class TapToStartGate : public engine::Behaviour {
 public:
  engine::Ref<engine::Behaviour> starter;

  void OnEnable() override {
    tapped_ = TapToStartScreen::OnLoaderRemoved.Add([this] {
      const TutorialManager* tutorials = TutorialManager::Instance();
      const GUIScreenManager* screens = GUIScreenManager::InstanceIfExist();
      const bool menu = screens && screens->ScreenWithType(GUIScreenType::Main);
      if (!tutorials || tutorials->IsTutorialMatchesEnded()) {
        if (!menu) Release();
        return;
      }
      stopped_ = GameManager::OnGameStop.Add([this] { Release(); });
    });
  }
  void OnDisable() override {
    tapped_.Reset();
    stopped_.Reset();
  }

 private:
  void Release() {
    if (starter) starter->set_enabled(true);
    tapped_.Reset();
    stopped_.Reset();
  }
  engine::Subscription tapped_, stopped_;
};

void HoldUntilTapToStart(engine::Behaviour& starter) {
  if (!engine::Templates::Find("TapToStartScreen")) return;
  starter.set_enabled(false);
  starter.gameObject()->AddComponent<TapToStartGate>()->starter = &starter;
}

void RegisterGameScenes(std::function<void()> buildMain, float splashDelay) {
  engine::SceneManager::Register(std::string(kSplashSceneName), [splashDelay] {
    // The splash picture under a GUI camera of the splash's own, scaled so that the reference
    // size fills the virtual view.
    const GUIRoot::Parts gui = GUIRoot::Build();
    const bool landscape = engine::Screen::width() > engine::Screen::height();
    const SplashScreen::Size size = SplashScreen::ReferenceSize(engine::Screen::width(), engine::Screen::height());
    engine::GameObject* splash = engine::GameObject::Create("Splash", gui.root->transform());
    splash->SetActive(false);  // configured before it wakes
    const float fit = static_cast<float>(ScreenDimentions::Height()) /
                      static_cast<float>(landscape ? size.shortSide : size.longSide);
    splash->transform()->set_localScale({fit, fit, 1});
    auto* screen = splash->AddComponent<SplashScreen>();
    for (const bool turned : {false, true}) {
      engine::GameObject* image = engine::GameObject::Create(turned ? "image rotate" : "image normal", splash->transform());
      image->transform()->set_localEulerAngles({0, 0, turned ? 90.0f : 0.0f});
      image->SetActive(false);
      (turned ? screen->imageRotate : screen->imageNormal) = image->AddComponent<engine::vorlSprite>();
    }
    screen->useLandscapeOrientation = landscape;
    screen->delayFade = splashDelay;
    screen->nameMainScene = std::string(kMainSceneName);
    splash->SetActive(true);
  });
  engine::SceneManager::Register(std::string(kMainSceneName), std::move(buildMain));
}
