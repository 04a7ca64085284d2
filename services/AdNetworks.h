// Thin wrappers of single ad networks and their settings assets. None of the networks exists on
// this platform: their calls perform nothing; the settings are read only by the SDK test panels.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "foundation/core/SceneSingleton.h"
#include "foundation/core/ScriptableSingleton.h"

class ZuAdmobSettings : public ScriptableSingleton<ZuAdmobSettings> {
 public:
  enum class BannerPosition : int {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5
  };
  std::string appKey;
  std::string unitID;
  BannerPosition typeBanner = BannerPosition::Bottom;
  bool linkFramework = false;

  static const std::string& AppKey() { return Instance()->appKey; }
  static const std::string& UnitID() { return Instance()->unitID; }
  static BannerPosition Type() { return Instance()->typeBanner; }
  static bool LinkFramework() { return Instance()->linkFramework; }
  void ReadFields(const SettingsFields& f) override;
};

class ZuSupersonicSettings : public ScriptableSingleton<ZuSupersonicSettings> {
 public:
  std::string appKey;
  bool checkValidate = false;

  static const std::string& AppKey() { return Instance()->appKey; }
  static bool ValidateIntegration() { return Instance()->checkValidate; }
  void ReadFields(const SettingsFields& f) override;
};

class ZuTapjoySettings : public ScriptableSingleton<ZuTapjoySettings> {
 public:
  std::string appKey;
  bool enableDebug = false;
  bool linkFramework = false;

  static const std::string& AppKey() { return Instance()->appKey; }
  static bool EnableDebug() { return Instance()->enableDebug; }
  static bool LinkFramework() { return Instance()->linkFramework; }
  void ReadFields(const SettingsFields& f) override;
};

// The banner network.
class ZuAdmobManager {
 public:
  static inline engine::Event<> OnBannerClick;
  static void Initialize() {}
  static void ShowBanner() {}
  static void HideBanner() {}
  static bool IsBannerAvailable() { return true; }
  static void OnBannerCallback() { OnBannerClick.Invoke(); }
};

// The cross-promotion interstitial.
class ZuTapdaqManager : public SceneSingleton<ZuTapdaqManager> {
 public:
  static constexpr std::string_view kAppId = "";
  static constexpr std::string_view kClientKey = "";
  static inline engine::Event<bool> OnTapdaqInterstitialShow;
  static inline engine::Event<bool> OnTapdaqInterstitialFinish;
  void InitTapdaqMediation() {}
  void ShowInterstitial() {}
  // The network's answers: a JSON integer, non-zero for yes.
  void TapdaqShowInterstitial(std::string_view text);
  void TapdaqFinishInterstitial(std::string_view text);
};

// The offerwall.
class ZuTapjoyManager {
 public:
  static void Initialize() {}
  static void LogEvent(std::string_view /*name*/, std::string_view /*category*/, std::string_view /*p1*/,
                       std::string_view /*p2*/) {}
  static void LogEvent(std::string_view /*name*/, std::string_view /*category*/, std::string_view /*p1*/,
                       std::string_view /*p2*/, int /*value*/) {}
};

// Shows an app key on a developer panel without giving it away: the last four characters only.
std::string MaskedKey(std::string_view key);
