#include "app/Options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

ParsedOptions Parse(std::vector<std::string_view> args) { return ParseOptions(args); }

TEST(OptionsTest, GoodArgumentsGiveTheirOptions) {
  ParsedOptions none = Parse({});
  EXPECT_EQ(none.action, ParsedOptions::Action::Run);
  EXPECT_FALSE(none.options.headless);
  EXPECT_EQ(none.options.frames, -1);
  EXPECT_TRUE(none.options.snapshot.empty());

  ParsedOptions all = Parse({"--headless", "--frames", "2147483647", "--snapshot", "out.png"});
  EXPECT_EQ(all.action, ParsedOptions::Action::Run);
  EXPECT_TRUE(all.options.headless);
  EXPECT_EQ(all.options.frames, 2147483647);
  EXPECT_EQ(all.options.snapshot, "out.png");
  EXPECT_EQ(Parse({"--frames", "0"}).options.frames, 0);
  EXPECT_EQ(Parse({"--frames", "100", "--help"}).action, ParsedOptions::Action::Help);
  EXPECT_EQ(Parse({"-h"}).action, ParsedOptions::Action::Help);
}

TEST(OptionsTest, BadArgumentsFailWithAMessage) {
  struct Case {
    std::vector<std::string_view> args;
    const char* message;
  };
  const Case cases[] = {
      {{"--frames", "abc"}, "--frames takes a whole number"},
      {{"--frames", "99999999999"}, "--frames takes a whole number"},
      {{"--frames", "-1"}, "--frames takes a whole number"},
      {{"--frames", "12x"}, "--frames takes a whole number"},
      {{"--frames", " 12"}, "--frames takes a whole number"},
      {{"--frames", "+12"}, "--frames takes a whole number"},
      {{"--frames", ""}, "--frames takes a whole number"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "1", "--frames", "2"}, "given twice"},
      {{"--snapshot", ""}, "--snapshot needs a file name"},
      {{"--snapshot"}, "--snapshot needs a value"},
      {{"--snapshot", "a.png", "--snapshot", "b.png"}, "given twice"},
      {{"--headless", "--fast"}, "unknown argument: --fast"},
      {{"frames"}, "unknown argument: frames"},
  };
  for (const Case& c : cases) {
    const ParsedOptions parsed = Parse(c.args);
    EXPECT_EQ(parsed.action, ParsedOptions::Action::Fail) << c.message;
    EXPECT_NE(parsed.message.find(c.message), std::string::npos) << parsed.message;
  }
}

}  // namespace
