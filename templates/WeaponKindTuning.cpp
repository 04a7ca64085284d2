/*
 * Ties the fields of each weapon row type to their JSON names and number ranges, and reads a whole
 * set of rows from text. Each JsonDescription builds its record on first use and then hands out
 * the same one. The range helpers come first because the descriptions share them, so changing one
 * helper moves the limits of many rows at once. The Kind types hold groups of settings that recur
 * across weapons, and some rows take in another row's fields through Base. ReadWeaponKindRows is
 * the way in for the data, and KindShape::With turns a shape that has been read into a WeaponShape
 * once a picture is at hand.
 */
#include "templates/WeaponKindTuning.h"

#include <utility>

namespace {

// The bounds of the kinds of number the rows hold.
JsonFieldOptions Size() { return JsonFieldOptions::Between(0.1, 1000); }
// Symmetric around zero, for positions that may lie on either side of their origin.
JsonFieldOptions Offset() { return JsonFieldOptions::Between(-1000, 1000); }
// Starts at 0, so it suits distances with no direction: radii, depths and amplitudes.
JsonFieldOptions Reach() { return JsonFieldOptions::Between(0, 5000); }
// No negative values, so a direction can't be expressed through the sign. It also bounds
// pushDownForce in MagicArrowRow.
JsonFieldOptions Speed() { return JsonFieldOptions::Between(0, 100000); }
// The upper end of 600 is ten minutes. The range starts at 0, so the few intervals that must stay
// above zero spell out their own range of 0.01 to 600.
JsonFieldOptions Seconds() { return JsonFieldOptions::Between(0, 600); }
// One full turn either way, so the same heading can be written as 350 or as -10.
JsonFieldOptions Degrees() { return JsonFieldOptions::Between(-360, 360); }
// Besides damage, this bounds force in KindBlast and the two fountain forces in TridentRow.
// Widening it for damage widens those too.
JsonFieldOptions Health() { return JsonFieldOptions::Between(0, 100); }
JsonFieldOptions Share() { return JsonFieldOptions::Between(0, 1); }
// Has the same numbers as Health but is kept apart, so the limit on quantities can change without
// touching damage.
JsonFieldOptions Count() { return JsonFieldOptions::Between(0, 100); }
// Signed, so a value can turn either way. It also bounds the waveFrequency fields, which may
// therefore be negative.
JsonFieldOptions Spin() { return JsonFieldOptions::Between(-100, 100); }
JsonFieldOptions Force() { return JsonFieldOptions::Between(0, 1000000); }

}  // namespace

// The quoted name is the JSON key and the member pointer is where the value goes. Renaming the
// member alone leaves existing data readable, while changing the string means changing the data as
// well.
const JsonRecordInfo& KindSize::JsonDescription() {
  using R = KindSize;
  // A function-local static is built on the first call, and C++ makes other threads wait until it
  // is ready. It outlives the call, which is why returning a reference to it is sound. The other
  // descriptions rely on the same pattern.
  static const JsonRecordInfo info = JsonRecord<R>("KindSize")
                                         .Field("x", &R::x, Size())
                                         .Field("y", &R::y, Size())
                                         .Field("z", &R::z, Size())
                                         .Build();
  return info;
}

// Fields listed without a range, such as reaction and launch, have no numeric limit stated here.
// The limits are per field: a reactionValue of 5000 is within Force whatever reaction is set to.
const JsonRecordInfo& KindShape::JsonDescription() {
  using R = KindShape;
  static const JsonRecordInfo info = JsonRecord<R>("KindShape")
                                         .Field("physical", &R::physical)
                                         .Field("spin", &R::spin, Spin())
                                         .Field("rotateFromDirection", &R::rotateFromDirection)
                                         .Field("damage", &R::damage, Health())
                                         .Field("reaction", &R::reaction)
                                         .Field("reactionValue", &R::reactionValue, Force())
                                         .Field("bounciness", &R::bounciness, Share())
                                         .Field("collider", &R::collider)
                                         .Field("launch", &R::launch)
                                         .Field("tutorialType", &R::tutorialType)
                                         .Build();
  return info;
}

