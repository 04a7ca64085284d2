/*
 * Parses one JSON text into a tree and hands out views onto the objects inside it. Parse is the
 * public way in; Object and Objects make further views, each sharing ownership of the whole tree
 * and pointing at its own node, so a nested view stays usable after its parent is gone. The Read
 * overloads all go through ReadAs, which passes the asset name and path along so that a rejected
 * value can be located. A nested value of the wrong kind is logged and yields no view.
 */
#include "foundation/data/SettingsFields.h"

#include "engine/core/Log.h"
#include "foundation/data/Json.h"

// The node must lie inside the tree that root owns, because node_ is a raw pointer and root_ is
// what keeps it valid.
SettingsFields::SettingsFields(std::shared_ptr<const JsonNode> root, const JsonNode* node,
                               std::string assetName, std::string path)
    : root_(std::move(root)), node_(node), assetName_(std::move(assetName)), path_(std::move(path)) {}

std::optional<SettingsFields> SettingsFields::Parse(std::string_view text, std::string assetName) {
  std::optional<JsonNode> document = JSONParser::Parse(text);
  if (!document) {
    engine::Log::Error("Settings asset ", assetName, " is not valid JSON");
    return std::nullopt;
  }
  if (document->kind != JsonNode::Kind::Object) {
    engine::Log::Error("Settings asset ", assetName, " is not a JSON object");
    return std::nullopt;
  }
  // The tree moves to the heap before any address is taken, so views can be copied and moved while
  // their node pointers stay good.
  auto root = std::make_shared<const JsonNode>(std::move(*document));
  // Taken before the call below, since arguments are evaluated in no fixed order and root could
  // already be moved from there.
  const JsonNode* top = root.get();
  return SettingsFields(std::move(root), top, std::move(assetName), {});
}

bool SettingsFields::Has(std::string_view name) const { return node_->Find(name) != nullptr; }

// A "$type" that is not a string gives the same empty result as a missing one, and nothing is
// logged here.
std::string SettingsFields::TypeTag() const {
  const JsonNode* v = node_->Find("$type");
  return v != nullptr && v->kind == JsonNode::Kind::String ? v->text : std::string();
}

// False means either missing or rejected; Has tells the two apart. The template is defined in this
// source file, so a new field type needs its own Read overload below.
template <class T>
bool SettingsFields::ReadAs(std::string_view name, T& out) const {
  const JsonNode* v = node_->Find(name);
  if (v == nullptr) return false;
  JsonReadContext ctx = JsonReadContext::Content(assetName_, path_);
  JsonReadContext::Place place = ctx.Member(name);
  return JsonReadField(*v, out, ctx) == JsonRead::Set;
}

void SettingsFields::Report(const JsonNode& value, std::string_view member, std::string_view problem) const {
  JsonReadContext ctx = JsonReadContext::Content(assetName_, path_);
  JsonReadContext::Place place = ctx.Member(member);
  ctx.Reject(value, problem);
}

bool SettingsFields::Read(std::string_view name, bool& out) const { return ReadAs(name, out); }
bool SettingsFields::Read(std::string_view name, int& out) const { return ReadAs(name, out); }
bool SettingsFields::Read(std::string_view name, float& out) const { return ReadAs(name, out); }
bool SettingsFields::Read(std::string_view name, double& out) const { return ReadAs(name, out); }
bool SettingsFields::Read(std::string_view name, std::string& out) const { return ReadAs(name, out); }
bool SettingsFields::Read(std::string_view name, std::vector<int>& out) const { return ReadAs(name, out); }
bool SettingsFields::Read(std::string_view name, std::vector<float>& out) const { return ReadAs(name, out); }
bool SettingsFields::Read(std::string_view name, std::vector<std::string>& out) const {
  return ReadAs(name, out);
}

std::optional<SettingsFields> SettingsFields::Object(std::string_view name) const {
  const JsonNode* v = node_->Find(name);
  if (v == nullptr) return std::nullopt;
  if (v->kind != JsonNode::Kind::Object) {
    Report(*v, name, "is not a record");
    return std::nullopt;
  }
  // At the top "borders" stays "borders"; from a view at "borders[2]", "pairValue" becomes
  // "borders[2].pairValue".
  std::string path = path_.empty() ? std::string(name) : path_ + "." + std::string(name);
  return SettingsFields(root_, v, assetName_, std::move(path));
}

// The result can be shorter than the list, as elements that are not objects are logged and
// skipped. With a number in the middle of three elements, two views come back, with paths ending
// in [0] and [2], so a position in the result need not be the index in the asset.
std::vector<SettingsFields> SettingsFields::Objects(std::string_view name) const {
  std::vector<SettingsFields> out;
  const JsonNode* v = node_->Find(name);
  if (v == nullptr) return out;
  if (v->kind != JsonNode::Kind::Array) {
    Report(*v, name, "is not a list of records");
    return out;
  }
  const std::string list = path_.empty() ? std::string(name) : path_ + "." + std::string(name);
  for (size_t i = 0; i < v->items.size(); ++i) {
    const JsonNode& element = v->items[i];
    std::string path = list + "[" + std::to_string(i) + "]";
    if (element.kind != JsonNode::Kind::Object) {
      // Starts from the list's path without the index, because Element receives the index
      // separately.
      JsonReadContext ctx = JsonReadContext::Content(assetName_, list);
      JsonReadContext::Place place = ctx.Element(i);
      ctx.Reject(element, "is not a record");
      continue;
    }
    out.push_back(SettingsFields(root_, &element, assetName_, std::move(path)));
  }
  return out;
}
