/*
 * Drives the short presentation before a match, then starts the match. Awake reads the game type
 * and fills either two character sides or a tournament ladder, so the selected characters, online
 * players and tournament must be set by then. Outside a tournament Update counts leftTime down and
 * steps the skeletons by hand. In a tournament a state machine runs first: a big shift, or a
 * defeat and a little shift, then the versus animation, the lighting of the current enemy and a
 * last countdown. Both orientation layouts run side by side, so their callbacks are guarded to
 * move the state on once.
 */
#include "screens/VersusScreen.h"

#include <cmath>

#include "audio/AudioKeys.h"
#include "audio/AudioManager.h"
#include "audio/SoundsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/gui/GUILayoutCell.h"
#include "foundation/render/vorlTextMesh.h"
#include "match/GameManager.h"
#include "match/LevelsManager.h"
#include "match/ObjectsSpawner.h"
#include "match/TournamentManager.h"
#include "profile/GUICharacter.h"
#include "profile/ShopItem.h"
#include "profile/ShopManager.h"
#include "screens/GUITournamentAvatar.h"
#include "services/SuperSonicManager.h"

namespace {

using State = VersusScreen::VSScreenTournamentState;

GameType CurrentGameType() {
  const GameManager* game = GameManager::InstanceIfExist();
  return game ? game->CurrentGameType() : GameType::None;
}

// Null covers an empty id, a missing shop and an id not in the list. SetupCharacters then keeps
// the authored picture and text unless the game type supplies others.
const ShopItemCharacter* CharacterWithId(const std::string& id) {
  ShopManager* shop = ShopManager::InstanceIfExist();
  if (!shop || id.empty()) return nullptr;
  for (const ShopItemCharacter* character : shop->AvailableCharacters())
    if (character && character->ProductID() == id) return character;
  return nullptr;
}

// Rewinds a skeleton to the start of its animation, without looping. The setup pose comes first so
// that nothing from an earlier run lingers; the zero-length update applies the pose without moving
// time on.
void Restart(engine::SkeletonAnimation* animation) {
  if (!animation) return;
  if (engine::Skeleton* skeleton = animation->skeleton()) skeleton->SetToSetupPose();
  const std::string name = animation->AnimationName();
  if (animation->state() && !name.empty()) animation->state()->SetAnimation(0, name, false);
  animation->Update(0);
}

void Advance(const std::vector<engine::Ref<engine::SkeletonAnimation>>& animations, float dt) {
  for (const auto& animation : animations)
    if (animation) animation->Update(dt);
}

// A UTF-8 sequence's length from its first byte, 0 when it cannot start one.
size_t SequenceLength(unsigned char c) {
  if (c < 0x80) return 1;
  // C0 and C1 could only begin overlong forms, so they are refused, as are stray continuation
  // bytes (80 to BF), which match none of these tests.
  if ((c & 0xE0) == 0xC0 && c >= 0xC2) return 2;
  if ((c & 0xF0) == 0xE0) return 3;
  if ((c & 0xF8) == 0xF0 && c <= 0xF4) return 4;
  return 0;
}

}  // namespace

// Limits by code point, not by byte, so 16 characters can take up to 64 bytes; dropped bytes and
// control characters do not count. The result may be empty, and SetupCharacters then keeps the
// label's authored text.
std::string VersusScreen::SafeNickname(std::string_view raw) {
  std::string out;
  size_t characters = 0;
  for (size_t i = 0; i < raw.size() && characters < kMaxNicknameLength;) {
    const auto c = static_cast<unsigned char>(raw[i]);
    const size_t n = SequenceLength(c);
    bool valid = n > 0 && i + n <= raw.size();
    for (size_t k = 1; valid && k < n; ++k) valid = (static_cast<unsigned char>(raw[i + k]) & 0xC0) == 0x80;
    if (!valid) {
      // Skipping a single byte saves a good character after a broken sequence: the bytes 41 C3 42
      // give AB, because 42 cannot continue C3 and is read afresh.
      ++i;
      continue;
    }
    // Control characters (C0, DEL, C1) are never shown.
    const bool control = (n == 1 && (c < 0x20 || c == 0x7F)) ||
                         (n == 2 && c == 0xC2 && static_cast<unsigned char>(raw[i + 1]) < 0xA0);
    if (!control) {
      out.append(raw.substr(i, n));
      ++characters;
    }
    i += n;
  }
  return out;
}

