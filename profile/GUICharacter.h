// The menu-side look of one catalogue character: its shop icons (one per scroll list of the
// carousel, each with a check mark, a crown for premium characters, a circle, three choice marks
// and a small "choose" animation), placed, scaled and tinted by the carousel as they pass its
// centre and greyed out while the player cannot use the character; and its avatars (one animated
// skeleton per layout cell of a screen) playing idle, emotes, win and lose and the unlock
// celebration. The component sits on the catalogue character's object.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/skeleton/SkeletonAnimation.h"

class GUILayoutCell;
class ShopItemCharacter;
class ShopScrollView;

class GUICharacter : public engine::Behaviour {
 public:
  static constexpr int DISABLE_R = 90;
  static constexpr int DISABLE_G = 0;
  static constexpr int DISABLE_B = 100;
  static constexpr float DISABLE_GRAYSCALE = 1.0f;
  static constexpr std::string_view DISABLE_GRAYSCALE_PROPERTY = "_GrayscaleFactor";
  // The grey-fading sprite shader, and the material colour it colourises with (black: none).
  static constexpr std::string_view DISABLE_SHADER = "Sprites/GrayscaleTint";
  static constexpr std::string_view kColorizeProperty = "_ColorizeColor";
  static constexpr std::string_view ANIMATION_CHOOSE_HIDDEN = "hidden";
  static constexpr std::string_view ANIMATION_CHOOSE_PICK = "pick";
  static constexpr float kResultScreenRepeat = 4;
  static constexpr float kRandomAnimationsRepeat = 20;

  // The look of something the player cannot use yet (grey and tinted), or of one in hand (colour),
  // on a material of the grey-fading shader; the alpha is the tint's own.
  static void ApplyDisabledLook(engine::Material& material, bool disabled, float alpha);

  // The presentation of a catalogue character (on its object or below it), or null.
  static GUICharacter* Of(const ShopItemCharacter& character);

  // --- authored ---
  engine::Ref<ShopItemCharacter> shopItem;
  engine::TemplateRef iconShop;  // root: a toolkit sprite
  int iconShopSpriteId = 0;      // the sprite iconShop shows; also the HUD's player icon
  int iconAvatarSpriteId = 0;    // the versus screen's and the tournament's icon
  engine::TemplateRef checkSprite, crownSpriteTemplate, circleSprite;
  engine::TemplateRef choiceFirstSprite, choiceSecondSprite, choiceFirstAndSecondSprite;
  engine::AnimationCurve scaleCircle = engine::AnimationCurve::Constant(0, 1, 1);
  engine::TemplateRef animationSkeleton;  // root: a SkeletonAnimation of SkeletoneAsset
  std::shared_ptr<const engine::SkeletonData> skeletonAsset;
  engine::TemplateRef animationIconChoose;  // root: a SkeletonAnimation with "hidden" and "pick"
  // The carousel's scale of icons away from its centre (the menu's), for the crown's grey.
  float inactiveIconScale = 0.7f;

  // --- shop icons ---
  // One icon per scroll list, made under the list's content at the cell position.
  void AddedIconShop(ShopScrollView* scrollView, engine::Vector3 cellPosition);
  // Forgets every icon, mark, choose animation and avatar; destroys none of them.
  void ClearAll();
  // The choice is made by two players on one device (a versus-human match): written by the
  // choosing screen, it lets the second player's marks show.
  bool isVersusHumanChoice = false;
  void SetParameters(engine::Vector3 position, engine::Vector3 scale, engine::Color newColor,
                     bool seconPlayeMustChoose);
  // Owned look (check mark, full colour) or not-available look (no mark, grey and tinted).
  void CheckBought();
  void PlayChooseEffect();
  void PlayItemPurchasedEffect(const engine::TemplateRef& iconEffect,
                               const engine::TemplateRef& avatarEffect);

  // --- avatars ---
  void AddedAvatar(GUILayoutCell* cell);
  void RemoveAvatar(GUILayoutCell* cell);
  void StartAnimation(engine::Animation* animation);
  void StartAnimationOnResultScreen(bool isWinner);
  void BeginRandomAnimations(bool isSetActive);
  void StopAnimation(bool resetState);

  std::vector<engine::Transform*> ShopIconTransform() const;
  std::vector<engine::Transform*> ShopIconCheckTransform() const;
  int IconSpriteID() const { return iconShopSpriteId; }
  int IconAvatarSpriteID() const { return iconAvatarSpriteId; }
  const std::shared_ptr<const engine::SkeletonData>& SkeletoneAsset() const { return skeletonAsset; }
  engine::Animation* AnimationIdle() { return CachedAnimation("idle"); }
  engine::Animation* AnimationAnger() { return CachedAnimation("anger"); }
  engine::Animation* AnimationWin() { return CachedAnimation("win"); }
  engine::Animation* AnimationLose() { return CachedAnimation("lose"); }
  engine::Animation* AnimationScare() { return CachedAnimation("scare"); }
  engine::Animation* AnimationStandUp() { return CachedAnimation("stand_up"); }
  engine::Animation* AnimationSpawn() { return CachedAnimation("spawn"); }
  engine::Animation* AnimationDefault() { return CachedAnimation("default"); }
  bool IsChoicedFirstPlayer() const { return isChoicedFirstPlayer; }
  void set_IsChoicedFirstPlayer(bool value) { isChoicedFirstPlayer = value; }
  bool IsRunningRandomAnimations() const { return isRunningRandomAnimations; }
  int AvatarCount() const { return static_cast<int>(avatars.size()); }
  engine::SkeletonAnimation* Avatar(const GUILayoutCell* cell) const;
  const std::vector<engine::Ref<engine::GameObject>>& CurrentEffects() const { return currentEffects; }

  // The parts of one shop icon.
  struct ShopIcon {
    engine::Ref<ShopScrollView> list;
    engine::Ref<engine::vorlBaseSprite> icon;
    std::shared_ptr<engine::Material> iconMaterial;  // the grey-fading copy
    engine::Ref<engine::vorlBaseSprite> check, crown, circle, choiceFirst, choiceSecond, choiceBoth;
    std::shared_ptr<engine::Material> crownMaterial;
    engine::Ref<engine::SkeletonAnimation> choose;
  };
  const std::vector<ShopIcon>& ShopIcons() const { return shopIcons; }

 private:
  engine::Animation* CachedAnimation(const char* name);
  void PlayRandomAnimations();
  // Colour changes rebuild a sprite with its atlas material; the icon keeps its own.
  static void Tint(engine::vorlBaseSprite* sprite, engine::Color color,
                   const std::shared_ptr<engine::Material>& own);
  static std::shared_ptr<engine::Material> DisableMaterial(const engine::Material* from);

  std::vector<ShopIcon> shopIcons;
  struct AvatarEntry {
    engine::Ref<GUILayoutCell> cell;
    engine::Ref<engine::SkeletonAnimation> avatar;
  };
  std::vector<AvatarEntry> avatars;
  std::map<std::string, engine::Animation*> animations;
  bool isRunningRandomAnimations = false;
  bool isChoicedFirstPlayer = false;
  std::vector<engine::Ref<engine::GameObject>> currentEffects;
};
