/*
 * Builds and drives the menu look of one character in two separate lists, shopIcons and avatars.
 * AddedIconShop and AddedAvatar fill the lists, and the later calls walk them and pass over parts
 * that are gone, so they do nothing while a list is empty. For icons, SetParameters handles place,
 * scale, alpha and the crown's grey, while CheckBought handles the check mark and the icon's grey;
 * after a change of ownership both are needed. For avatars, animations are looked up by name
 * through a cache and played on track 0, and two of the players repeat themselves through the
 * Scheduler. StopAnimation hides the avatars and destroys the effects collected in currentEffects.
 */
#include "profile/GUICharacter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "foundation/core/Scheduler.h"
#include "foundation/gui/GUILayoutCell.h"
#include "profile/ShopItem.h"
#include "profile/ShopScrollView.h"

namespace {

using engine::Color;
using engine::Vector3;

// The factor scales red, green and blue but not alpha. Factor 1 gives about (0.353, 0, 0.392),
// factor 0.5 gives half of that, and factor 0 gives black, which the shader takes as no tint.
Color DisableTint(float factor, float alpha) {
  return {factor * static_cast<float>(GUICharacter::DISABLE_R) / 255.0f,
          factor * static_cast<float>(GUICharacter::DISABLE_G) / 255.0f,
          factor * static_cast<float>(GUICharacter::DISABLE_B) / 255.0f, alpha};
}

// A mark made from its template under the icon; it keeps the local position its template gives.
engine::vorlBaseSprite* IconMark(const engine::TemplateRef& tmpl, engine::Transform* icon) {
  // An unset template is a normal case and gives null without a log line. Callers store the null,
  // and ScaleOf and Tint then skip that mark.
  if (!tmpl) return nullptr;
  engine::GameObject* go = engine::Instantiate(tmpl, icon);
  if (!go) return nullptr;
  auto* sprite = go->GetComponent<engine::vorlBaseSprite>();
  if (!sprite) engine::Log::Error("[GUICharacter] template ", go->name(), " holds no sprite");
  return sprite;
}

void ScaleOf(const engine::Ref<engine::vorlBaseSprite>& sprite, Vector3 scale) {
  if (engine::vorlBaseSprite* s = sprite.get()) s->transform()->set_localScale(scale);
}

}  // namespace

GUICharacter* GUICharacter::Of(const ShopItemCharacter& character) {
  return character.gameObject()->GetComponentInChildren<GUICharacter>(true);
}

// Both properties are written in both cases, so the same material can go from grey to colour and
// back without keeping a leftover from the previous look.
void GUICharacter::ApplyDisabledLook(engine::Material& material, bool disabled, float alpha) {
  material.SetColor(kColorizeProperty, disabled ? DisableTint(1, alpha) : Color(0, 0, 0, alpha));
  material.SetFloat(DISABLE_GRAYSCALE_PROPERTY, disabled ? DISABLE_GRAYSCALE : 0);
}

// Gives the caller a material of its own, so greying one icon does not grey other sprites that
// share the source material. With a null source the new material keeps the shader's own defaults.
std::shared_ptr<engine::Material> GUICharacter::DisableMaterial(const engine::Material* from) {
  auto material = engine::Material::Create(std::string(DISABLE_SHADER));
  if (from) material->CopyPropertiesFromMaterial(*from);
  return material;
}

void GUICharacter::Tint(engine::vorlBaseSprite* sprite, Color color,
                        const std::shared_ptr<engine::Material>& own) {
  if (!sprite) return;
  sprite->set_color(color);
  // The material has to be set after the colour, because set_color puts the atlas material back;
  // in the other order the grey look would be lost. A null own leaves the renderer as set_color
  // left it.
  if (own && sprite->renderer()) sprite->renderer()->set_sharedMaterial(own);
}

// --- shop icons ---