void VersusScreen::Awake() {
  if (GameManager* game = GameManager::InstanceIfExist()) game->set_IsGamePaused(false);
  // The skeletons move when the presentation says so, not on their own.
  for (const auto* list : {&firstCharacterAnimations, &secondCharacterAnimations, &versusAnimations})
    for (const auto& animation : *list)
      if (animation) animation->set_enabled(false);
  // The sides are filled only here, so a later change to onlinePlayers does not reach them.
  SetupCharacters();
}

void VersusScreen::SetupCharacters() {
  const GameType gameType = CurrentGameType();
  isTournamentVS = gameType == GameType::Tournament;
  const bool online = gameType == GameType::Multiplayer;
  for (const auto& root : charactersRoots)
    if (root) root->SetActive(!isTournamentVS);
  for (const auto* list : {&firstCharacterAnimations, &secondCharacterAnimations})
    for (const auto& animation : *list)
      if (animation) animation->gameObject()->SetActive(!isTournamentVS);
  for (const auto* list : {&firstCharacterMultiplayerBackSprites, &secondCharacterMultiplayerBackSprites,
                           &firstCharacterMultiplayerFlagSprites, &secondCharacterMultiplayerFlagSprites})
    for (const auto& sprite : *list)
      if (sprite) sprite->gameObject()->SetActive(online);
  for (const auto* list : {&firstCharacterMultiplayerLabels, &secondCharacterMultiplayerLabels})
    for (const auto& label : *list)
      if (label) label->gameObject()->SetActive(online);

  if (isTournamentVS) {
    SetupTournament();
  } else {
    const LevelsManager* levels = LevelsManager::InstanceIfExist();
    const ObjectsSpawner* spawner = levels ? const_cast<LevelsManager*>(levels)->GetObjectsSpawner() : nullptr;
    const ShopItemCharacter* first = spawner ? CharacterWithId(spawner->FirstSelectedCharacterID()) : nullptr;
    const ShopItemCharacter* second = spawner ? CharacterWithId(spawner->SecondSelectedCharacterID()) : nullptr;
    // Gives -1 when the character or its GUICharacter is missing; the sprite loops below skip
    // negative ids.
    auto avatarOf = [](const ShopItemCharacter* c) {
      const GUICharacter* look = c ? GUICharacter::Of(*c) : nullptr;
      return look ? look->IconAvatarSpriteID() : -1;
    };
    const int firstSprite = avatarOf(first);
    int secondSprite = avatarOf(second);
    firstName = first ? first->LocalizedName() : std::string();
    secondName = second ? second->LocalizedName() : std::string();
    std::string_view secondSpriteName;
    // These two modes replace the second side's picture and name whatever character the spawner
    // reports; the sprite loop below prefers a name to an id.
    if (gameType == GameType::BirdsHunt) {
      secondSpriteName = AVATAR_BIRDS;
      secondName = std::string(TEXT_BIRDS);
    } else if (gameType == GameType::AppleShoot) {
      secondSpriteName = AVATAR_APPLE;
      secondName = std::string(TEXT_APPLE);
    }
    if (online) {
      firstName = SafeNickname(onlinePlayers[0].nickname);
      secondName = SafeNickname(onlinePlayers[1].nickname);
      for (const auto* list : {&firstCharacterFlagSprites, &secondCharacterFlagSprites})
        for (const auto& sprite : *list)
          if (sprite) sprite->gameObject()->SetActive(false);
      for (const auto* list : {&firstCharacterLabels, &secondCharacterLabels})
        for (const auto& label : *list)
          if (label) label->gameObject()->SetActive(false);
      for (int side = 0; side < 2; ++side) {
        const std::string& code = onlinePlayers[static_cast<size_t>(side)].countryCode;
        for (const auto& sprite : side == 0 ? firstCharacterMultiplayerFlagSprites : secondCharacterMultiplayerFlagSprites) {
          if (!sprite || !sprite->Collection()) continue;
          // The code comes from a peer, so it is used only if the collection has a sprite of that
          // name.
          const bool known = !code.empty() && sprite->Collection()->HasSpriteName(code);
          sprite->SetSprite(known ? std::string_view(code) : kNoFlag);
        }
      }
    }
    for (const auto& sprite : firstCharacterSprites)
      if (sprite && firstSprite >= 0) sprite->set_spriteId(firstSprite);
    for (const auto& sprite : secondCharacterSprites) {
      if (!sprite) continue;
      if (!secondSpriteName.empty())
        sprite->SetSprite(secondSpriteName);
      else if (secondSprite >= 0)
        sprite->set_spriteId(secondSprite);
    }
    // Texts go to the labels as they are: a catalogue name is localised already, a peer's
    // nickname must never be taken for a key.
    for (const auto* list : {&firstCharacterLabels, &firstCharacterMultiplayerLabels})
      for (const auto& label : *list)
        if (label && !firstName.empty()) label->set_text(firstName);
    for (const auto* list : {&secondCharacterLabels, &secondCharacterMultiplayerLabels})
      for (const auto& label : *list)
        if (label && !secondName.empty()) label->set_text(secondName);
    for (const auto* list : {&firstCharacterAnimations, &secondCharacterAnimations})
      for (const auto& animation : *list) Restart(animation.get());
  }
  // Both modes need this, since the tournament's VSAnimation state plays these skeletons too.
  for (const auto& animation : versusAnimations) Restart(animation.get());
}

