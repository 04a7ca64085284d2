/*
 * Checks a registry that maps enumeration keys to templates, keeps the first template of each key
 * and logs the later ones. Build() fills it from a list, Add() takes single entries, and Get()
 * throws for a missing key where Find() returns null. The two texts given to the constructor are
 * the duplicate error and the start of the missing-key message.
 */
#include "foundation/core/TemplateRegistry.h"

#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Template.h"

namespace {

// The values have a gap, so a key's number can't serve as its position in the list.
enum class Arena : int { Field = 1, Hill = 2, Cave = 4 };
constexpr JsonEnumMember kArenaMembers[] = {{"Field", 1}, {"Hill", 2}, {"Cave", 4}};
// The argument serves only to select the overload by type; its value is ignored. The names in this
// table are what the missing-key message shows for an Arena.
[[maybe_unused]] std::span<const JsonEnumMember> JsonEnumMembers(Arena) { return kArenaMembers; }

// Has no member table, so its message depends on a name function or falls back to the number.
enum class Unnamed : int { A = 0, B = 7 };

// The builder is empty because the tests compare only names and references and don't instantiate
// anything.
engine::TemplateRef Named(const char* name) {
  return engine::MakeTemplate(name, [](engine::GameObject&) {});
}

using ArenaRegistry = TemplateRegistry<Arena>;

// Returns the message so that it can be compared as a whole. The fixed text at the end makes a
// missing throw show up as a mismatch, and an exception of another type passes through and fails
// the test.
template <class Registry, class Key>
std::string ThrownBy(const Registry& registry, Key key) {
  try {
    registry.Get(key);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "(nothing thrown)";
}

TEST(TemplateRegistry, TheFirstTemplateOfAKeyWinsAndEachLaterOneIsLoggedAndSkipped) {
  ArenaRegistry arenas("Duplicate level type", "Missing level with TYPE : ");
  engine::LogCapture log;
  // Four entries with two distinct keys: two are stored and the two extra Field entries give one
  // error each.
  arenas.Build({{Arena::Field, Named("field")},
                {Arena::Hill, Named("hill")},
                {Arena::Field, Named("field 2")},
                {Arena::Field, Named("field 3")}});
  EXPECT_EQ(arenas.size(), 2u);
  EXPECT_EQ(arenas.Get(Arena::Field)->name, "field");
  EXPECT_EQ(arenas.Get(Arena::Hill)->name, "hill");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);  // once per extra template
  for (const engine::LogEntry& e : log.entries()) EXPECT_EQ(e.text, "Duplicate level type");

  log.Clear();
  // The result says whether the template was stored. A refused duplicate leaves the earlier
  // template in place and logs an error, counted from zero after the Clear() above.
  EXPECT_FALSE(arenas.Add(Arena::Hill, Named("hill 2")));
  EXPECT_TRUE(arenas.Add(Arena::Cave, Named("cave")));
  EXPECT_EQ(arenas.Get(Arena::Hill)->name, "hill");
  EXPECT_EQ(arenas.Get(Arena::Cave)->name, "cave");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(TemplateRegistry, AMissingKeyThrowsTheMessageFollowedByTheKeysName) {
  ArenaRegistry arenas("Duplicate object type", "Missing object with TYPE : ");
  arenas.Build({{Arena::Field, Named("field")}});
  // Find() and Contains() are the ways to ask about a key that may be absent without an exception.
  EXPECT_EQ(arenas.Find(Arena::Hill), nullptr);
  EXPECT_FALSE(arenas.Contains(Arena::Hill));
  EXPECT_EQ(ThrownBy(arenas, Arena::Hill), "Missing object with TYPE : Hill");

  // An enumeration without member names: the name function given, else the key's number.
  TemplateRegistry<Unnamed> byFunction("Duplicate weapon type", "Missing weapon with TYPE : ", [](Unnamed k) {
    return std::string(k == Unnamed::B ? "B" : "A");
  });
  EXPECT_EQ(ThrownBy(byFunction, Unnamed::B), "Missing weapon with TYPE : B");
  TemplateRegistry<Unnamed> byNumber("Duplicate", "Missing : ");
  // Neither names nor a function are given, so B appears as its value, 7.
  EXPECT_EQ(ThrownBy(byNumber, Unnamed::B), "Missing : 7");
}

TEST(TemplateRegistry, ARegistryIsBuiltOnceUnlessItsListHadDuplicates) {
  ArenaRegistry arenas("Duplicate level type", "Missing level with TYPE : ");
  const std::vector<ArenaRegistry::Entry> clean = {{Arena::Field, Named("field")},
                                                   {Arena::Hill, Named("hill")}};
  arenas.Build(clean);
  // Kept as a reference to compare identity, which a rebuilt registry holding a new template would
  // fail.
  const engine::TemplateRef first = arenas.Get(Arena::Field);
  const std::vector<ArenaRegistry::Entry> other = {{Arena::Field, Named("other")},
                                                   {Arena::Cave, Named("cave")}};
  arenas.Build(other);  // already holds as many templates as a list of two: kept
  EXPECT_EQ(arenas.Get(Arena::Field), first);
  EXPECT_FALSE(arenas.Contains(Arena::Cave));

  // A list with a duplicate never reaches its own length: each build starts again from empty and
  // reports the duplicate again, with the same first-wins result.
  ArenaRegistry twice("Duplicate level type", "Missing level with TYPE : ");
  // Two entries but one key: the size stays at 1, which differs from 2, so the second Build() runs
  // again. One error per run makes the two counted below.
  const std::vector<ArenaRegistry::Entry> withDuplicate = {{Arena::Field, Named("field")},
                                                           {Arena::Field, Named("field 2")}};
  engine::LogCapture log;
  twice.Build(withDuplicate);
  twice.Build(withDuplicate);
  EXPECT_EQ(twice.size(), 1u);
  EXPECT_EQ(twice.Get(Arena::Field)->name, "field");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);

  twice.Clear();
  EXPECT_EQ(twice.size(), 0u);
}

}  // namespace
