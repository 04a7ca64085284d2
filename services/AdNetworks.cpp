/*
 * Loads ad network settings, turns the networks' text answers into yes or no events, and masks
 * keys for display.
 */
#include "services/AdNetworks.h"

#include "foundation/data/Json.h"

void ZuAdmobSettings::ReadFields(const SettingsFields& f) {
  f.Read("appKey", appKey);
  f.Read("unitID", unitID);
  int type = static_cast<int>(typeBanner);
  // Only 0 to 5 name a BannerPosition; another number leaves the current value.
  if (f.Read("typeBanner", type) && type >= 0 && type <= 5) typeBanner = static_cast<BannerPosition>(type);
  f.Read("linkFramework", linkFramework);
}

void ZuSupersonicSettings::ReadFields(const SettingsFields& f) {
  f.Read("appKey", appKey);
  f.Read("checkValidate", checkValidate);
}

void ZuTapjoySettings::ReadFields(const SettingsFields& f) {
  f.Read("appKey", appKey);
  f.Read("enableDebug", enableDebug);
  f.Read("linkFramework", linkFramework);
}

namespace {
// Text that does not parse as an integer counts as no.
bool NonZero(std::string_view text) {
  int value = 0;
  return Json::Deserialize(text, value) && value != 0;
}
}  // namespace

void ZuTapdaqManager::TapdaqShowInterstitial(std::string_view text) {
  OnTapdaqInterstitialShow.Invoke(NonZero(text));
}
void ZuTapdaqManager::TapdaqFinishInterstitial(std::string_view text) {
  OnTapdaqInterstitialFinish.Invoke(NonZero(text));
}

std::string MaskedKey(std::string_view key) {
  if (key.empty()) return {};
  constexpr size_t kShown = 4;
  // Up to eight characters are starred entirely, since four shown would be half the key or more; a
  // key of ten gives six stars and four characters.
  if (key.size() <= kShown * 2) return std::string(key.size(), '*');
  return std::string(key.size() - kShown, '*') + std::string(key.substr(key.size() - kShown));
}