// Clones the template and places it relative to the current enemy, who sits at the container's
// origin. With an interval of 110 and current enemy 2, number 4 lands at 220 and number 1 at -110,
// along y in landscape and x in portrait.
GUITournamentAvatar* VersusScreen::InitializeTournamentAvatar(GUILayoutCell* cell, engine::Transform* parent,
                                                              const ShopItemCharacter* character, int number,
                                                              bool isNumberActive, bool isLandscape,
                                                              int currentNumber, int enemyCount) {
  if (!tournamentAvatarTemplate || !parent) return nullptr;
  engine::GameObject* go = engine::Instantiate(*tournamentAvatarTemplate, parent);
  auto* avatar = go ? go->GetComponent<GUITournamentAvatar>() : nullptr;
  if (!avatar) {
    if (go) engine::Object::Destroy(go);
    return nullptr;
  }
  go->transform()->SetParent(parent, false);
  go->SetActive(true);
  avatar->Init(cell, character, number, isNumberActive, isLandscape, currentNumber, enemyCount);
  const float interval = isLandscape ? avatarsIntervalLandscape : avatarsIntervalPortrait;
  const float offset = interval * static_cast<float>(number - currentNumber);
  go->transform()->set_localPosition(isLandscape ? engine::Vector3{0, offset, -1} : engine::Vector3{offset, 0, -1});
  // The player's avatar passes false and stays out of these lists, so it is neither crossed out
  // nor lit up. Each list can gain one entry per orientation for the same enemy.
  if (isNumberActive) {
    if (number == currentNumber) currentEnemy.emplace_back(avatar);
    if (number == currentNumber - 1) previousEnemy.emplace_back(avatar);
    ladder.emplace_back(avatar);
  }
  for (const auto& tween : avatar->Tweeners()) tournamentTweeners.push_back(tween);
  return avatar;
}