// Combines the settings read from JSON with a picture, which has no field in the description. The
// method is const and leaves the row as it was, so one shape can be paired with different
// pictures.
WeaponShape KindShape::With(WeaponPicture picture) const {
  // The values are matched to WeaponShape by position, not by name. Neighbouring numbers such as
  // reactionValue and bounciness could be swapped without a compile error, so a change to the
  // member order there must be repeated here. The picture arrives by value and is moved on, which
  // saves a second copy.
  return WeaponShape{physical,      spin,       rotateFromDirection, damage, reaction,
                     reactionValue, bounciness, collider.vector(),   launch, std::move(picture),
                     tutorialType};
}

// The force here is limited to 0 to 100 through Health, not by the far wider Force range. A value
// of 250 would fit reactionValue in KindShape but lies outside this field's range.
const JsonRecordInfo& KindBlast::JsonDescription() {
  using R = KindBlast;
  static const JsonRecordInfo info = JsonRecord<R>("KindBlast")
                                         .Field("radius", &R::radius, Reach())
                                         .Field("damage", &R::damage, Health())
                                         .Field("force", &R::force, Health())
                                         .Field("sound", &R::sound)
                                         .Build();
  return info;
}

// The velocity range reaches down to -1, unlike Speed, which stops at 0. Code that uses the value
// must therefore expect a negative number.
const JsonRecordInfo& KindEmission::JsonDescription() {
  using R = KindEmission;
  static const JsonRecordInfo info =
      JsonRecord<R>("KindEmission")
          .Field("count", &R::count, Count())
          .Field("spreadAngle", &R::spreadAngle, Degrees())
          .Field("angle", &R::angle, Degrees())
          .Field("velocity", &R::velocity, JsonFieldOptions::Between(-1, 100000))
          .Build();
  return info;
}

const JsonRecordInfo& KindDamageOverTime::JsonDescription() {
  using R = KindDamageOverTime;
  static const JsonRecordInfo info =
      JsonRecord<R>("KindDamageOverTime")
          .Field("frequency", &R::frequency, JsonFieldOptions::Between(0.01, 100))
          .Field("damage", &R::damage, Health())
          .Field("duration", &R::duration, Seconds())
          .Field("radius", &R::radius, Reach())
          .Build();
  return info;
}

// Only offset and damage get a range at this level; size is listed without one.
const JsonRecordInfo& KindBlade::JsonDescription() {
  using R = KindBlade;
  static const JsonRecordInfo info = JsonRecord<R>("KindBlade")
                                         .Field("offset", &R::offset, Offset())
                                         .Field("size", &R::size)
                                         .Field("damage", &R::damage, Health())
                                         .Build();
  return info;
}

const JsonRecordInfo& ShapeRow::JsonDescription() {
  using R = ShapeRow;
  static const JsonRecordInfo info = JsonRecord<R>("ShapeRow").Field("shape", &R::shape).Build();
  return info;
}

// The blast is a nested object under its own key, so its damage is separate from the damage inside
// shape.
const JsonRecordInfo& BlastRow::JsonDescription() {
  using R = BlastRow;
  static const JsonRecordInfo info =
      JsonRecord<R>("BlastRow").Field("shape", &R::shape).Field("blast", &R::blast).Build();
  return info;
}

// The two rotation fields have different scales: 720 fits bodyRotationVelocity, which runs from
// -3600 to 3600, but not rotationVelocity, which stops at 100. The push and move-up values can't
// be negative.
const JsonRecordInfo& MagicArrowRow::JsonDescription() {
  using R = MagicArrowRow;
  static const JsonRecordInfo info =
      JsonRecord<R>("MagicArrowRow")
          .Field("shape", &R::shape)
          .Field("rotationTime", &R::rotationTime, Seconds())
          .Field("activationRadius", &R::activationRadius, Reach())
          .Field("rotationVelocity", &R::rotationVelocity, Spin())
          .Field("bodyRotationVelocity", &R::bodyRotationVelocity, JsonFieldOptions::Between(-3600, 3600))
          .Field("pushDownForce", &R::pushDownForce, Speed())
          .Field("groundCollisionDamage", &R::groundCollisionDamage, Health())
          .Field("velocityPerTurnMoveCharacterUp", &R::velocityPerTurnMoveCharacterUp, Speed())
          .Field("velocityMoveCharacterUp", &R::velocityMoveCharacterUp, Speed())
          .Build();
  return info;
}

