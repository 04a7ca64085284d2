// The small cell handlers and scalers: button states, collider sizes, the scroll bar, effects,
// and the background scale per device class.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "GuiWorld.h"
#include "engine/core/SystemInfo.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/vorl/vorlSlicedSprite.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "foundation/gui/ColliderResizer.h"
#include "foundation/gui/DefaultLocationRepresentation.h"
#include "foundation/gui/GUIButtonStateSwitcher.h"
#include "foundation/gui/GUICellColliderSetter.h"
#include "foundation/gui/GUIEffectsScale.h"
#include "foundation/gui/GUILayoutCell.h"
#include "foundation/gui/SimpleScrollBar.h"

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using State = GUIButtonStateSwitcher::ButtonState;

namespace {

// Three button looks and a 20-texel bar, one texel per unit.
std::shared_ptr<engine::vorlSpriteCollectionData> Atlas() {
  auto texture = engine::Texture::Create(64, 16);
  // The four rects lie side by side, 16 texels wide each, and fill the 64-texel width; the bar
  // uses only 8 of the 16 rows. The scroll bar test depends on the bar's width of 16, so changing
  // that rect changes its expected positions.
  return engine::vorlSpriteCollectionData::CreateFromTexture(texture,
                                                             {{"normal", Rect(0, 0, 16, 16)},
                                                              {"pressed", Rect(16, 0, 16, 16)},
                                                              {"blink", Rect(32, 0, 16, 16)},
                                                              {"bar", Rect(48, 0, 16, 8)}},
                                                             1.0f, "buttons");
}

class LayoutHandlersTest : public GuiWorld {
 protected:
  // Dereferences the current sprite, so the sprite must already have been given one from the
  // atlas.
  std::string SpriteName(const engine::vorlBaseSprite& s) const { return s.CurrentSprite()->name; }
  // Googletest constructs a new fixture object for each test, so tests do not share an atlas.
  std::shared_ptr<engine::vorlSpriteCollectionData> atlas = Atlas();
};

TEST_F(LayoutHandlersTest, ButtonShowsItsStatesAndBlinksWhileReleased) {
  GUIButtonStateSwitcher* button = nullptr;
  engine::vorlSprite* sprite = nullptr;
  engine::vorlUIItem* item = nullptr;
  GameObject* content = nullptr;
  Build("button", [&](GameObject& go) {
    sprite = go.AddComponent<engine::vorlSprite>();
    // Starts on the pressed look on purpose: finding "normal" right after Build shows that the
    // switcher itself applied the released state.
    sprite->SetSprite(atlas, "pressed");
    item = go.AddComponent<engine::vorlUIItem>();
    content = GameObject::Create("content", go.transform());
    // A resting height other than 0 shows that the pressed offset is added to the authored
    // position, 10 + 6 = 16, and that release returns to 10 and not to 0.
    content->transform()->set_localPosition({0, 10, 0});
    button = go.AddComponent<GUIButtonStateSwitcher>();
    button->buttonSprite = sprite;
    button->normalSpriteName = "normal";
    button->pressedSpriteName = "pressed";
    button->blinkSpriteName = "blink";
    button->contentRoot = content->transform();
    button->pressedOffset = 6;
  });
  EXPECT_EQ(SpriteName(*sprite), "normal");
  engine.StepFrames(31);  // past half a second
  EXPECT_EQ(SpriteName(*sprite), "blink");
  // The same stretch again brings the other look back, so the released button alternates between
  // normal and blink about every half second.
  engine.StepFrames(31);
  EXPECT_EQ(SpriteName(*sprite), "normal");

  item->OnDown.Invoke();
  EXPECT_EQ(SpriteName(*sprite), "pressed");
  EXPECT_EQ(button->CurrentState, State::Pressed);
  EXPECT_FLOAT_EQ(content->transform()->localPosition().y, 16);
  engine.StepFrames(40);  // no blinking while held
  EXPECT_EQ(SpriteName(*sprite), "pressed");

  item->OnRelease.Invoke();
  EXPECT_EQ(SpriteName(*sprite), "normal");
  EXPECT_EQ(button->CurrentState, State::Released);
  EXPECT_FLOAT_EQ(content->transform()->localPosition().y, 10);

  // The press after this goes to a disabled switcher, so the state stays as the release left it.
  button->set_enabled(false);  // no longer listens
  item->OnDown.Invoke();
  EXPECT_EQ(button->CurrentState, State::Released);
}

// With a sliced sprite the pressed offset stretches the sprite instead of only moving the content.
// No sprite names are set here, so the states differ in size and position alone.
TEST_F(LayoutHandlersTest, SlicedButtonGrowsWhileHeld) {
  engine::vorlSlicedSprite* sliced = nullptr;
  engine::vorlUIItem* item = nullptr;
  GUIButtonStateSwitcher* button = nullptr;
  GameObject* content = nullptr;
  Build("button", [&](GameObject& go) {
    item = go.AddComponent<engine::vorlUIItem>();
    GameObject* back = GameObject::Create("back", go.transform());
    sliced = back->AddComponent<engine::vorlSlicedSprite>();
    sliced->SetSprite(atlas, "normal");
    sliced->set_dimensions({100, 40});
    content = GameObject::Create("content", go.transform());
    button = go.AddComponent<GUIButtonStateSwitcher>();
    button->buttonSprite = sliced;
    button->contentRoot = content->transform();
    button->pressedOffset = 6;
  });
  // Never measured: switching off leaves the sprite's own size alone.
  button->set_enabled(false);
  EXPECT_EQ(sliced->dimensions(), Vector2(100, 40));
  // Enabled again before the press, as a disabled switcher does not react to the item's events.
  button->set_enabled(true);

  item->OnDown.Invoke();
  EXPECT_FLOAT_EQ(content->transform()->localPosition().y, 4);  // floor(3) + floor(1.5)
  // The whole offset goes into the height, 40 + 6 = 46, and the sprite moves up by half of it, 3.
  // The width is untouched.
  EXPECT_EQ(sliced->dimensions(), Vector2(100, 46));
  EXPECT_FLOAT_EQ(sliced->transform()->localPosition().y, 3);
  item->OnRelease.Invoke();
  // Release must restore both size and position exactly; a leftover from either would add up over
  // repeated presses.
  EXPECT_EQ(sliced->dimensions(), Vector2(100, 40));
  EXPECT_EQ(sliced->transform()->localPosition(), Vector3(0, 0, 0));
}

TEST_F(LayoutHandlersTest, CollidersTakeTheirCellsSize) {
  auto* go = GameObject::Create("button");
  auto* box = go->AddComponent<engine::BoxCollider>();
  auto* setter = go->AddComponent<GUICellColliderSetter>();
  setter->sizeMultiplier = 2;
  // The cell's 50 x 20 is doubled to 100 x 40 by the multiplier, while the depth is 1.
  setter->RepositionForCell({GUILayouterType::Horizontal, AnchorType::Center, Rect(0, 0, 50, 20)});
  EXPECT_EQ(box->size(), Vector3(100, 40, 1));

  // Sized by another cell, centred on it in virtual pixels (1920 x 1080 screen, 1308 x 736 GUI).
  auto* placeGo = GameObject::Create("place");
  auto* place = placeGo->AddComponent<GUILayoutCell>();
  // The place needs its own rect before the setter runs, because the collider takes its size from
  // there: 30 x 10 doubled is 60 x 20.
  place->Reposition(GUILayouterType::Vertical, Rect(0, 0, 30, 10));
  placeGo->transform()->set_position({192, 108, 0});
  setter->rePositionPlace = place;
  // The rect passed here is the same 50 x 20 as before, yet the size now comes from the place. The
  // centre is the place's position converted per axis from screen to virtual pixels: 192 * 1308 /
  // 1920 = 130.8 and 108 * 736 / 1080 = 73.6.
  setter->RepositionForCell({GUILayouterType::Horizontal, AnchorType::Center, Rect(0, 0, 50, 20)});
  EXPECT_EQ(box->size(), Vector3(60, 20, 1));
  EXPECT_NEAR(box->center().x, 192 * 1308.0f / 1920.0f, 1e-3);
  EXPECT_NEAR(box->center().y, 108 * 736.0f / 1080.0f, 1e-3);

  auto* other = GameObject::Create("other");
  auto* otherBox = other->AddComponent<engine::BoxCollider>();
  auto* resizer = other->AddComponent<ColliderResizer>();
  // Only the horizontal coefficient is changed, so 50 becomes 25 and the height stays 20.
  resizer->xCoof = 0.5f;
  resizer->RepositionForCell({GUILayouterType::Horizontal, AnchorType::Center, Rect(0, 0, 50, 20)});
  EXPECT_EQ(otherBox->size(), Vector3(25, 20, 1));
  // Nothing to size is nothing to do.
  GameObject::Create("bare")->AddComponent<ColliderResizer>()->RepositionForCell({});
}

// The ends are 100 apart and the bar is 16 wide, so its centre can travel 100 - 16 = 84, starting
// half a bar, 8, from the beginning. The bar's place is 8 + share * 84, where share is how far the
// content has been scrolled.
TEST_F(LayoutHandlersTest, ScrollBarFollowsTheContent) {
  auto* viewGo = GameObject::Create("list");
  auto* view = viewGo->AddComponent<vorlUIScrollView>();
  view->scrollDirection = ScrollDirection::Horizontal;
  view->contentLength = 100;
  auto* content = GameObject::Create("content", viewGo->transform());
  view->contentContainer = content->transform();
  auto* begin = GameObject::Create("begin");
  auto* end = GameObject::Create("end");
  end->transform()->set_position({100, 0, 0});
  auto* barGo = GameObject::Create("bar");
  auto* bar = barGo->AddComponent<engine::vorlSprite>();
  bar->SetSprite(atlas, "bar");  // 16 wide
  auto* scroll = GameObject::Create("scroll")->AddComponent<SimpleScrollBar>();
  scroll->scrollView = view;
  scroll->beginTransform = begin->transform();
  scroll->endTransform = end->transform();
  scroll->barSprite = bar;
  // The scroll view was assigned after AddComponent, so the hook is called by hand once the fields
  // are filled in.
  scroll->OnEnable();  // listens from here

  // Horizontal content moves to negative x as the list scrolls: 50 of a content length of 100 is a
  // share of 0.5, which puts the bar at 8 + 42 = 50.
  content->transform()->set_localPosition({-50, 0, 0});
  scroll->RepositionForCell({});
  EXPECT_FLOAT_EQ(scroll->scrollLength, 84);
  EXPECT_FLOAT_EQ(barGo->transform()->position().x, 8 + 0.5f * 84);

  content->transform()->set_localPosition({-250, 0, 0});  // past the end: clamped
  // Moving the transform by itself tells the bar nothing here; this call makes the view announce
  // the new position to its listeners.
  view->ContentPositionChangedManually();
  EXPECT_FLOAT_EQ(barGo->transform()->position().x, 8 + 84);
  // Inversion turns the share round, so the clamped 1 becomes 0 and the bar goes to its first
  // position, 8.
  scroll->isInversed = true;
  view->ContentPositionChangedManually();
  EXPECT_FLOAT_EQ(barGo->transform()->position().x, 8);
}

TEST_F(LayoutHandlersTest, EffectsAreScaledToVirtualPixels) {
  GameObject* effect = nullptr;
  engine::ParticleSystem* sparks = nullptr;
  engine::TrailRenderer* trail = nullptr;
  Build("effect", [&](GameObject& go) {
    go.transform()->set_localScale({2, 2, 2});
    auto* child = GameObject::Create("sparks", go.transform());
    child->transform()->set_localPosition({10, 0, 0});
    sparks = child->AddComponent<engine::ParticleSystem>();
    sparks->startSize = 3;
    sparks->startSpeed = 4;
    trail = child->AddComponent<engine::TrailRenderer>();
    trail->startWidth = 5;
    // Set inside the builder because the scaling is done by the creation hooks, which run once the
    // tree is complete; after Build the flag would come too late.
    go.AddComponent<GUIEffectsScale>()->isChildrenPositionScale = false;
    effect = &go;
  });
  const float s = 1080.0f / 736.0f;  // screen pixels per virtual pixel
  EXPECT_EQ(effect->transform()->localScale(), Vector3(2 * s, 2 * s, 2 * s));
  EXPECT_FLOAT_EQ(sparks->startSize, 3 * s);
  EXPECT_FLOAT_EQ(sparks->startSpeed, 4 * s);
  // With child position scaling off, the local position is divided by the factor the parent's
  // scale gained. The offset from the parent stays as authored: 10 / s times 2 * s is 20, the same
  // as 10 * 2 before.
  EXPECT_FLOAT_EQ(sparks->transform()->localPosition().x, 10 / s);
  EXPECT_FLOAT_EQ(trail->startWidth, 5 * s);
  EXPECT_TRUE(sparks->isPlaying());
}

TEST_F(LayoutHandlersTest, BackgroundScaleByDeviceAndOrientation) {
  auto* background = GameObject::Create("background")->AddComponent<DefaultLocationRepresentation>();
  EXPECT_EQ(background->transform()->localScale(), Vector3(5550, 5550, 1));  // a phone in landscape
  // The background follows the new screen size without a call to UpdateScale.
  engine::Screen::SetSize(1080, 1920);
  EXPECT_EQ(background->transform()->localScale(), Vector3(6200, 6200, 1));

  const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "pad-device";
  // The folders have to exist first, since opening an ofstream does not create them.
  std::filesystem::create_directories(root / "sys/devices/virtual/dmi/id");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the device name is read.
  std::ofstream(root / "sys/devices/virtual/dmi/id/product_name") << "iPad13,8\n";
  const std::filesystem::path saved = engine::SystemInfo::systemRoot();
  engine::SystemInfo::SetSystemRoot(root);
  EXPECT_TRUE(DefaultLocationRepresentation::IsPad());
  // Swapping the system root changes no screen size, so the scale has to be refreshed by hand.
  background->UpdateScale();
  EXPECT_EQ(background->transform()->localScale(), Vector3(6350, 6350, 1));
  // Still a pad, now in landscape: the device class and the orientation together choose among the
  // four scales.
  engine::Screen::SetSize(2048, 1536);
  EXPECT_EQ(background->transform()->localScale(), Vector3(5750, 5750, 1));
  // The system root is shared state; left in place, it would make later tests in this process see
  // a pad.
  engine::SystemInfo::SetSystemRoot(saved);

  auto* holder = GameObject::Create("holder");
  auto* sprite = GameObject::Create("sprite", holder->transform())->AddComponent<engine::vorlSprite>();
  sprite->set_scale({3, 3, 3});
  // The component sits on the parent and resets the scale of the sprite on its child, which shows
  // after a frame.
  holder->AddComponent<SpriteRepresentation>();
  Frame();
  EXPECT_EQ(sprite->scale(), Vector3(1, 1, 1));
}

}  // namespace