// Builds the enemy ladder once per orientation. The player's avatar is given the current enemy's
// number, which makes its offset zero.
void VersusScreen::SetupTournament() {
  TournamentManager* tournament = TournamentManager::InstanceIfExist();
  if (!tournament) return;
  const TournamentDescription& description = tournament->CurrentTournament();
  const int current = description.currentEnemyNumber;
  const std::vector<engine::Ref<ShopItemCharacter>>& enemies = tournament->Enemies();
  enemiesCount = static_cast<int>(enemies.size());
  const ShopItemCharacter* player = tournament->PlayerCharacter();
  for (size_t i = 0; i < firstPlayerHandlerCell.size() && i < firstPlayerContainer.size(); ++i)
    InitializeTournamentAvatar(firstPlayerHandlerCell[i].get(), firstPlayerContainer[i].get(), player, current, false,
                               true, current, enemiesCount);
  for (int n = 0; n < enemiesCount; ++n) {
    const ShopItemCharacter* enemy = enemies[static_cast<size_t>(n)].get();
    InitializeTournamentAvatar(secondPlayerLandscapeHandlerCell.get(), secondPlayerLandscapeContainer.get(), enemy, n,
                               true, true, current, enemiesCount);
    InitializeTournamentAvatar(secondPlayerPortraitHandlerCell.get(), secondPlayerPortraitContainer.get(), enemy, n,
                               true, false, current, enemiesCount);
  }
  if (secondPlayerLandscapeTweener) tournamentTweeners.emplace_back(secondPlayerLandscapeTweener.get());
  if (secondPlayerPortraitTweener) tournamentTweeners.emplace_back(secondPlayerPortraitTweener.get());
  StartRoutine(FirstState());
}

// Picks the entry state a frame after setup. previousEnemy is empty when the current enemy is
// number 0, so the first fight opens with the long scroll and later ones with the defeat.
engine::Routine VersusScreen::FirstState() {
  co_await engine::NextFrame{};
  set_VSTournamentState(previousEnemy.empty() ? State::BigShift : State::EnemyDefeat);
}

// The countdown starts when the callback given to GUIScreen::Show runs, not when Show is called.
// The Ref lets that callback do nothing if the screen is gone by then.
void VersusScreen::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  engine::Ref<VersusScreen> self(this);
  GUIScreen::Show(
      [self, onFinished = std::move(onFinished)](GUIControl* control) {
        VersusScreen* screen = self.get();
        if (!screen) return;
        screen->isShowing = true;
        // In a tournament this value is only stored; Update leaves it alone until HideScreen.
        screen->leftTime = screen->isTournamentVS ? screen->tournamentAfterEffectsTimeShow : screen->timeShow;
        if (onFinished) onFinished(control);
        AudioManager::PlayAudioWithKey(AudioKeys::UI::VS_SCREEN_APPEAR);
        if (SoundsManager::InstanceIfExist()) SoundsManager::Stop(std::string(AudioKeys::UI::CROWD_LOOP), 1);
        SuperSonicManager::RequestInterstitial(InterstitialLocation::GAMEPLAY);
      },
      immediately, delay, callInvokes);
}

void VersusScreen::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  for (const auto* list : {&firstCharacterAnimations, &secondCharacterAnimations, &versusAnimations})
    for (const auto& animation : *list)
      if (animation && animation->skeleton()) {
        animation->skeleton()->SetToSetupPose();
        animation->Update(0);
      }
  GUIScreen::Hide(std::move(onFinished), immediately, delay, callInvokes);
}

// Lets only the first call through. The flag is set before StartGame, so a nested call returns at
// once.
void VersusScreen::StartMatch() {
  if (matchStarted) return;
  matchStarted = true;
  if (GameManager* game = GameManager::InstanceIfExist()) game->StartGame();
}

// Plays the sound only when the value goes from false to true. Update passes true on every frame
// after the delay, and the repeats stay silent.
void VersusScreen::set_IsNeedPlayAppearVSSound(bool value) {
  if (value && !isNeedPlayAppearVSSound) AudioManager::PlayAudioWithKey(AudioKeys::UI::VS_SCREEN_LITTLE_SHIFT);
  isNeedPlayAppearVSSound = value;
}