void GUICharacter::AddedIconShop(ShopScrollView* scrollView, Vector3 cellPosition) {
  if (!scrollView || !iconShop) return;
  // One icon per list: a second call for the same list returns here, and the new cellPosition is
  // ignored.
  for (const ShopIcon& existing : shopIcons) {
    if (existing.list.get() == scrollView) return;
  }
  engine::Transform* content = scrollView->contentContainer.get();
  if (!content) content = scrollView->transform();
  engine::GameObject* go = engine::Instantiate(iconShop, content);
  if (!go) return;
  go->transform()->set_localPosition(cellPosition);
  ShopIcon entry;
  entry.list = scrollView;
  entry.icon = go->GetComponent<engine::vorlBaseSprite>();
  if (engine::vorlBaseSprite* icon = entry.icon.get()) {
    // The copy is taken from the material the sprite has at this moment, so the atlas texture
    // comes along with the other properties. It is kept in the entry because SetParameters has to
    // put it back after each colour change and CheckBought writes the grey into it.
    entry.iconMaterial =
        DisableMaterial(icon->renderer() ? icon->renderer()->sharedMaterial().get() : nullptr);
    if (icon->renderer()) icon->renderer()->set_sharedMaterial(entry.iconMaterial);
  }
  engine::Transform* parent = go->transform();
  entry.check = IconMark(checkSprite, parent);
  const ShopItemCharacter* item = shopItem.get();
  // Whether there is a crown is settled once, when the icon is made. Without a shop item, or for
  // one that is not premium, crown and crownMaterial stay null and later calls skip them.
  if (item && item->IsPremium()) {
    entry.crown = IconMark(crownSpriteTemplate, parent);
    if (engine::vorlBaseSprite* crown = entry.crown.get()) {
      entry.crownMaterial = engine::Material::Create(std::string(DISABLE_SHADER));
      // Here the texture comes from the sprite definition and not from the renderer. It is the one
      // property carried over; the rest are shader defaults until SetParameters writes the grey.
      const engine::vorlSpriteDefinition* def = crown->CurrentSprite();
      if (def && def->material) entry.crownMaterial->set_mainTexture(def->material->mainTexture());
      if (crown->renderer()) crown->renderer()->set_sharedMaterial(entry.crownMaterial);
    }
  }
  entry.circle = IconMark(circleSprite, parent);
  entry.choiceFirst = IconMark(choiceFirstSprite, parent);
  entry.choiceSecond = IconMark(choiceSecondSprite, parent);
  entry.choiceBoth = IconMark(choiceFirstAndSecondSprite, parent);
  if (animationIconChoose) {
    if (engine::GameObject* choose = engine::Instantiate(animationIconChoose, parent)) {
      entry.choose = choose->GetComponent<engine::SkeletonAnimation>();
      engine::SkeletonAnimation* anim = entry.choose.get();
      // The loop on the hidden animation keeps the effect out of sight until PlayChooseEffect is
      // called.
      if (anim && anim->state()) anim->state()->SetAnimation(0, ANIMATION_CHOOSE_HIDDEN, true);
    }
  }
  // The entry is stored even if some marks are null, so each user of shopIcons has to test the
  // parts it touches.
  shopIcons.push_back(std::move(entry));
}

void GUICharacter::ClearAll() {
  shopIcons.clear();
  avatars.clear();
}

