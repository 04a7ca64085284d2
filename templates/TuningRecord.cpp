/*
 * Compares a JSON object with a record's field list in both directions, then rejects every
 * declared field it lacks and every member it has beyond them. Both checks follow the chain of
 * base records, and a fault never ends the pass, so one read reports them all.
 */
#include "templates/TuningRecord.h"

namespace tuning_detail {

namespace {
bool Names(const JsonRecordInfo& info, std::string_view name) {
  for (const JsonRecordInfo* r = &info; r != nullptr; r = r->base)
    for (const JsonFieldInfo& f : r->fields)
      if (f.options.jsonMember && f.name == name) return true;
  return false;
}
}  // namespace

void CheckMembers(const JsonRecordInfo& info, const JsonNode& node, JsonReadContext& ctx,
                  std::string_view unknown) {
  for (const JsonRecordInfo* r = &info; r != nullptr; r = r->base) {
    for (const JsonFieldInfo& f : r->fields) {
      if (!f.options.jsonMember || node.Find(f.name) != nullptr) continue;
      JsonReadContext::Place place = ctx.Member(f.name);
      ctx.Reject(node, "is missing from its record");
    }
  }
  for (size_t i = 0; i < node.MemberCount(); ++i) {
    // A key that is not a string is never looked up and counts as unknown.
    const JsonNode& key = node.Key(i);
    if (key.kind == JsonNode::Kind::String && Names(info, key.text)) continue;
    JsonReadContext::Place place = ctx.Member(key.text);
    ctx.Reject(node.Value(i), unknown);
  }
}

}  // namespace tuning_detail
