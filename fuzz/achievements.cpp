// The achievement table reader: any text loads (or is refused) without fault, and reports against
// the table it loaded run without fault.
#include "FuzzSupport.h"
#include "profile/MicroachievementsManager.h"

namespace {
MicroachievementsManager* achievements = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  achievements = fuzz::StartComponent<MicroachievementsManager>("Microachievements");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!achievements->LoadTable(fuzz::Text(data, size))) return 0;
  for (const MicroachievementInfo& info : std::vector<MicroachievementInfo>(achievements->achievements))
    achievements->InfoByType(info.type);
  return 0;
}