// Called with the icon's place in the carousel. It sets the circle and the choice marks from
// scale, but leaves the check mark's scale to CheckBought. The marks sit under the icon, so their
// local scale multiplies with the icon's: at scale 0.7 with a curve value of 1, the circle ends up
// at 0.7 * 0.7 = 0.49.
void GUICharacter::SetParameters(Vector3 position, Vector3 scale, Color newColor, bool seconPlayeMustChoose) {
  const Vector3 circleScale = scale * scaleCircle.Evaluate(scale.x);
  const Vector3 hidden{0, 0, 0};
  const ShopItemCharacter* item = shopItem.get();
  const bool available = item && item->Availible();
  const bool secondTurn = seconPlayeMustChoose;
  const bool versusHuman = isVersusHumanChoice;
  const float denominator = 1 - inactiveIconScale;
  // Turns the scale into the crown's grey: 0 at full size, 1 at inactiveIconScale. With 0.7, a
  // scale of 0.85 gives 0.15 / 0.3 = 0.5. The result stays within 0 to 1 as long as scale.x lies
  // between inactiveIconScale and 1. An inactiveIconScale of 1 would divide by zero, so the grey
  // is then 0.
  const float grey = denominator != 0 ? (1 - scale.x) / denominator : 0;

  for (ShopIcon& entry : shopIcons) {
    if (engine::vorlBaseSprite* icon = entry.icon.get()) {
      icon->transform()->set_localPosition(position);
      icon->transform()->set_localScale(scale);
    }
    ScaleOf(entry.circle, circleScale);
    // Marks are hidden by a zero scale, not by deactivation. On the first player's turn an
    // available character shows the first mark. On the second player's turn in a versus-human
    // match it shows the combined mark if the first player took this character, otherwise the
    // second mark. In the remaining case, a second turn without versus-human, the marks keep their
    // last scale.
    if (!secondTurn) {
      ScaleOf(entry.choiceFirst, available ? circleScale : hidden);
      ScaleOf(entry.choiceSecond, hidden);
      ScaleOf(entry.choiceBoth, hidden);
    } else if (versusHuman) {
      ScaleOf(entry.choiceFirst, hidden);
      ScaleOf(entry.choiceSecond, available && !isChoicedFirstPlayer ? circleScale : hidden);
      ScaleOf(entry.choiceBoth, available && isChoicedFirstPlayer ? circleScale : hidden);
    }

    // Alpha to every sprite of the icon; the check mark and the circle take the colour whole.
    if (engine::vorlBaseSprite* icon = entry.icon.get()) {
      // The search covers the icon itself and the marks below it, so each sprite keeps its own
      // red, green and blue and takes just the new alpha. Icon and crown pass their own material
      // to get it back after the colour change.
      for (engine::vorlBaseSprite* sprite :
           icon->gameObject()->GetComponentsInChildren<engine::vorlBaseSprite>(true)) {
        Color c = sprite->color();
        c.a = newColor.a;
        Tint(sprite, c,
             sprite == icon                ? entry.iconMaterial
             : sprite == entry.crown.get() ? entry.crownMaterial
                                           : nullptr);
      }
    }
    // Has to follow the loop above, which also visits these two sprites and gives them no more
    // than the alpha.
    Tint(entry.check.get(), newColor, nullptr);
    Tint(entry.circle.get(), newColor, nullptr);
    if (entry.crownMaterial) {
      entry.crownMaterial->SetFloat(DISABLE_GRAYSCALE_PROPERTY, grey);
      entry.crownMaterial->SetColor(kColorizeProperty, DisableTint(grey, newColor.a));
    }
  }
}

void GUICharacter::CheckBought() {
  const ShopItemCharacter* item = shopItem.get();
  const bool available = item && item->Availible();
  for (ShopIcon& entry : shopIcons) {
    ScaleOf(entry.check, available ? Vector3{1, 1, 1} : Vector3{0, 0, 0});
    if (!entry.iconMaterial) continue;
    // The icon's current alpha is passed on, so a half-faded icon keeps its fade when its look
    // changes.
    ApplyDisabledLook(*entry.iconMaterial, !available, entry.icon ? entry.icon->color().a : 1);
  }
}

void GUICharacter::PlayChooseEffect() {
  for (ShopIcon& entry : shopIcons) {
    engine::SkeletonAnimation* choose = entry.choose.get();
    engine::AnimationState* state = choose ? choose->state() : nullptr;
    if (!state) continue;
    state->SetAnimation(0, ANIMATION_CHOOSE_PICK, false);
    // Queued behind the single run of the pick animation, so the effect goes back to its hidden
    // state without a further call.
    state->AddAnimation(0, ANIMATION_CHOOSE_HIDDEN, true, 0);
  }
}

// Icons that are gone are left out, so an index in the result need not match the index in
// ShopIcons() or in ShopIconCheckTransform().
std::vector<engine::Transform*> GUICharacter::ShopIconTransform() const {
  std::vector<engine::Transform*> out;
  for (const ShopIcon& entry : shopIcons) {
    if (engine::vorlBaseSprite* icon = entry.icon.get()) out.push_back(icon->transform());
  }
  return out;
}

std::vector<engine::Transform*> GUICharacter::ShopIconCheckTransform() const {
  std::vector<engine::Transform*> out;
  for (const ShopIcon& entry : shopIcons) {
    if (engine::vorlBaseSprite* check = entry.check.get()) out.push_back(check->transform());
  }
  return out;
}

// --- avatars ---

