/*
 * Checks how settings objects are found, read from JSON, defaulted and cached, one object per
 * settings type. A test writes a file named after the type into the resources folder, and the
 * first Instance() or DoesInstanceExist() call loads it. Later calls return the cached object, so
 * a file must be written before its type is first used or before the caches are dropped. Without a
 * usable file Instance() makes an object with the defaults and logs a warning.
 */
#include "foundation/core/ScriptableSingleton.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// Settings classes of their own per test, so no test meets an asset another one cached.
template <int N>
class TestSettings : public ScriptableSingleton<TestSettings<N>> {
 public:
  // These initial values are also the expected results wherever a file is missing, broken or
  // silent about a field.
  float speed = 1.5f;
  int count = 3;
  bool enabled = false;
  std::string label = "default";
  std::vector<int> steps = {1, 2};
  // Tells the two origins apart: 1 for an object made from defaults, 0 for one loaded from a file.
  int created = 0;

  // Read() leaves a field as it is when its value is absent or of the wrong type, so the initial
  // values above act as the defaults.
  void ReadFields(const SettingsFields& f) override {
    f.Read("speed", speed);
    f.Read("count", count);
    f.Read("enabled", enabled);
    f.Read("label", label);
    f.Read("steps", steps);
  }
  void OnCreate() override { ++created; }
};

// The world forgets every cached asset, so each run of a test starts without it.
class ScriptableSingletonTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    root_ = world.folder() / "content";
    // The folder has to exist before Write() is used, because an output stream does not create
    // directories.
    fs::create_directories(root_ / "resources");
    engine::Resources::SetContentRoot(root_);
  }
  // Opening the stream truncates the file, so a second Write() replaces the content. The temporary
  // stream is closed at the end of the statement, so the text is complete before anything loads
  // it.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(root_ / "resources" / (name + ".json")) << text;
  }
  fs::path root_;
};

TEST_F(ScriptableSingletonTest, MissingAssetFallsBackToDefaultsWithOneWarning) {
  using S = TestSettings<1>;
  engine::LogCapture log;
  S* first = S::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning, "No instance of TestSettings<1> found, using default values"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_FLOAT_EQ(first->speed, 1.5f);
  EXPECT_EQ(first->label, "default");
  EXPECT_EQ(first->created, 1);

  // The default object is cached like a loaded one: the same pointer comes back,
  // DoesInstanceExist() now reports true, and neither the warning nor OnCreate() is repeated.
  EXPECT_EQ(S::Instance(), first);
  EXPECT_TRUE(S::DoesInstanceExist());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_EQ(first->created, 1);
}

TEST_F(ScriptableSingletonTest, DoesInstanceExistOnlyLoads) {
  using S = TestSettings<2>;
  engine::LogCapture log;
  // A failed lookup makes no default object, hence no warning either.
  EXPECT_FALSE(S::DoesInstanceExist());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(ScriptableSingletonTest, PackagedAssetIsLoadedByTypeName) {
  using S = TestSettings<3>;
  // The template argument is part of the name, which gives each TestSettings<N> a file of its own.
  EXPECT_EQ(S::FileName(), "TestSettings<3>");
  EXPECT_EQ(S::ResourcePath(), S::FileName());
  Write(S::FileName(),
        R"({"speed": 4.25, "count": 7, "enabled": true, "label": "tuned", "steps": [5, 6, 7]})");
  engine::LogCapture log;
  EXPECT_TRUE(S::DoesInstanceExist());
  S* s = S::Instance();
  EXPECT_FLOAT_EQ(s->speed, 4.25f);
  EXPECT_EQ(s->count, 7);
  EXPECT_TRUE(s->enabled);
  EXPECT_EQ(s->label, "tuned");
  EXPECT_EQ(s->steps, (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(s->created, 0);  // OnCreate is for default instances only
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

struct BadAsset {
  const char* text;
  const char* error;
};

TEST_F(ScriptableSingletonTest, BrokenAssetsAreReportedAndGiveDefaults) {
  // A cut-off object, a list at the top level, and a $type naming another class. The last is valid
  // JSON, yet its speed of 9 must not be taken.
  const BadAsset cases[] = {
      {R"({"speed": 4)", "is not valid JSON"},
      {R"([1, 2])", "is not a JSON object"},
      {R"({"$type": "OtherSettings", "speed": 9})", "holds a OtherSettings"},
  };
  // One settings type per case.
  auto check = [&](auto* tag, const BadAsset& c) {
    using S = std::remove_pointer_t<decltype(tag)>;
    // The tag is a null pointer that only carries the settings type into the generic lambda and is
    // not dereferenced. The file is written before Instance() because a type is looked up once and
    // then cached.
    Write(S::FileName(), c.text);
    engine::LogCapture log;
    S* s = S::Instance();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error)) << c.text;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "found, using default values")) << c.text;
    EXPECT_FLOAT_EQ(s->speed, 1.5f) << c.text;
    EXPECT_EQ(s->created, 1) << c.text;
  };
  check(static_cast<TestSettings<10>*>(nullptr), cases[0]);
  check(static_cast<TestSettings<11>*>(nullptr), cases[1]);
  check(static_cast<TestSettings<12>*>(nullptr), cases[2]);
}

TEST_F(ScriptableSingletonTest, AFieldOfTheWrongTypeKeepsItsDefault) {
  using S = TestSettings<4>;
  // 3000000000 is above 2147483647, the greatest 32-bit integer. The two bad fields must not stop
  // label from being read.
  Write(S::FileName(), R"({"$type": "TestSettings<4>", "speed": "fast", "count": 3000000000, "label": "x"})");
  engine::LogCapture log;
  S* s = S::Instance();
  EXPECT_FLOAT_EQ(s->speed, 1.5f);
  EXPECT_EQ(s->count, 3);
  EXPECT_EQ(s->label, "x");
  // Each error names the asset's file, the field and the value.
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error,
                   "TestSettings<4>.json: field 'speed' is not a number: \"fast\"; the default is kept"));
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error,
                   "TestSettings<4>.json: field 'count' is out of range for a 32-bit integer: 3000000000"));
  // The asset itself was found, so the object counts as loaded and no fallback warning appears.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(ScriptableSingletonTest, DroppingEveryCacheLoadsEachAssetAgainOnItsNextUse) {
  using Loaded = TestSettings<20>;
  using Made = TestSettings<21>;
  Write(Loaded::FileName(), R"({"label": "first"})");
  engine::LogCapture log;
  Loaded::Instance()->speed = 9;  // changes that live only in the cached objects
  Made::Instance()->count = 9;
  // The cached object does not notice the new text; it is read only after the drop below.
  Write(Loaded::FileName(), R"({"label": "second"})");

  DropAllCachedSettings();
  EXPECT_EQ(Loaded::Instance()->label, "second");
  EXPECT_FLOAT_EQ(Loaded::Instance()->speed, 1.5f);
  EXPECT_EQ(Made::Instance()->count, 3);
  EXPECT_EQ(Made::Instance()->created, 1);  // made again with the defaults
  // Both come from Made, once before and once after the drop. Loaded has a file each time.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

}  // namespace
