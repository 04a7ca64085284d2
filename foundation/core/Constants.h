// Shared constant values: preference keys, folder names, text colour codes ("^C" and eight hex
// digits, RGBA) and localisation tags.
#pragma once

#include <string_view>

// Only a set of scopes for compile-time constants; no instance is needed. The string views point
// at literals, so they stay valid for the whole run.
class Constants {
 public:
  class ContantNumbers {
   public:
    // Euler's number to five decimals.
    static constexpr float EXPONENT = 2.71828f;
  };
  class Prefs {
   public:
    // Values are stored under these exact strings, so changing one leaves what was saved under the
    // old key unread.
    static constexpr std::string_view INTRO_SCENE_PLAYED = "IntroScenePlayed";
    static constexpr std::string_view INTRO_SCENE_WAS_PLAYED_NOW = "IntroSceneWasPlayedNow";
  };
  class Audio {
   public:
    static constexpr std::string_view AMBIENT_SOUNDS_FOLDER_NAME = "Ambient";
    static constexpr std::string_view HERO_SPEECH_FOLDER_NAME = "HeroSpeech";
  };
  class TextColorTags {
   public:
    // Example: GREEN's 64B804FF is red 100, green 184, blue 4, alpha 255.
    static constexpr std::string_view GRAY = "^C666666FF";
    static constexpr std::string_view GREEN = "^C64B804FF";
    static constexpr std::string_view BLUE = "^C0EB0EAFF";
    static constexpr std::string_view YELLOW = "^CFFFF00FF";
    static constexpr std::string_view LIGHT_GRAY = "^CBBBBBBFF";
    // Darker than GREEN despite the name (green 154 against 184), and with alpha AA, 170 of 255,
    // about two thirds opaque.
    static constexpr std::string_view LIGHT_GREEN = "^C439A04AA";
    // The RGB of GRAY with the lower alpha AA.
    static constexpr std::string_view LIGHT_GRAY_SECOND_VERSION = "^C666666AA";
    // The RGB of BLUE with the lower alpha AA.
    static constexpr std::string_view LIGHT_BLUE_SECOND_VERSION = "^C0EB0EAAA";
    static constexpr std::string_view PERKS_DESK_GRAY = "^C5778A6FF";
    static constexpr std::string_view WHITE = "^CFFFFFFFF";
  };
  class LocalizationTags {
   public:
    // The percent signs belong to each tag, so a search must use the whole string.
    static constexpr std::string_view LINE = "%tag_line%";
    static constexpr std::string_view COMMA = "%tag_comma%";
    static constexpr std::string_view USER = "%tag_user%";
    static constexpr std::string_view TARGET = "%tag_target%";
    static constexpr std::string_view TYPE = "%tag_type%";
    static constexpr std::string_view KEY = "%tag_key%";
    static constexpr std::string_view NUMBER = "%tag_number%";
    static constexpr std::string_view START_COLOR = "%tag_start_color%";
    static constexpr std::string_view END_COLOR = "%tag_end_color%";
  };
};
