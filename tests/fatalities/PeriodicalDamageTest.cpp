#include <gtest/gtest.h>

#include "combat/TestArena.h"
#include "fatalities/PeriodicalDamage.h"
#include "fatalities/PeriodicalElectricityDamage.h"

namespace fighter_test {
namespace {

// Acid and electricity on the second fighter's damage handler.
class TickTest : public ArenaWorld {
 protected:
  void AddParts(engine::GameObject& /*root*/, Character& fighter) override {
    auto acid = engine::MakeTemplate("Acid", [](engine::GameObject& go) {
      go.AddComponent<PeriodicalDamage>()->type = PeriodicalDamageType::Acid;
    });
    auto shock = engine::MakeTemplate("Electricity", [](engine::GameObject& go) {
      go.AddComponent<PeriodicalElectricityDamage>()->type = PeriodicalDamageType::Electricity;
    });
    fighter.damageHandlerTemplate = engine::MakeTemplate("DamageHandler", [=](engine::GameObject& root) {
      auto* handler = root.AddComponent<CharacterDamageHandler>();
      for (const engine::TemplateRef& kind : {acid, shock}) {
        engine::GameObject* copy = engine::Instantiate(kind, root.transform());
        copy->SetActive(false);
        handler->periodicalDamageTemplates.emplace_back(copy->GetComponent<PeriodicalDamage>());
      }
    });
  }
};

// Ticks start at the damage and fall by damage / (frequency x duration); a tick at 0 or below is
// skipped; the effect holds one turn action until its duration is over.
TEST_F(TickTest, AcidAndElectricityTickByTheRuleAndEnd) {
  const struct {
    float frequency, duration, damage, total;
  } table[] = {{4, 1, 8, 8 + 6 + 4 + 2}, {2, 1, 10, 10 + 5}, {1, 3, 9, 9 + 6 + 3}};
  for (PeriodicalDamageType type : {PeriodicalDamageType::Acid, PeriodicalDamageType::Electricity}) {
    for (const auto& row : table) {
      SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(type) << ", frequency " << row.frequency);
      second->health = 100;
      PeriodicalDamageInfo info;
      info.type = type;
      info.frequency = row.frequency;
      info.duration = row.duration;
      info.damage = row.damage;
      const int actions = level->TurnActiveActions();
      second->DamageHandler()->ApplyPeriodicalDamage(info, second->HeadCollider());
      EXPECT_EQ(level->TurnActiveActions(), actions + 1);
      StepSeconds(row.duration - 0.05f);
      EXPECT_TRUE(second->DamageHandler()->IsPeriodicalDamageActive());
      const float ended = SecondsUntil([&] { return !second->DamageHandler()->IsPeriodicalDamageActive(); }, 1);
      EXPECT_GE(ended, 0);
      EXPECT_LE(ended, 0.15f);
      EXPECT_FLOAT_EQ(second->Health(), 100 - row.total);
      EXPECT_EQ(level->TurnActiveActions(), actions + (second->IsRestoreNeeded() ? 1 : 0));
      // Back on its feet for the next row.
      SecondsUntil([&] { return second->RootRigidBody() == nullptr; }, 15);
    }
  }
}

}  // namespace
}  // namespace fighter_test
