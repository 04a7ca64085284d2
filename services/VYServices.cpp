/*
 * Opens the company pages by two routes: static calls hand an address from the settings to the
 * platform's opener and return its answer, while a CompanyInfoManager that has woken goes through
 * the native libraries.
 */
#include "services/VYServices.h"

#include "engine/core/GameObject.h"
#include "engine/platform/NativeLibraries.h"
#include "engine/platform/UrlOpener.h"
#include "services/KeepAcrossScenes.h"
#include "services/ServicesSettings.h"

bool VYServices::ShowCustomerSupportWebView() {
  return engine::UrlOpener::Current().Open(ServicesSettings::Instance()->customerSupportUrl);
}

bool VYServices::ShowMoreGamesWebView() {
  return engine::UrlOpener::Current().Open(ServicesSettings::Instance()->moreGamesUrl);
}

bool VYServices::ShowTermsPopupWebView() {
  // The terms share the corporate information address.
  return engine::UrlOpener::Current().Open(ServicesSettings::Instance()->corporateInfoUrl);
}

void CApiCompanyInfoImplementation::Initialize() {
  engine::NativeLibraries::vyprime().vy_connection_load_helper();
}
void CApiCompanyInfoImplementation::DisplayCustomerSupportPage() {
  engine::NativeLibraries::vyservices().vy_displayCustomerSupportPage();
}
void CApiCompanyInfoImplementation::DisplayMoreGamesPage() {
  engine::NativeLibraries::vyservices().vy_displayMoreGamesPage();
}
void CApiCompanyInfoImplementation::DisplayCorporateInfo() {
  engine::NativeLibraries::vyservices().vy_displayCorporateInfo();
}

void CompanyInfoManager::Awake() {
  instance_ = this;
  KeepAcrossScenes(gameObject());
  implementation.Initialize();
}

void CompanyInfoManager::OnDestroy() {
  // The pointer is a plain one and would dangle after destruction; the check spares a manager that
  // registered later.
  if (instance_ == this) instance_ = nullptr;
}
