// Stable, readable names for the cases of parameterised tests, so test names say what a case is
// and are the same on every run.
//
//   INSTANTIATE_TEST_SUITE_P(Cases, TwoBoneIk, ::testing::Values(...), testing_support::NameFromWhat());
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace testing_support {

// A description as a test name: its words joined, each starting upper case ("bend positive" ->
// "BendPositive"); anything but letters and digits separates words.
inline std::string CaseName(std::string_view text) {
  std::string name;
  bool wordStart = true;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (!std::isalnum(c)) {
      wordStart = true;
      continue;
    }
    name += wordStart ? static_cast<char>(std::toupper(c)) : ch;
    wordStart = false;
  }
  return name.empty() ? "Case" : name;
}

// Names each case after its `what` text.
struct NameFromWhat {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return CaseName(info.param.what);
  }
};

}  // namespace testing_support
