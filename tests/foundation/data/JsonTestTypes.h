// Records shared by the JSON, serialization and fuzz tests.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "foundation/data/Json.h"

// The values skip 2, so Pear is 3 while its place in the member table is 2. A mix-up of value and
// position therefore shows in the tests.
enum class Fruit : int { None = 0, Apple = 1, Pear = 3 };
// Keep this in step with the enum: enum names in JSON are looked up here with exact case.
inline constexpr JsonEnumMember kFruitMembers[] = {{"None", 0}, {"Apple", 1}, {"Pear", 3}};
// The argument's value is not used; its type picks the overload. The span points at a constant
// with static storage, so it stays valid after the call.
inline std::span<const JsonEnumMember> JsonEnumMembers(Fruit) { return kFruitMembers; }

struct Sample {
  int a = 0;
  std::optional<std::string> b;
  std::optional<std::string> c;
  static const JsonRecordInfo& JsonDescription() {
    // Built on the first call and kept for the rest of the run. The tests compare exact text, so
    // changing the order of the Field calls here would break expected strings.
    static const JsonRecordInfo info = JsonRecord<Sample>("Sample")
                                           .Field("a", &Sample::a)
                                           .Field("b", &Sample::b)
                                           .Field("c", &Sample::c)
                                           .Build();
    return info;
  }
};

struct BaseRecord {
  int x = 0;
  static const JsonRecordInfo& JsonDescription() {
    static const JsonRecordInfo info =
        JsonRecord<BaseRecord>("BaseRecord").Field("x", &BaseRecord::x).Build();
    return info;
  }
};

struct DerivedRecord : BaseRecord {
  int y = 0;
  static const JsonRecordInfo& JsonDescription() {
    // Base brings in the inherited x, which is written after y: {"y":2,"x":1}.
    static const JsonRecordInfo info =
        JsonRecord<DerivedRecord>("DerivedRecord").Field("y", &DerivedRecord::y).Base<BaseRecord>().Build();
    return info;
  }
};

// Gathers the different field shapes in one record: a nested record, lists, dictionaries with
// integer and text keys, an enum, an optional, a date and a vector. A new member also needs a
// Field line below, or it is neither written nor read.
struct Nested {
  Sample sample;
  std::vector<int> list;
  std::map<int, std::string> dict;
  std::map<std::string, float> scores;
  Fruit fruit = Fruit::None;
  std::optional<std::vector<DerivedRecord>> children;
  engine::DateTime when;
  engine::Vector2 pos;
  double precise = 0;
  bool flag = false;
  std::string s;
  static const JsonRecordInfo& JsonDescription() {
    static const JsonRecordInfo info = JsonRecord<Nested>("Nested")
                                           .Field("sample", &Nested::sample)
                                           .Field("list", &Nested::list)
                                           .Field("dict", &Nested::dict)
                                           .Field("scores", &Nested::scores)
                                           .Field("fruit", &Nested::fruit)
                                           .Field("children", &Nested::children)
                                           .Field("when", &Nested::when)
                                           .Field("pos", &Nested::pos)
                                           .Field("precise", &Nested::precise)
                                           .Field("flag", &Nested::flag)
                                           .Field("s", &Nested::s)
                                           .Build();
    return info;
  }
};