engine::Animation* GUICharacter::CachedAnimation(const char* name) {
  const auto it = animations.find(name);
  if (it != animations.end()) return it->second;
  engine::Animation* animation = skeletonAsset ? skeletonAsset->FindAnimation(name) : nullptr;
  animations.emplace(name, animation);
  return animation;
}

engine::SkeletonAnimation* GUICharacter::Avatar(const GUILayoutCell* cell) const {
  for (const AvatarEntry& entry : avatars) {
    if (entry.cell.get() == cell) return entry.avatar.get();
  }
  return nullptr;
}

// Makes one avatar per cell and leaves it inactive; StartAnimation, StartAnimationOnResultScreen
// or BeginRandomAnimations(true) switches it on.
void GUICharacter::AddedAvatar(GUILayoutCell* cell) {
  if (!cell || !animationSkeleton || Avatar(cell)) return;
  engine::GameObject* go = engine::Instantiate(animationSkeleton, cell->transform());
  if (!go) return;
  go->transform()->set_localPosition({0, 0, 0});
  go->transform()->set_localScale({1, 1, 1});
  auto* avatar = go->GetComponent<engine::SkeletonAnimation>();
  if (!avatar) {
    engine::Log::Error("[GUICharacter] avatar template holds no skeleton");
    engine::Object::Destroy(go);
    return;
  }
  // The template's own data asset wins, and skeletonAsset fills in when it has none. This comes
  // before Initialize so that the skeleton has its data by then.
  if (!avatar->skeletonDataAsset() && skeletonAsset) avatar->set_skeletonDataAsset(skeletonAsset);
  avatar->Initialize(false);
  go->SetActive(false);
  avatars.push_back({cell, avatar});
}

void GUICharacter::RemoveAvatar(GUILayoutCell* cell) {
  const auto it = std::find_if(avatars.begin(), avatars.end(),
                               [cell](const AvatarEntry& e) { return e.cell.get() == cell; });
  if (it == avatars.end()) return;
  if (engine::SkeletonAnimation* avatar = it->avatar.get()) engine::Object::Destroy(avatar->gameObject());
  avatars.erase(it);
}

// A null animation still switches the avatars on; they then keep whatever their track holds.
void GUICharacter::StartAnimation(engine::Animation* animation) {
  for (const AvatarEntry& entry : avatars) {
    engine::SkeletonAnimation* avatar = entry.avatar.get();
    if (!avatar) continue;
    avatar->gameObject()->SetActive(true);
    if (animation && avatar->state()) avatar->state()->SetAnimation(0, *animation, true);
  }
}

// Winners play spawn once and then loop win; losers play anger once and then loop lose. The method
// schedules itself with the same isWinner, so the opening animation comes round again after each
// kResultScreenRepeat.
void GUICharacter::StartAnimationOnResultScreen(bool isWinner) {
  engine::Animation* first = isWinner ? AnimationSpawn() : AnimationAnger();
  engine::Animation* then = isWinner ? AnimationWin() : AnimationLose();
  for (const AvatarEntry& entry : avatars) {
    engine::SkeletonAnimation* avatar = entry.avatar.get();
    if (!avatar) continue;
    avatar->gameObject()->SetActive(true);
    engine::AnimationState* state = avatar->state();
    if (!state) continue;
    if (first) state->SetAnimation(0, *first, false);
    if (then) state->AddAnimation(0, *then, true, 0);
  }
  Scheduler::Instance()->CallMethodWithDelay(
      this, SchedulerMethod([this, isWinner] { StartAnimationOnResultScreen(isWinner); }),
      kResultScreenRepeat);
}

// True starts the run: it sets the flag and shows the avatars. False is the scheduled repeat,
// which goes on just while the flag is set, so a StopAnimation in between ends the chain at the
// next repeat.
void GUICharacter::BeginRandomAnimations(bool isSetActive) {
  if (isSetActive) {
    isRunningRandomAnimations = true;
    for (const AvatarEntry& entry : avatars) {
      if (engine::SkeletonAnimation* avatar = entry.avatar.get()) avatar->gameObject()->SetActive(true);
    }
  }
  if (!isRunningRandomAnimations) return;
  PlayRandomAnimations();
  Scheduler::Instance()->CallMethodWithDelay(this, SchedulerMethod([this] { BeginRandomAnimations(false); }),
                                             kRandomAnimationsRepeat);
}

