// The cloud save's MS-NRBF reader: bounded, and whatever it accepts writes out and reads back the same.
#include "engine/platform/Nrbf.h"
#include "FuzzSupport.h"

FUZZ_QUIET_INIT

using namespace engine::nrbf;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<Root> root = Read({data, size});
  if (!root) return 0;
  // Written streams number their objects afresh and spell references out, so they are compared
  // with their own rewriting.
  std::optional<std::vector<uint8_t>> written;
  if (const auto* text = std::get_if<std::string>(&*root)) {
    written = WriteString(*text);
    if (!written) fuzz::Broken("an accepted string does not write");
    const std::optional<std::string> back = ReadString(*written);
    if (!back || *back != *text) fuzz::Broken("a string changed on its round trip");
  } else {
    const ClassRecord& record = std::get<ClassRecord>(*root);
    written = WriteClass(record);
    if (!written) return 0;  // strings shared by reference may add up past the writer's bound
    const std::optional<ClassRecord> back = ReadClass(*written);
    if (!back) fuzz::Broken("a written class record does not read back");
    const std::optional<std::vector<uint8_t>> again = WriteClass(*back);
    if (!again || *again != *written) fuzz::Broken("a class record changed on its round trip");
    if (back->members.size() != record.members.size() || back->className != record.className)
      fuzz::Broken("a class record lost members");
  }
  return 0;
}
