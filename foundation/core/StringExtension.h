// Short display forms of numbers inside texts.
#pragma once

#include <string>
#include <string_view>

class StringExtension {
 public:
  // Every run of more than three digits shortened: 1500 -> 1.5k, 12345 -> 12.3k, 1234567 -> 1.2M;
  // the other characters stay.
  static std::string GetShortNumberForm(std::string_view s);
};
