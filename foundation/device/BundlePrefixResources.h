// The application's identity: company and application identifiers and the store prefixes made
// from them.
#pragma once

#include <string>
#include <string_view>

// T is the deriving class itself. The static getters reach its overrides through one const T,
// built on the first call to instance(), so T needs a default constructor and must override all
// three pure methods.
template <class T>
class BundlePrefixAbstract {
 public:
  static constexpr std::string_view LEADERBOARD_SUFFIX = "gc.lb.";
  static constexpr std::string_view ACHIEVEMENT_SUFFIX = "gc.ach.";

  virtual ~BundlePrefixAbstract() = default;
  virtual std::string AppID() const = 0;
  virtual std::string CompanyID() const = 0;
  virtual bool isHDVersion() const = 0;

  static const T& instance() {
    static const T made{};
    return made;
  }

  static std::string AppIdentifier() { return instance().CompanyID() + "." + instance().AppID(); }
  static std::string AppName() { return instance().AppID(); }
  static bool IsHDVersion() { return instance().isHDVersion(); }
  // The trailing dot lets the suffixes be appended directly: company "com.a" and app "b" give
  // "com.a.b.", and the leaderboard prefix becomes "com.a.b.gc.lb.".
  static std::string BundleIDPrefix() { return AppIdentifier() + "."; }
  static std::string LeaderboardIDPrefix() { return BundleIDPrefix() + std::string(LEADERBOARD_SUFFIX); }
  static std::string AchievementIDPrefix() { return BundleIDPrefix() + std::string(ACHIEVEMENT_SUFFIX); }
};

class BundlePrefixResources : public BundlePrefixAbstract<BundlePrefixResources> {
 public:
  std::string AppID() const override { return "fletchgard"; }
  std::string CompanyID() const override { return "com.corvanta"; }
  bool isHDVersion() const override { return false; }
};
