/*
 * Checks that Screen tells its subscribers about real size changes only, and that a render
 * system's surface passes its size on to Screen.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

TEST(ScreenTest, SizeChangesAreAnnouncedOnce) {
  testing_support::TestWorld world;
  // Set before subscribing, so this size does not appear in the list.
  Screen::SetSize(800, 600);
  std::vector<std::pair<int, int>> seen;
  Subscription s = Screen::OnSizeChanged.Add([&](int w, int h) { seen.emplace_back(w, h); });
  Screen::SetSize(800, 600, 96);  // same size, new DPI: no change of size
  Screen::SetSize(600, 800);
  Screen::SetSize(600, 800);
  Screen::SetSize(0, -5);  // kept at least one pixel
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{600, 800}, {1, 1}}));
  // The DPI is stored even though the size was the same, and later calls that give none keep it.
  EXPECT_EQ(Screen::dpi(), 96);
}

TEST(ScreenTest, DrawingSurfaceSizeReachesTheScreen) {
  testing_support::TestWorld world;
  Engine& engine = world.engine();
  Screen::SetSize(100, 100);
  int changes = 0;
  Subscription s = Screen::OnSizeChanged.Add([&](int, int) { ++changes; });
  auto& render = engine.AddSystem<RenderSystem>(RenderBackend::CreateSoftware(320, 200));
  ASSERT_TRUE(render.backend().ok());
  engine.StepFrames(3);
  // Three frames run, but the surface size differs from 100x100 only the first time.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Screen::width(), 320);
  EXPECT_EQ(Screen::height(), 200);
}

}  // namespace
}  // namespace engine