// Also serves as the base of NyanCatRow and DogRow, so a field added, renamed or given new limits
// here changes those rows as well.
const JsonRecordInfo& FlyingAnimalRow::JsonDescription() {
  using R = FlyingAnimalRow;
  static const JsonRecordInfo info = JsonRecord<R>("FlyingAnimalRow")
                                         .Field("shape", &R::shape)
                                         .Field("reboundQuantity", &R::reboundQuantity, Count())
                                         .Field("blast", &R::blast)
                                         .Build();
  return info;
}

// Base brings in shape, reboundQuantity and blast from FlyingAnimalRow, so only the extra field is
// listed here. The ratio may go up to 10, so it isn't a share of 1.
const JsonRecordInfo& NyanCatRow::JsonDescription() {
  using R = NyanCatRow;
  static const JsonRecordInfo info =
      JsonRecord<R>("NyanCatRow")
          .Field("tapSpeedRatio", &R::tapSpeedRatio, JsonFieldOptions::Between(0, 10))
          .Base<FlyingAnimalRow>()
          .Build();
  return info;
}

// Adds one speed to the fields taken from FlyingAnimalRow. Listing shape or blast here again would
// describe them twice.
const JsonRecordInfo& DogRow::JsonDescription() {
  using R = DogRow;
  static const JsonRecordInfo info = JsonRecord<R>("DogRow")
                                         .Field("activatedSpeed", &R::activatedSpeed, Speed())
                                         .Base<FlyingAnimalRow>()
                                         .Build();
  return info;
}

const JsonRecordInfo& ShovelRow::JsonDescription() {
  using R = ShovelRow;
  static const JsonRecordInfo info = JsonRecord<R>("ShovelRow")
                                         .Field("shape", &R::shape)
                                         .Field("activatedSpeed", &R::activatedSpeed, Speed())
                                         .Build();
  return info;
}

// Each field is checked against its own range, and the description states no link between
// minReflectStrength and maxReflectStrength. The reflectSpread range ends at 3.2, so a number on
// the scale of Degrees, such as 45, doesn't fit.
const JsonRecordInfo& DubStepGrenadeRow::JsonDescription() {
  using R = DubStepGrenadeRow;
  static const JsonRecordInfo info =
      JsonRecord<R>("DubStepGrenadeRow")
          .Field("shape", &R::shape)
          .Field("reboundQuantity", &R::reboundQuantity, Count())
          .Field("blast", &R::blast)
          .Field("minReflectStrength", &R::minReflectStrength, Speed())
          .Field("maxReflectStrength", &R::maxReflectStrength, Speed())
          .Field("reflectSpread", &R::reflectSpread, JsonFieldOptions::Between(0, 3.2))
          .Field("rearmDelay", &R::rearmDelay, Seconds())
          .Build();
  return info;
}

// The delay is keyed activationTimer here but activationTime in PhoneRow, so entries can't be
// copied between the two rows unchanged.
const JsonRecordInfo& FireworkArrowRow::JsonDescription() {
  using R = FireworkArrowRow;
  static const JsonRecordInfo info = JsonRecord<R>("FireworkArrowRow")
                                         .Field("shape", &R::shape)
                                         .Field("activationTimer", &R::activationTimer, Seconds())
                                         .Field("blast", &R::blast)
                                         .Build();
  return info;
}

// The damageInterval range starts at 0.01 to keep zero out, so code that steps or divides by it
// gets a positive number. By contrast, timeIdle may be 0.
const JsonRecordInfo& PropellerRow::JsonDescription() {
  using R = PropellerRow;
  static const JsonRecordInfo info =
      JsonRecord<R>("PropellerRow")
          .Field("shape", &R::shape)
          .Field("timeIdle", &R::timeIdle, Seconds())
          .Field("rotationSpeed", &R::rotationSpeed, JsonFieldOptions::Between(0, 36000))
          .Field("rotationDamage", &R::rotationDamage, Health())
          .Field("rotationRadius", &R::rotationRadius, Reach())
          .Field("damageInterval", &R::damageInterval, JsonFieldOptions::Between(0.01, 600))
          .Build();
  return info;
}