void VersusScreen::Update() {
  const float dt = engine::Time::deltaTime();
  // In a tournament only HideScreen lets the countdown run, so the ladder can take as long as it
  // needs.
  if ((!isTournamentVS && isShowing) || vsTournamentState == State::HideScreen) {
    leftTime -= dt;
    if (leftTime < 0) {
      isShowing = false;
      vsTournamentState = State::None;
      StartMatch();
      return;
    }
  }
  if (isTournamentVS) {
    // Sounds follow the whole number of intervals left. With 5 enemies the tower starts 4
    // intervals out and the stored number is 3, so the step from 4 to 3 is silent and sounds come
    // as it falls to 2, 1 and 0. A long frame that skips numbers plays one sound. The interval
    // test also prevents a division by zero.
    if (vsTournamentState == State::BigShift && secondPlayerLandscapeContainer && avatarsIntervalLandscape > 0) {
      const int n = static_cast<int>(
          std::abs(secondPlayerLandscapeContainer->localPosition().y / avatarsIntervalLandscape));
      if (n < oldBigShiftAvatarNumber) {
        AudioManager::PlayAudioWithKey(AudioKeys::UI::VS_SCREEN_TOWER_SHIFT);
        oldBigShiftAvatarNumber = n;
      }
    }
    if (vsTournamentState == State::VSAnimation) Advance(versusAnimations, dt);
    // The hidden orientation's tower keeps pace with the shown one.
    for (const auto& tween : tournamentTweeners)
      if (tween && tween->enabled() && !tween->gameObject()->activeInHierarchy()) tween->Update();
  } else if (isShowing && leftTime > 0) {
    // Time since the countdown began: with timeShow 1 and delaySecond 0.1, the second side holds
    // its first pose until leftTime is down to 0.9.
    const float t = timeShow - leftTime;
    if (t >= delayFirst) Advance(firstCharacterAnimations, dt);
    if (t >= delaySecond) Advance(secondCharacterAnimations, dt);
    if (t >= delayVersus) Advance(versusAnimations, dt);
    if (t >= delayVSAppearSound) set_IsNeedPlayAppearVSSound(true);
  }
}

// A missing tweener and an immediate move both call onFinished before returning, so the caller
// must have its own state ready beforehand.
void VersusScreen::MoveSecondPlayerTower(TweenPosition* tweener, engine::Vector3 begin, engine::Vector3 end,
                                         float duration, const engine::AnimationCurve& curve,
                                         std::function<void()> onFinished, bool isImmediately) {
  if (!tweener) {
    if (onFinished) onFinished();
    return;
  }
  if (isImmediately) {
    tweener->transform()->set_localPosition(end);
    if (onFinished) onFinished();
    return;
  }
  // The tween is reused between states, so its direction and progress are reset each time, and it
  // is enabled last, once the new duration, curve and callback are in place.
  tweener->beginPosition = begin;
  tweener->endPosition = end;
  tweener->set_IsReversed(false);
  tweener->ResetTween();
  tweener->duration = duration;
  tweener->animationCurve = curve;
  tweener->useCurve = true;
  tweener->SetOnFinishedDelegate([onFinished = std::move(onFinished)](ITweener*) {
    if (onFinished) onFinished();
  });
  tweener->set_enabled(true);
}

void VersusScreen::OnTowerMoved() {
  // Both towers report; the state moves on once.
  if (towerMoveReported) return;
  towerMoveReported = true;
  set_VSTournamentState(State::VSAnimation);
}

// The next state is set whatever state the screen is in by then, so this suits a state that
// nothing else leaves, such as VSAnimation.
engine::Routine VersusScreen::AfterSeconds(float seconds, VSScreenTournamentState next) {
  co_await engine::WaitForSeconds(seconds);
  set_VSTournamentState(next);
}

engine::Routine VersusScreen::LittleShiftSound() {
  co_await engine::WaitForSeconds(0.4f);
  AudioManager::PlayAudioWithKey(AudioKeys::UI::VS_SCREEN_LITTLE_SHIFT);
}

