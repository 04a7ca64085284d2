/*
 * Resets the game's process-wide state around each test world. A static GameLayer registers itself
 * with the test world, which then calls its hooks. Bringing up resets the state and registers the
 * templates; shutting down first drops the callbacks, and the full reset follows once the engine
 * has closed. State that is not put back here carries over into the next test, so a new static in
 * the game belongs in ResetGameState.
 */
#include "support/game/GameWorld.h"

#include <string>

#include "audio/NativeSoundObject.h"
#include "audio/SoundsManager.h"
#include "audio/ZuSoundManager.h"
#include "engine/input/Input.h"
#include "foundation/actions/ActionManager.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "foundation/core/ScriptableSingleton.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/gui/ScreenDimentions.h"
#include "foundation/gui/SizeHelper.h"
#include "foundation/input/TouchInfo.h"
#include "foundation/input/TouchManager.h"
#include "foundation/render/AssetLink.h"
#include "foundation/render/TextureCache.h"
#include "foundation/render/TextureProviderWWW.h"
#include "foundation/render/tmBatchRender.h"
#include "foundation/render/tmTextureCollection.h"
#include "foundation/render/vorlBaseMesh.h"
#include "foundation/render/vorlSystem.h"
#include "match/GameManager.h"
#include "match/GameSettings.h"
#include "match/Level.h"
#include "profile/MicroachievementsManager.h"
#include "profile/ShopManager.h"
#include "services/BramothManager.h"
#include "services/PlayerFigures.h"
#include "support/TestWorld.h"
#include "templates/GameTemplates.h"

namespace testing_support {

void RegisterWorldTemplates() { RegisterGameTemplates(); }

namespace {

// Slots that hold callbacks, which may capture the test's own objects.
void DropSlots() {
  // Assigning an empty value destroys the stored callbacks together with whatever they captured.
  GameManager::frameDuties = {};
  CnativeBramothImplementation::ClearCallbacks();
}

void ResetGameState() {
  DropSlots();
  TouchManager::touchInfoPrimary.reset();
  TouchManager::touchInfoSecondary.reset();
  TouchManager::touchInfoResult.reset();
  TouchManager::mainTouchInfo.reset();
  TouchManager::mouseButtonIsDown = false;
  TouchManager::quadraTouchFired = false;
  // Asked anew at each reset and not set to a constant, since the answer depends on the platform
  // the input layer reports.
  TouchManager::readDeviceTouches = engine::Input::isMobilePlatform();
  TouchInfo::StationaryDelta = 0.0f;

  Actions::ActionManager::actionList.clear();

  SizeHelper::ResetFactors();
  ScreenDimentions::Reset();

  TextureCache::providers.clear();
  TextureProviderWWW::timeoutSeconds = 30.0;
  tmBatchRender::meshRetainCount.clear();
  tmTextureCollectionPlatform::CollectionWaitingForLoadCount = 0;
  vorlSystem::currentPlatform.clear();
  vorlSystem::currentPlatformInitialized = false;
  vorlBaseMesh::globalDisableRoundShift = false;
  GUIDMapper::guidMap.clear();
  GUIDMapper::isParse = false;
  DropAllCachedSettings();

  CustomDebug::isInitialized = false;
  CustomDebug::logMask = 0;
  CustomPlayerPrefs::DefaultStringValue.clear();

  GameSettings::NeedSkipIntroScene = false;
  GameSettings::NeedShowDebug = false;
  GameSettings::isInitialized = false;
  GameSettingsManager::NeedShowDebug = false;
  GameSettingsManager::isInitialized = false;
  // Tests may point this at another resource, so the name is copied back from the constant.
  ShopManager::catalogueResource = std::string(ShopManager::kCatalogueResource);
  ShopManager::firstWeapons.clear();  // the templates write it again
  ShopManager::newRobinHoodTemplate.clear();
  MicroachievementsManager::tableResource = std::string(MicroachievementsManager::kTableResource);

  SoundsManager::systemTime = -1;
  SoundsManager::systemDeltaTime = -1;
  SoundsManager::lastSystemTime = -1;
  NativeSoundObject::globalCounter = 0;
  ZuSoundManager::initialized = false;

  // Current() returns a reference, so this overwrites the shared figures in place with default
  // values.
  PlayerFigures::Current() = {};
  BramothManager::backEndChoice = BramothManager::kDefaultBackEnd;
}

class GameLayer : public WorldLayer {
 public:
  GameLayer() { AddWorldLayer(*this); }
  // The reset has to come first: it clears firstWeapons, which registering the templates fills.
  // The other way round the world would start without them.
  void BringUp() override {
    ResetGameState();
    RegisterWorldTemplates();
  }
  // Only the callbacks go at this point, while the objects they may refer to still exist. The rest
  // waits for AfterShutdown, because destroy hooks that run as the engine closes may still use or
  // change it.
  void BeforeShutdown() override { DropSlots(); }
  void AfterShutdown() override { ResetGameState(); }
};

// Constructed during static initialisation, so the layer is registered before a test creates its
// world.
GameLayer layer;

}  // namespace

}  // namespace testing_support