// The two offsets may be negative, so the head and the handle can sit on either side of the
// origin.
const JsonRecordInfo& SwordRow::JsonDescription() {
  using R = SwordRow;
  static const JsonRecordInfo info = JsonRecord<R>("SwordRow")
                                         .Field("shape", &R::shape)
                                         .Field("headOffset", &R::headOffset, Offset())
                                         .Field("handleOffset", &R::handleOffset, Offset())
                                         .Field("handleSize", &R::handleSize)
                                         .Build();
  return info;
}

// The waveFrequency may have either sign, while waveAmplitude starts at 0. An amplitude of 0
// leaves a wave with no swing.
const JsonRecordInfo& CardRow::JsonDescription() {
  using R = CardRow;
  static const JsonRecordInfo info = JsonRecord<R>("CardRow")
                                         .Field("shape", &R::shape)
                                         .Field("waveFrequency", &R::waveFrequency, Spin())
                                         .Field("waveAmplitude", &R::waveAmplitude, Reach())
                                         .Field("blast", &R::blast)
                                         .Build();
  return info;
}

// Has no shape of its own, so radius and damage are given directly. The radius is bounded by Size
// and can't be 0, whereas penetrationDepth can.
const JsonRecordInfo& EmittedTronDiskRow::JsonDescription() {
  using R = EmittedTronDiskRow;
  static const JsonRecordInfo info = JsonRecord<R>("EmittedTronDiskRow")
                                         .Field("waveFrequency", &R::waveFrequency, Spin())
                                         .Field("waveAmplitude", &R::waveAmplitude, Reach())
                                         .Field("radius", &R::radius, Size())
                                         .Field("damage", &R::damage, Health())
                                         .Field("penetrationDepth", &R::penetrationDepth, Reach())
                                         .Build();
  return info;
}

const JsonRecordInfo& ChainsawRow::JsonDescription() {
  using R = ChainsawRow;
  static const JsonRecordInfo info =
      JsonRecord<R>("ChainsawRow").Field("shape", &R::shape).Field("blade", &R::blade).Build();
  return info;
}

// The bladeShrink range runs from 0.01 to 1, so a blade length multiplied by it never reaches
// zero: a length of 50 at 0.01 is still 0.5. The bladeShrinkTime may be 0, which matters to code
// that divides by it.
const JsonRecordInfo& LightsaberRow::JsonDescription() {
  using R = LightsaberRow;
  static const JsonRecordInfo info =
      JsonRecord<R>("LightsaberRow")
          .Field("shape", &R::shape)
          .Field("blade", &R::blade)
          .Field("bladeShrink", &R::bladeShrink, JsonFieldOptions::Between(0.01, 1))
          .Field("bladeShrinkTime", &R::bladeShrinkTime, Seconds())
          .Build();
  return info;
}

// The mass and radius ranges both start above zero, so a body made from them has weight and
// extent. The emitRadius may be 0, which puts the drops at a single point.
const JsonRecordInfo& DropRow::JsonDescription() {
  using R = DropRow;
  static const JsonRecordInfo info = JsonRecord<R>("DropRow")
                                         .Field("emitRadius", &R::emitRadius, Reach())
                                         .Field("damageInfo", &R::damageInfo)
                                         .Field("mass", &R::mass, JsonFieldOptions::Between(0.01, 1000))
                                         .Field("radius", &R::radius, Size())
                                         .Build();
  return info;
}

// Both deviations go up to 10, not 1, so a value of 2.5 is in range. Neither can be negative.
const JsonRecordInfo& EmittedFrozenShardRow::JsonDescription() {
  using R = EmittedFrozenShardRow;
  static const JsonRecordInfo info =
      JsonRecord<R>("EmittedFrozenShardRow")
          .Field("shape", &R::shape)
          .Field("minSpeedRelativeDeviation", &R::minSpeedRelativeDeviation, JsonFieldOptions::Between(0, 10))
          .Field("maxSpeedRelativeDeviation", &R::maxSpeedRelativeDeviation, JsonFieldOptions::Between(0, 10))
          .Field("blast", &R::blast)
          .Build();
  return info;
}

// Takes spreadAngle and velocity directly, with the same ranges as in KindEmission. The velocity
// limits are written out in both places, so a change to one doesn't reach the other.
const JsonRecordInfo& TrashCanRow::JsonDescription() {
  using R = TrashCanRow;
  static const JsonRecordInfo info =
      JsonRecord<R>("TrashCanRow")
          .Field("shape", &R::shape)
          .Field("spreadAngle", &R::spreadAngle, Degrees())
          .Field("velocity", &R::velocity, JsonFieldOptions::Between(-1, 100000))
          .Build();
  return info;
}