void GUICharacter::PlayRandomAnimations() {
  engine::Animation* emotes[] = {AnimationAnger(), AnimationWin(), AnimationScare()};
  engine::Animation* idle = AnimationIdle();
  for (const AvatarEntry& entry : avatars) {
    engine::SkeletonAnimation* avatar = entry.avatar.get();
    if (!avatar || !avatar->gameObject()->activeInHierarchy() || !avatar->state()) continue;
    // Drawn inside the loop, so avatars shown together can get different emotes. The index has to
    // be 0, 1 or 2 to stay inside emotes; a new emote needs the upper bound raised with it.
    engine::Animation* emote = emotes[engine::Random::Range(0, 3)];
    if (emote) avatar->state()->SetAnimation(0, *emote, true);
    if (idle) avatar->state()->AddAnimation(0, *idle, true, 0);
  }
}

void GUICharacter::StopAnimation(bool resetState) {
  isRunningRandomAnimations = false;
  for (const AvatarEntry& entry : avatars) {
    engine::SkeletonAnimation* avatar = entry.avatar.get();
    if (!avatar) continue;
    // The pose is reset before the avatar is hidden, so that it does not come back in the middle
    // of a movement.
    if (resetState && avatar->skeleton()) avatar->skeleton()->SetToSetupPose();
    avatar->gameObject()->SetActive(false);
  }
  for (const engine::Ref<engine::GameObject>& effect : currentEffects) {
    if (engine::GameObject* go = effect.get()) engine::Object::Destroy(go);
  }
  currentEffects.clear();
}

// Adds the effects to currentEffects, where they stay until StopAnimation, and restarts the
// avatars' track. It does not switch avatars on, so they have to be active already to be seen.
void GUICharacter::PlayItemPurchasedEffect(const engine::TemplateRef& iconEffect,
                                           const engine::TemplateRef& avatarEffect) {
  const auto spawn = [this](const engine::TemplateRef& tmpl, engine::Transform* parent, const char* layer,
                            bool order) {
    engine::GameObject* go = engine::Instantiate(tmpl, parent);
    if (!go) return;
    go->transform()->set_localPosition({0, 0, 0});
    for (engine::ParticleSystemRenderer* r :
         go->GetComponentsInChildren<engine::ParticleSystemRenderer>(true)) {
      r->set_sortingLayerName(layer);
      // Just the icon effect gets the order -1 within its layer; the avatar effect keeps the order
      // from its template.
      if (order) r->set_sortingOrder(-1);
    }
    currentEffects.emplace_back(go);
  };
  if (iconEffect) {
    for (const ShopIcon& entry : shopIcons) {
      if (engine::vorlBaseSprite* circle = entry.circle.get())
        spawn(iconEffect, circle->transform(), "GUI_elements", true);
    }
  }
  if (avatarEffect) {
    for (const AvatarEntry& entry : avatars) {
      if (engine::SkeletonAnimation* avatar = entry.avatar.get())
        spawn(avatarEffect, avatar->transform(), "GUI_FX_back", false);
    }
  }
  engine::Animation* sequence[] = {AnimationDefault(), AnimationStandUp(), AnimationSpawn()};
  engine::Animation* idle = AnimationIdle();
  for (const AvatarEntry& entry : avatars) {
    engine::SkeletonAnimation* avatar = entry.avatar.get();
    engine::AnimationState* state = avatar ? avatar->state() : nullptr;
    if (!state) continue;
    // Marks that nothing has been set yet. The first animation that exists replaces the track and
    // later ones queue behind it. If stand_up is missing, default is set, then spawn and the
    // looping idle are added; if all three are missing, idle is set directly.
    bool first = true;
    for (engine::Animation* step : sequence) {
      if (!step) continue;
      if (first) {
        state->SetAnimation(0, *step, false);
      } else {
        state->AddAnimation(0, *step, false, 0);
      }
      first = false;
    }
    if (idle) {
      if (first) {
        state->SetAnimation(0, *idle, true);
      } else {
        state->AddAnimation(0, *idle, true, 0);
      }
    }
  }
}
