// The typed JSON reader: whatever it accepts must write out and read back to the same text.
#include "FuzzSupport.h"
#include "JsonTestTypes.h"
#include "foundation/data/Json.h"

FUZZ_QUIET_INIT

namespace {

// Reads `text` as a T; when accepted, its writing must be fixed after `passes` round trips.
template <class T>
void CheckRoundTrip(std::string_view text, int passes, const char* kind) {
  T value;
  if (!Json::Deserialize(text, value)) return;
  std::string written = Json::Serialize(value);
  for (int pass = 0; pass < passes; ++pass) {
    T again;
    if (!Json::Deserialize(written, again)) fuzz::Broken(kind, written);
    std::string rewritten = Json::Serialize(again);
    if (pass + 1 == passes && rewritten != written) fuzz::Broken(kind, written);
    written = std::move(rewritten);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  CheckRoundTrip<Nested>(text, 1, "a typed record changed on its round trip");
  // Without a type a float written with no full stop ("1E-07") reads back as an integer, which is
  // the untyped number rule: the text is fixed from its second writing on.
  CheckRoundTrip<JsonValue>(text, 2, "an untyped value changed on its second round trip");
  return 0;
}