const JsonRecordInfo& PhoneRow::JsonDescription() {
  using R = PhoneRow;
  static const JsonRecordInfo info = JsonRecord<R>("PhoneRow")
                                         .Field("shape", &R::shape)
                                         .Field("activationTime", &R::activationTime, Seconds())
                                         .Field("blast", &R::blast)
                                         .Build();
  return info;
}

// Also the base of MolotovRow and FrozenSpearRow, which take shape and emission from here.
const JsonRecordInfo& EmitterRow::JsonDescription() {
  using R = EmitterRow;
  static const JsonRecordInfo info =
      JsonRecord<R>("EmitterRow").Field("shape", &R::shape).Field("emission", &R::emission).Build();
  return info;
}

// Puts a blast beside the inherited shape and emission. All three keys sit at the same level of
// the row.
const JsonRecordInfo& MolotovRow::JsonDescription() {
  using R = MolotovRow;
  static const JsonRecordInfo info =
      JsonRecord<R>("MolotovRow").Field("blast", &R::blast).Base<EmitterRow>().Build();
  return info;
}

// The emissionCount belongs to the row itself and is a separate key from emission, which comes
// from EmitterRow.
const JsonRecordInfo& FrozenSpearRow::JsonDescription() {
  using R = FrozenSpearRow;
  static const JsonRecordInfo info = JsonRecord<R>("FrozenSpearRow")
                                         .Field("emissionCount", &R::emissionCount, Count())
                                         .Base<EmitterRow>()
                                         .Build();
  return info;
}

// The fountain has its own damage, force and radius, apart from those in shape. Both forces are
// limited to 100 through Health, and the two activation timers are independent values.
const JsonRecordInfo& TridentRow::JsonDescription() {
  using R = TridentRow;
  static const JsonRecordInfo info =
      JsonRecord<R>("TridentRow")
          .Field("shape", &R::shape)
          .Field("timeFountain", &R::timeFountain, Seconds())
          .Field("forceFountain", &R::forceFountain, Health())
          .Field("damageFountain", &R::damageFountain, Health())
          .Field("radiusFountain", &R::radiusFountain, Reach())
          .Field("activationTimer", &R::activationTimer, Seconds())
          .Field("activationFatalityTimer", &R::activationFatalityTimer, Seconds())
          .Field("minForceFountain", &R::minForceFountain, Health())
          .Field("fountainDepth", &R::fountainDepth, Reach())
          .Build();
  return info;
}

// The fireSpacing is bounded by Size so that it can't be 0. At the lowest value, 0.1, a path of
// length 10 holds about 100 spacings, so small values can mean many fires.
const JsonRecordInfo& BurningBallRow::JsonDescription() {
  using R = BurningBallRow;
  static const JsonRecordInfo info = JsonRecord<R>("BurningBallRow")
                                         .Field("shape", &R::shape)
                                         .Field("minSpeedForSpawnFire", &R::minSpeedForSpawnFire, Speed())
                                         .Field("fireSpacing", &R::fireSpacing, Size())
                                         .Build();
  return info;
}

// The periodicalDamageInfo key also appears in MarshmallowRow and GamepadRow, but each row lists
// it for itself, so renaming it in one leaves the others as they are.
const JsonRecordInfo& JellyFishRow::JsonDescription() {
  using R = JellyFishRow;
  static const JsonRecordInfo info = JsonRecord<R>("JellyFishRow")
                                         .Field("shape", &R::shape)
                                         .Field("reflectionSpeed", &R::reflectionSpeed, Speed())
                                         .Field("periodicalDamageInfo", &R::periodicalDamageInfo)
                                         .Build();
  return info;
}

const JsonRecordInfo& MarshmallowRow::JsonDescription() {
  using R = MarshmallowRow;
  static const JsonRecordInfo info = JsonRecord<R>("MarshmallowRow")
                                         .Field("shape", &R::shape)
                                         .Field("periodicalDamageInfo", &R::periodicalDamageInfo)
                                         .Build();
  return info;
}

