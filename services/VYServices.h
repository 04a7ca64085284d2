// The publisher's company pages and the game's facade over the services library: the customer
// support, more-games and terms pages open through the platform's URL opener at the addresses
// the services settings give; the menu's rate request does nothing on this platform.
#pragma once

#include <string>

#include "engine/core/Component.h"

class VYServices {
 public:
  static bool ShowCustomerSupportWebView();
  static bool ShowMoreGamesWebView();
  static bool ShowTermsPopupWebView();
  static void ShowRatePopup() {}
  static bool CanShowRatePopup() { return true; }
};

class CompanyInfoImplementation {
 public:
  virtual ~CompanyInfoImplementation() = default;
  virtual void Initialize() = 0;
  virtual void DisplayCustomerSupportPage() = 0;
  virtual void DisplayMoreGamesPage() = 0;
  virtual void DisplayCorporateInfo() = 0;
};

// Over the library's entry points.
class CApiCompanyInfoImplementation : public CompanyInfoImplementation {
 public:
  void Initialize() override;
  void DisplayCustomerSupportPage() override;
  void DisplayMoreGamesPage() override;
  void DisplayCorporateInfo() override;
};

class NullCompanyInfoImplementation : public CompanyInfoImplementation {
 public:
  void Initialize() override {}
  void DisplayCustomerSupportPage() override {}
  void DisplayMoreGamesPage() override {}
  void DisplayCorporateInfo() override {}
};

class CompanyInfoManager : public engine::Behaviour {
 public:
  static constexpr bool LOGS_ARE_ENABLED = false;
  static CompanyInfoManager* InstanceIfExist() { return instance_; }

  void Awake() override;
  void OnDestroy() override;

  void DisplayCustomerSupportPage() { implementation.DisplayCustomerSupportPage(); }
  void DisplayMoreGamesPage() { implementation.DisplayMoreGamesPage(); }
  void DisplayCorporateInfo() { implementation.DisplayCorporateInfo(); }

 private:
  static inline CompanyInfoManager* instance_ = nullptr;
  CApiCompanyInfoImplementation implementation;
};
