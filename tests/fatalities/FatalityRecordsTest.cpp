/*
 * Pins down the plain data behind fatalities: how activation flags combine and match, which
 * numbers two enumerations carry, and what a freshly made damage or explosion record holds. No
 * arena or fighter is built.
 */
#include <gtest/gtest.h>

#include "fatalities/DecalType.h"
#include "fatalities/ExplosionInfo.h"
#include "fatalities/FatalityActivationType.h"
#include "fatalities/PeriodicalDamageInfo.h"
#include "fatalities/PeriodicalDamageType.h"

namespace {

TEST(FatalityRecords, ActivationFlagsMatchByASharedBit) {
  using F = FatalityActivationType;
  // AnyType must equal the union of the three ways, so a bit missing from it fails here.
  EXPECT_EQ(static_cast<int>(F::Explode | F::Collision | F::Periodical), static_cast<int>(F::AnyType));
  const struct {
    F accepted, blow;
    bool matches;
  } table[] = {
      {F::AnyType, F::Explode, true},
      {F::AnyType, F::Periodical, true},
      {F::Collision, F::Collision, true},
      {F::Collision, F::Explode, false},
      {F::Explode | F::Periodical, F::Periodical, true},
      {F::None, F::AnyType, false},
      {F::AnyType, F::None, false},
  };
  // One common bit is enough: Explode | Periodical accepts Periodical. None shares no bit, so it
  // matches nothing on either side.
  for (const auto& row : table)
    EXPECT_EQ(SharesBit(row.accepted, row.blow), row.matches)
        << static_cast<int>(row.accepted) << " vs " << static_cast<int>(row.blow);
}

TEST(FatalityRecords, EnumerationsKeepTheirValues) {
  EXPECT_EQ(static_cast<int>(DecalType::Blood), 1);
  EXPECT_EQ(static_cast<int>(DecalType::Scorch), 2);
  EXPECT_EQ(static_cast<int>(DecalType::Acid), 3);
  EXPECT_EQ(static_cast<int>(PeriodicalDamageType::Fire), 1);
  EXPECT_EQ(static_cast<int>(PeriodicalDamageType::Acid), 2);
  EXPECT_EQ(static_cast<int>(PeriodicalDamageType::Electricity), 3);
  EXPECT_EQ(static_cast<int>(PeriodicalDamageType::AlienProbeFire), 4);
}

TEST(FatalityRecords, RecordsStartEmpty) {
  // Built without arguments, so the checked values come from the record's own defaults.
  const PeriodicalDamageInfo dot;
  EXPECT_EQ(dot.type, PeriodicalDamageType::None);
  EXPECT_EQ(dot.weaponType, WeaponType::None);
  EXPECT_FALSE(dot.isSpreadEnabled);
  EXPECT_EQ(dot.damage, 0);
  const ExplosionInfo blast;
  EXPECT_EQ(blast.radius, 0);
  EXPECT_EQ(blast.weaponType, WeaponType::None);
}

}  // namespace