const JsonRecordInfo& SyringeRow::JsonDescription() {
  using R = SyringeRow;
  static const JsonRecordInfo info = JsonRecord<R>("SyringeRow")
                                         .Field("shape", &R::shape)
                                         .Field("pistonOffset", &R::pistonOffset, Offset())
                                         .Build();
  return info;
}

// The JSON must use the spelling minYVelosity and minXVelosity, as the strings have it. Both
// ranges start at 0, so code that compares them with a velocity pointing the other way has to deal
// with the sign itself. The deltaAngle runs from 0 to 180, not the signed range of Degrees.
const JsonRecordInfo& SwordFishRow::JsonDescription() {
  using R = SwordFishRow;
  static const JsonRecordInfo info =
      JsonRecord<R>("SwordFishRow")
          .Field("shape", &R::shape)
          .Field("deltaAngle", &R::deltaAngle, JsonFieldOptions::Between(0, 180))
          .Field("minYVelosity", &R::minYVelosity, Speed())
          .Field("minXVelosity", &R::minXVelosity, Speed())
          .Build();
  return info;
}

// The times are limited one by one, not against each other: an activationDelay of 5 and a
// shotDuration of 3 are in range even with a lifeTime of 4. The characterOffset uses Reach, so
// unlike the Offset fields it can't be negative. Zero is kept out of delayBetweenPeriodicalDamage,
// but shotsDelay may be 0.
const JsonRecordInfo& AlienProbeRow::JsonDescription() {
  using R = AlienProbeRow;
  static const JsonRecordInfo info =
      JsonRecord<R>("AlienProbeRow")
          .Field("shape", &R::shape)
          .Field("activationDelay", &R::activationDelay, Seconds())
          .Field("activatedSpeed", &R::activatedSpeed, Speed())
          .Field("shotDuration", &R::shotDuration, Seconds())
          .Field("shotsDelay", &R::shotsDelay, Seconds())
          .Field("rayDamage", &R::rayDamage, Health())
          .Field("lifeTime", &R::lifeTime, Seconds())
          .Field("characterOffset", &R::characterOffset, Reach())
          .Field("delayBetweenPeriodicalDamage", &R::delayBetweenPeriodicalDamage,
                 JsonFieldOptions::Between(0.01, 600))
          .Build();
  return info;
}

// Both lifeTime and turnExtraTime may be as high as 600, so code that adds them must allow for a
// total of up to 1200.
const JsonRecordInfo& GamepadRow::JsonDescription() {
  using R = GamepadRow;
  static const JsonRecordInfo info = JsonRecord<R>("GamepadRow")
                                         .Field("shape", &R::shape)
                                         .Field("activationDuration", &R::activationDuration, Seconds())
                                         .Field("periodicalDamageInfo", &R::periodicalDamageInfo)
                                         .Field("lifeTime", &R::lifeTime, Seconds())
                                         .Field("turnExtraTime", &R::turnExtraTime, Seconds())
                                         .Build();
  return info;
}

// The tossSpin may have either sign, but groundSpeed and tossSpeed can't be negative, so the
// direction of travel has to come from elsewhere. The liftPosition may be negative.
const JsonRecordInfo& TurtleShellRow::JsonDescription() {
  using R = TurtleShellRow;
  static const JsonRecordInfo info = JsonRecord<R>("TurtleShellRow")
                                         .Field("shape", &R::shape)
                                         .Field("groundSpeed", &R::groundSpeed, Speed())
                                         .Field("liftPosition", &R::liftPosition, Offset())
                                         .Field("lifeTime", &R::lifeTime, Seconds())
                                         .Field("tossSpeed", &R::tossSpeed, Speed())
                                         .Field("tossSpin", &R::tossSpin, Spin())
                                         .Build();
  return info;
}

// Returns true only for a read with no errors at all. The rows are written straight into out and
// nothing here puts back the earlier contents, so callers should use out only after a true result.
// The file argument is just passed to the reader; this function doesn't open it.
bool ReadWeaponKindRows(std::string_view text, std::string_view file, WeaponKindRows& out) {
  int errors = 0;
  // The reader's own result isn't enough: if it returns true but has counted 2 errors, the answer
  // is still false. The call must stand on the left of &&, since that makes it finish before
  // errors is compared.
  return Json::ReadContent(text, out, file, &errors) && errors == 0;
}
