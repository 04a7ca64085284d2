// The settings asset reader: any text parses (or is refused) without fault, and every field reads
// as every type without fault.
#include "FuzzSupport.h"
#include "foundation/data/SettingsFields.h"

FUZZ_QUIET_INIT

namespace {

// The names the dictionary offers; a field reads as each type in turn.
constexpr const char* kNames[] = {"a", "b", "list", "object", "$type"};

void ReadAll(const SettingsFields& fields, int depth) {
  for (const char* name : kNames) {
    bool b;
    int i;
    float f;
    double d;
    std::string s;
    std::vector<int> is;
    std::vector<float> fs;
    std::vector<std::string> ss;
    fields.Read(name, b);
    fields.Read(name, i);
    fields.Read(name, f);
    fields.Read(name, d);
    fields.Read(name, s);
    fields.Read(name, is);
    fields.Read(name, fs);
    fields.Read(name, ss);
    if (depth > 3) continue;
    if (std::optional<SettingsFields> inner = fields.Object(name)) ReadAll(*inner, depth + 1);
    for (const SettingsFields& each : fields.Objects(name)) ReadAll(each, depth + 1);
  }
  fields.TypeTag();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (std::optional<SettingsFields> fields = SettingsFields::Parse(fuzz::Text(data, size), "fuzz"))
    ReadAll(*fields, 0);
  return 0;
}
