/*
 * Runs the registered weapon fatalities in the duel arena and checks which one a finishing blow
 * starts. The fixture loads their templates before the world is built, and the second fighter's
 * manager then finds them by weapon. Tests that start a death call FinishHim first, deliver a hit,
 * a blast or a burn, and inspect ActiveFatality. The last one also renders the death in software,
 * counts blood pixels and leaves a PNG in the working directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "FatalityWorld.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "fatalities/FatalityAnimatedDeaths.h"
#include "fatalities/FatalityBreak.h"
#include "fatalities/FatalityExplodingDeaths.h"
#include "fatalities/FatalityManager.h"
#include "templates/WeaponFatalities.h"

namespace fatality_test {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;

// The weapons' own fatalities, as the game registers them for every fighter.
class WeaponFatalitiesTest : public FatalityWorld {
 protected:
  // The list has to be filled before the base SetUp, because AddParts copies it to the second
  // fighter while the world is built. The instantiated list object is needed just long enough to
  // copy its templates and is destroyed before the fight exists.
  void SetUp() override {
    if (const engine::TemplateRef list = engine::Templates::Find(WeaponFatalityList::kListTemplate)) {
      engine::GameObject* made = engine::Instantiate(list);
      fatalityTemplates = made->GetComponent<Fatalities>()->fatalityTemplates;
      engine::Object::DestroyImmediate(made);
    }
    FatalityWorld::SetUp();
  }
};

TEST_F(WeaponFatalitiesTest, EveryPlainWeaponTearsALimbOffOrBurstsTheFighter) {
  const struct {
    WeaponType weapon;
    bool bursts;
  } table[] = {{WeaponType::Hatchet, false},  {WeaponType::RoadSign, true}, {WeaponType::Spear, false},
               {WeaponType::AxeGuitar, true}, {WeaponType::Arrow, false},   {WeaponType::OlympicSpear, false},
               {WeaponType::Stick, true}};
  for (const auto& row : table) {
    const std::vector<FatalityBase*> list = Manager()->FatalitiesOf(row.weapon);
    // Stops the test here if the weapon has no entry, since the next checks read list[0].
    ASSERT_EQ(list.size(), 1u) << static_cast<int>(row.weapon);
    EXPECT_EQ(dynamic_cast<FatalityExplode*>(list[0]) != nullptr, row.bursts) << static_cast<int>(row.weapon);
    EXPECT_GT(list[0]->time, 0);
  }
}

// However the finishing blow of a weapon kind arrives (its hit, its blast, its fire), the fighter
// dies by that kind's own fatality.
TEST_F(WeaponFatalitiesTest, AKillByAWeaponKindPlaysThatKindsFatality) {
  enum class Way { Hit, Blast, Burn };
  const struct {
    WeaponType weapon;
    Way way;
    // A dynamic_cast test, so a class derived from the expected kind passes too.
    std::function<bool(FatalityBase*)> isKind;
    const char* tornOff;  // the limb the fatality breaks off, if it does
  } table[] = {
      {WeaponType::Sword, Way::Hit,
       [](FatalityBase* f) { return dynamic_cast<FatalityBreak*>(f) != nullptr; }, "thigh_r"},
      {WeaponType::Shovel, Way::Hit,
       [](FatalityBase* f) { return dynamic_cast<FatalityShovel*>(f) != nullptr; }, "head"},
      {WeaponType::Phone, Way::Blast,
       [](FatalityBase* f) { return dynamic_cast<FatalityExplode*>(f) != nullptr; }, ""},
      {WeaponType::Molotov, Way::Burn,
       [](FatalityBase* f) { return dynamic_cast<FatalityFire*>(f) != nullptr; }, ""},
      {WeaponType::DubStepGrenade, Way::Blast,
       [](FatalityBase* f) { return dynamic_cast<FatalityDubStepGrenade*>(f) != nullptr; }, ""},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(static_cast<int>(row.weapon));
    FinishHim();
    const engine::Vector3 at = second->transform()->position();
    switch (row.way) {
      case Way::Hit:
        // A hit lands on the very limb the fatality should break off; an empty tornOff would send
        // it to the body instead.
        second->OnCollision(Blow(row.weapon, *row.tornOff ? row.tornOff : "body"));
        break;
      case Way::Blast:
        second->ApplyExlosionForce({at, 1, 0.3f, 500, 10, row.weapon});
        break;
      case Way::Burn: {
        PeriodicalDamageInfo fire;
        fire.position = at;
        fire.weaponType = row.weapon;
        fire.damage = 1;
        fire.type = PeriodicalDamageType::Fire;
        second->ApplyPeriodicalDamage(fire);
        break;
      }
    }
    FatalityBase* running = Manager()->ActiveFatality();
    ASSERT_NE(running, nullptr);
    // Tells this row's fatality from one of another weapon kind.
    EXPECT_EQ(running->TypeWeapon(), row.weapon);
    EXPECT_TRUE(row.isKind(running));
    if (*row.tornOff) {
      // A row may name a limb only if its kind is a FatalityBreak, because the broken bones are
      // read through that type.
      const std::vector<std::string>& broken = dynamic_cast<FatalityBreak*>(running)->BreakBonesNames();
      EXPECT_NE(std::ranges::find(broken, row.tornOff), broken.end());
    }
    // Ends this death so that the next row's ActiveFatality is the one its own blow started.
    Manager()->StopFatality();
  }
}

// A frame of a fighter bursting from a road sign's finishing blow, written next to the test for a
// person to look at.
TEST_F(WeaponFatalitiesTest, AnExplodingDeathOnAFrame) {
  auto& render =
      engine.AddSystem<engine::RenderSystem>(engine::RenderBackend::CreateSoftware(kWidth, kHeight));
  engine::Camera* view = engine::Camera::main();
  ASSERT_NE(view, nullptr);
  view->orthographicSize = 260;
  view->backgroundColor = {0.55f, 0.75f, 0.95f, 1};
  view->transform()->set_position({470, 170, -10});
  auto* groundLine = engine::GameObject::Create("GroundLine")->AddComponent<engine::LineRenderer>();
  groundLine->SetPositions({{-3000, -40, -5}, {3000, -40, -5}});
  groundLine->startWidth = groundLine->endWidth = 80;
  groundLine->startColor = groundLine->endColor = {0.42f, 0.3f, 0.18f, 1};

  FinishHim();
  second->OnCollision(Blow(WeaponType::RoadSign, "body"));
  ASSERT_NE(dynamic_cast<FatalityExplode*>(Manager()->ActiveFatality()), nullptr);
  // Lets the burst spread for 0.4 simulated seconds before the frame is read.
  StepSeconds(0.4f);

  // Starts as a single pixel and relies on ReadFrame to give it the frame's size; at 1 x 1 the
  // blood count could never pass 200.
  engine::Texture frame(1, 1);
  ASSERT_TRUE(render.ReadFrame(frame));
  int blood = 0;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) {
      const engine::Color32 c = frame.GetPixel32(x, y);
      // Strong red with little green and blue. The sky is about (140, 191, 242) and the ground
      // about (107, 77, 46), so neither reaches the red limit of 150 and neither is counted.
      if (c.r > 150 && c.g < 60 && c.b < 60) ++blood;
    }
  EXPECT_GT(blood, 200);
  const std::filesystem::path file = std::filesystem::current_path() / "fatality_explode.png";
  ASSERT_TRUE(frame.SavePNG(file));
  EXPECT_GT(std::filesystem::file_size(file), 5000u);
}

}  // namespace
}  // namespace fatality_test