// Runs the entry action of a new state. The field is written before the switch because an action
// can finish at once and call this method again from inside, and that inner change must stand.
void VersusScreen::set_VSTournamentState(VSScreenTournamentState state) {
  if (state == vsTournamentState) return;
  vsTournamentState = state;
  engine::Ref<VersusScreen> self(this);
  auto moved = [self] {
    if (VersusScreen* screen = self.get()) screen->OnTowerMoved();
  };
  const engine::Vector3 origin{0, 0, 0};
  switch (state) {
    case State::BigShift: {
      const TournamentManager* tournament = TournamentManager::InstanceIfExist();
      const TournamentDifficultType difficulty =
          tournament ? tournament->CurrentTournament().settings.difficultType : TournamentDifficultType::None;
      // Without a manager or a listed difficulty the duration is 0, which makes both moves
      // immediate.
      const float duration = difficulty == TournamentDifficultType::Easy     ? bigShiftEasyDuration
                             : difficulty == TournamentDifficultType::Medium ? bigShiftMediumDuration
                             : difficulty == TournamentDifficultType::Hard   ? bigShiftHardDuration
                                                                             : 0.0f;
      // With 5 enemies and an interval of 110 the landscape tower runs from -440 to 0, so the last
      // enemy starts where the current one will stop.
      const auto steps = static_cast<float>(std::max(0, enemiesCount - 1));
      // Cleared before either move, since an immediate one reports before MoveSecondPlayerTower
      // returns.
      towerMoveReported = false;
      oldBigShiftAvatarNumber = enemiesCount - 2;
      MoveSecondPlayerTower(secondPlayerLandscapeTweener.get(), {0, -steps * avatarsIntervalLandscape, 0}, origin,
                            duration, bigShiftCurve, moved, duration <= 0);
      MoveSecondPlayerTower(secondPlayerPortraitTweener.get(), {-steps * avatarsIntervalPortrait, 0, 0}, origin,
                            duration, bigShiftCurve, moved, duration <= 0);
      break;
    }
    case State::LittleShift:
      towerMoveReported = false;
      // Starts from the one-interval offset that EnemyDefeat set, so the previous enemy slides
      // away and the current one arrives without a jump.
      MoveSecondPlayerTower(secondPlayerLandscapeTweener.get(), {0, avatarsIntervalLandscape, 0}, origin,
                            smallShiftDuration, smallShiftCurve, moved, smallShiftDuration <= 0);
      MoveSecondPlayerTower(secondPlayerPortraitTweener.get(), {avatarsIntervalPortrait, 0, 0}, origin,
                            smallShiftDuration, smallShiftCurve, moved, smallShiftDuration <= 0);
      StartRoutine(LittleShiftSound());
      break;
    case State::EnemyDefeat: {
      // The previous enemy sits at minus one interval inside the container, so moving the
      // container by plus one brings it to the centre to be crossed out.
      if (secondPlayerLandscapeContainer) secondPlayerLandscapeContainer->set_localPosition({0, avatarsIntervalLandscape, 0});
      if (secondPlayerPortraitContainer) secondPlayerPortraitContainer->set_localPosition({avatarsIntervalPortrait, 0, 0});
      bool reported = false;
      auto defeated = [self, reported]() mutable {
        if (reported) return;
        reported = true;
        if (VersusScreen* screen = self.get()) screen->set_VSTournamentState(State::LittleShift);
      };
      // The flag lives inside the lambda, so separate copies would each report once. Sharing one
      // function object means only the first avatar to finish moves on to LittleShift.
      auto shared = std::make_shared<std::function<void()>>(defeated);
      const auto avatars = previousEnemy;
      if (avatars.empty()) (*shared)();
      for (const auto& avatar : avatars)
        if (avatar) avatar->DefeatAvatar(false, [shared] { (*shared)(); });
      break;
    }
    case State::EnemyEnable: {
      // Each avatar is handed the lambda separately, and copies of it must see the same flag,
      // hence the shared pointer.
      auto shared = std::make_shared<bool>(false);
      auto enabled = [self, shared] {
        if (*shared) return;
        *shared = true;
        // Written straight to the field, as HideScreen has no entry action. From here Update
        // counts down the leftTime that Show stored.
        if (VersusScreen* screen = self.get()) screen->vsTournamentState = State::HideScreen;
      };
      const auto avatars = currentEnemy;
      if (avatars.empty()) enabled();
      for (const auto& avatar : avatars)
        if (avatar) avatar->EnableAvatar(false, enabled);
      break;
    }
    case State::VSAnimation:
      // Update advances the versus skeletons for as long as this state lasts.
      StartRoutine(AfterSeconds(vsAnimationStateDuration, State::EnemyEnable));
      break;
    case State::HideScreen:
    case State::None:
      break;
  }
}
