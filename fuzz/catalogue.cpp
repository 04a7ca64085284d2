// The shop catalogue reader: any text loads (or is refused) without fault, and the shop's views of
// what it loaded can be built.
#include "FuzzSupport.h"
#include "profile/ShopManager.h"

namespace {
ShopManager* shop = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  shop = fuzz::StartComponent<ShopManager>("ShopManager");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!shop->LoadCatalogue(fuzz::Text(data, size))) return 0;
  shop->AvailableCharacters();
  shop->AvailablePacks();
  shop->UnlockedCharacters();
  shop->AvailableWeapons();
  return 0;
}
