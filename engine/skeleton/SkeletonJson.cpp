// Reader of our skeleton JSON format (README.md). Every check failure throws a FormatError with
// a path to the bad value; FromJson logs it and returns null, so bad data never reaches a caller.
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

namespace {

using nlohmann::json;

// A type of its own lets FromJson catch a failed format check separately from the exceptions the
// JSON library throws.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Joins path and reason into one message, such as "bones[2].parent: unknown bone ...". Being
// noreturn, it can end a branch or a function that must return a value.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw FormatError(where + ": " + what);
}

// Hands back the same reference it was given, so a check can be wrapped around a value in the
// middle of an expression. The result lives only as long as the JSON tree it points into.
const json& Object(const json& j, const std::string& where) {
  if (!j.is_object()) Fail(where, "expected an object");
  return j;
}

const json& Array(const json& j, const std::string& where) {
  if (!j.is_array()) Fail(where, "expected an array");
  return j;
}

// A number no larger than any skeleton needs, so it converts to float exactly in range.
float InRangeFloat(const json& value, const std::string& where) {
  // Read as double first, so the limit is tested before narrowing: 1e39 would not fit in a float,
  // but is refused here as a plain range error.
  const double v = value.get<double>();
  if (!std::isfinite(v) || std::fabs(v) > 1e9) Fail(where, "number out of range");
  return static_cast<float>(v);
}

// Only an absent key takes the fallback. A key present with null or a text is an error, so a
// mistyped value is reported instead of quietly becoming the default.
float Number(const json& obj, const char* key, float fallback, const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end()) return fallback;
  if (!it->is_number()) Fail(where + "." + key, "expected a number");
  return InRangeFloat(*it, where + "." + key);
}

int Integer(const json& obj, const char* key, int fallback, const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end()) return fallback;
  // The library keeps 1.0 as a floating-point value, so it is refused here even though it is
  // whole; the file has to say 1.
  if (!it->is_number_integer()) Fail(where + "." + key, "expected an integer");
  // Unsigned values past the signed range would wrap when read as long long.
  if (it->is_number_unsigned() && it->get<unsigned long long>() > INT32_MAX)
    Fail(where + "." + key, "integer out of range");
  const auto v = it->get<long long>();
  // Non-negative values parsed from text are unsigned and were bounded above, so this mainly stops
  // negatives below the int range, such as -3000000000, before the cast.
  if (v < INT32_MIN || v > INT32_MAX) Fail(where + "." + key, "integer out of range");
  return static_cast<int>(v);
}

// Unlike the number and boolean readers, null counts as absent here, so a file may write null
// where it has no text to give.
std::string String(const json& obj, const char* key, const std::string& fallback, const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return fallback;
  if (!it->is_string()) Fail(where + "." + key, "expected a string");
  return it->get<std::string>();
}

bool Boolean(const json& obj, const char* key, bool fallback, const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end()) return fallback;
  if (!it->is_boolean()) Fail(where + "." + key, "expected true or false");
  return it->get<bool>();
}

std::string RequiredName(const json& obj, const char* key, const std::string& where) {
  // With an empty fallback, a missing key, a null and an empty text all end up as the same empty
  // string, and the one test below refuses all three.
  std::string s = String(obj, key, "", where);
  if (s.empty()) Fail(where + "." + key, "missing name");
  return s;
}

// "rrggbbaa" or "rrggbb".
Color ParseColor(const json& obj, const char* key, Color fallback, const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end()) return fallback;
  if (!it->is_string()) Fail(where + "." + key, "expected a colour text");
  const std::string s = it->get<std::string>();
  if (s.size() != 6 && s.size() != 8) Fail(where + "." + key, "colour must be rrggbb or rrggbbaa");
  // Alpha starts at 1 and is overwritten only by an eight-digit text, so "ff8000" gives red 1,
  // green 128 / 255 (about 0.502), blue 0 and alpha 1.
  float c[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < s.size() / 2; ++i) {
    int v = 0;
    for (int k = 0; k < 2; ++k) {
      const char ch = s[i * 2 + k];
      int d;
      if (ch >= '0' && ch <= '9')
        d = ch - '0';
      else if (ch >= 'a' && ch <= 'f')
        d = ch - 'a' + 10;
      else if (ch >= 'A' && ch <= 'F')
        d = ch - 'A' + 10;
      else
        Fail(where + "." + key, "bad hex digit in colour");
      // The first digit of a pair moves up one hex place as the second arrives: "80" goes 0, 8,
      // then 8 * 16 + 0 = 128.
      v = v * 16 + d;
    }
    c[i] = v / 255.0f;
  }
  return {c[0], c[1], c[2], c[3]};
}

// Gives the curve stored with a key. An absent or null curve means linear, and every other form
// must match exactly: one of two words, or an array of four numbers. Only the two x controls are
// limited to [0, 1]; the y controls may go outside it, which lets a value overshoot.
Curve ParseCurve(const json& key, const std::string& where) {
  auto it = key.find("curve");
  if (it == key.end() || it->is_null()) return Curve::Linear();
  if (it->is_string()) {
    const std::string s = it->get<std::string>();
    if (s == "linear") return Curve::Linear();
    if (s == "stepped") return Curve::Stepped();
    Fail(where + ".curve", "unknown curve \"" + s + "\"");
  }
  if (!it->is_array() || it->size() != 4)
    Fail(where + ".curve", "expected \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
  float v[4];
  for (int i = 0; i < 4; ++i) {
    if (!(*it)[i].is_number()) Fail(where + ".curve", "bezier control values must be numbers");
    v[i] = InRangeFloat((*it)[i], where + ".curve");
  }
  // x must stay inside the key interval so time maps to exactly one value.
  if (v[0] < 0 || v[0] > 1 || v[2] < 0 || v[2] > 1)
    Fail(where + ".curve", "bezier x controls must be in [0, 1]");
  return Curve::Bezier(v[0], v[1], v[2], v[3]);
}

// Returns the key's time after checking it against the key before, so callers must pass the last
// returned time back in, starting from 0. Equal times pass. A missing time reads as 0, which is
// fine for a first key but fails after one at 0.5, because 0 < 0.5.
float KeyTime(const json& key, float previous, const std::string& where) {
  const float t = Number(key, "time", 0, where);
  if (t < 0) Fail(where + ".time", "negative key time");
  if (t < previous) Fail(where + ".time", "keys out of time order");
  return t;
}

}  // namespace

// Fills one SkeletonData through friend access to its private fields. The parts refer to each
// other by name, and each name is turned into a pointer or an index while reading, so a part can
// only refer to what has been read before it. A throw leaves the data half filled; FromJson then
// drops it.
class SkeletonJsonReader {
 public:
  explicit SkeletonJsonReader(SkeletonData& d) : d_(d) {}

  // The order of the sections is fixed by what they look up, not by their order in the file: skins
  // need atlas regions and slot indices, slots and IK need bones, and animations need bones, slots
  // and event kinds. Moving a section ahead of one it depends on turns valid names into unknown
  // ones.
  void Read(const json& root) {
    Object(root, "skeleton");
    d_.name_ = String(root, "name", "", "skeleton");
    if (auto it = root.find("atlas"); it != root.end()) ReadAtlas(*it);
    auto bones = root.find("bones");
    if (bones == root.end()) Fail("bones", "a skeleton needs at least a root bone");
    ReadBones(Array(*bones, "bones"));
    if (auto it = root.find("slots"); it != root.end()) ReadSlots(Array(*it, "slots"));
    if (auto it = root.find("skins"); it != root.end()) ReadSkins(Object(*it, "skins"));
    // Guarantees a default skin even when the file has none, so defaultSkin_ is set after any
    // successful read. The added skin is empty and goes first; a "default" skin from the file
    // keeps the place it was read into.
    if (!d_.FindSkin("default")) {
      d_.skins_.insert(d_.skins_.begin(), std::make_unique<Skin>("default"));
    }
    // The raw pointer stays good as the list grows or shifts, because the vector holds unique_ptrs
    // and the Skin itself does not move.
    d_.defaultSkin_ = d_.FindSkin("default");
    if (auto it = root.find("ik"); it != root.end()) ReadIk(Array(*it, "ik"));
    if (auto it = root.find("events"); it != root.end()) ReadEvents(Object(*it, "events"));
    if (auto it = root.find("animations"); it != root.end()) ReadAnimations(Object(*it, "animations"));
  }

 private:
  void ReadAtlas(const json& j) {
    Object(j, "atlas");
    Atlas& a = d_.atlas_;
    a.image = String(j, "image", "", "atlas");
    a.width = Integer(j, "width", 0, "atlas");
    a.height = Integer(j, "height", 0, "atlas");
    // Absent sizes read as 0 and fail here too, so an atlas section must always give its page
    // size. This also keeps the texture coordinate divisions below from dividing by zero.
    if (a.width <= 0 || a.height <= 0) Fail("atlas", "width and height must be positive");
    auto regions = j.find("regions");
    // An atlas without regions is accepted. Region attachments that look for one then get a
    // warning, not a failure.
    if (regions == j.end()) return;
    for (auto& [name, r] : Object(*regions, "atlas.regions").items()) {
      const std::string where = "atlas.regions." + name;
      if (!r.is_array() || r.size() != 4) Fail(where, "expected [x, y, width, height]");
      long long v[4];
      for (int i = 0; i < 4; ++i) {
        const json& n = r[i];
        if (!n.is_number_integer()) Fail(where, "region values must be integers");
        // Read wide so no value wraps, then checked against the page without adding any two.
        if (n.is_number_unsigned() && n.get<unsigned long long>() > INT32_MAX)
          Fail(where, "region outside the atlas page");
        v[i] =
            n.is_number_unsigned() ? static_cast<long long>(n.get<unsigned long long>()) : n.get<long long>();
      }
      // The order of the tests matters: once x is known to lie in 0..width, width - x cannot go
      // negative or overflow. On a page 256 wide, x = 200 leaves 56, so a region 60 wide is
      // refused and one 56 wide just fits.
      if (v[0] < 0 || v[1] < 0 || v[2] <= 0 || v[3] <= 0 || v[0] > a.width || v[1] > a.height ||
          v[2] > a.width - v[0] || v[3] > a.height - v[1])
        Fail(where, "region outside the atlas page");
      AtlasRegion reg;
      reg.name = name;
      reg.x = static_cast<int>(v[0]);
      reg.y = static_cast<int>(v[1]);
      reg.width = static_cast<int>(v[2]);
      reg.height = static_cast<int>(v[3]);
      // Texture coordinates are fractions of the page: x = 64 and width = 64 on a 256-wide page
      // give u = 0.25 and u2 = 0.5.
      reg.u = static_cast<float>(v[0]) / a.width;
      reg.v = static_cast<float>(v[1]) / a.height;
      reg.u2 = static_cast<float>(v[0] + v[2]) / a.width;
      reg.v2 = static_cast<float>(v[1] + v[3]) / a.height;
      a.regions.push_back(std::move(reg));
    }
  }

  // Builds the bone list so that a parent always has a lower index than its children. A single
  // pass in index order can therefore rely on the parent being done first.
  void ReadBones(const json& list) {
    if (list.empty()) Fail("bones", "a skeleton needs at least a root bone");
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string where = "bones[" + std::to_string(i) + "]";
      const json& j = Object(list[i], where);
      auto b = std::make_unique<BoneData>();
      // The index equals the bone's position in the list, because each bone that passes its checks
      // is appended in turn and a failure stops the whole read.
      b->index = static_cast<int>(i);
      b->name = RequiredName(j, "name", where);
      if (d_.FindBone(b->name)) Fail(where, "duplicate bone \"" + b->name + "\"");
      const std::string parent = String(j, "parent", "", where);
      if (i == 0) {
        if (!parent.empty()) Fail(where, "the first bone is the root and has no parent");
      } else {
        if (parent.empty()) Fail(where, "only the first bone may lack a parent");
        // The current bone is not in the list yet, so a bone naming itself or a later one as
        // parent is unknown here. That rules out cycles without a separate check. The pointer
        // stays good while the vector grows, since the BoneData is held by a unique_ptr.
        b->parent = d_.FindBone(parent);
        if (!b->parent) Fail(where + ".parent", "unknown bone \"" + parent + "\" (parents come first)");
      }
      b->length = Number(j, "length", 0, where);
      b->x = Number(j, "x", 0, where);
      b->y = Number(j, "y", 0, where);
      b->rotation = Number(j, "rotation", 0, where);
      b->scaleX = Number(j, "scaleX", 1, where);
      b->scaleY = Number(j, "scaleY", 1, where);
      b->flipX = Boolean(j, "flipX", false, where);
      b->flipY = Boolean(j, "flipY", false, where);
      b->inheritScale = Boolean(j, "inheritScale", true, where);
      b->inheritRotation = Boolean(j, "inheritRotation", true, where);
      d_.bones_.push_back(std::move(b));
    }
  }

  // Slots keep their file order, and that position becomes the index under which skins and
  // timelines refer to them.
  void ReadSlots(const json& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string where = "slots[" + std::to_string(i) + "]";
      const json& j = Object(list[i], where);
      auto s = std::make_unique<SlotData>();
      s->index = static_cast<int>(i);
      s->name = RequiredName(j, "name", where);
      if (d_.FindSlot(s->name)) Fail(where, "duplicate slot \"" + s->name + "\"");
      const std::string bone = RequiredName(j, "bone", where);
      s->boneData = d_.FindBone(bone);
      if (!s->boneData) Fail(where + ".bone", "unknown bone \"" + bone + "\"");
      // Kept as a name, not a pointer: the skins are read after the slots, so there is no
      // attachment to look up yet.
      s->attachmentName = String(j, "attachment", "", where);
      s->color = ParseColor(j, "color", Color::white(), where);
      d_.slots_.push_back(std::move(s));
    }
  }

  // Three nested objects, skin name, slot name, attachment name, become one flat map per skin
  // keyed by slot index and attachment name. The JSON library keeps object members sorted by key,
  // so skins are stored in name order, not file order.
  void ReadSkins(const json& skins) {
    for (auto& [skinName, slots] : skins.items()) {
      const std::string where = "skins." + skinName;
      auto skin = std::make_unique<Skin>(skinName);
      for (auto& [slotName, attachments] : Object(slots, where).items()) {
        const int slotIndex = d_.FindSlotIndex(slotName);
        if (slotIndex < 0) Fail(where, "unknown slot \"" + slotName + "\"");
        for (auto& [name, a] : Object(attachments, where + "." + slotName).items())
          skin->AddAttachment(slotIndex, name, ReadAttachment(name, a, where + "." + slotName + "." + name));
      }
      d_.skins_.push_back(std::move(skin));
    }
  }

  // Builds one attachment from its JSON. Type defaults to a region, whose path in turn defaults to
  // the attachment's own name, so in the simplest case an empty object is enough to show the atlas
  // region of the same name.
  std::shared_ptr<Attachment> ReadAttachment(const std::string& name, const json& j,
                                             const std::string& where) {
    Object(j, where);
    const std::string type = String(j, "type", "region", where);
    if (type == "region") {
      auto r = std::make_shared<RegionAttachment>(name);
      r->path = String(j, "path", name, where);
      r->region = d_.atlas_.FindRegion(r->path);
      // A missing region is the one problem in this reader that only warns: the attachment is
      // still made, so the rest of the skeleton loads.
      if (!r->region) Log::Warning("Skeleton: no atlas region \"", r->path, "\" for attachment ", where);
      r->x = Number(j, "x", 0, where);
      r->y = Number(j, "y", 0, where);
      r->rotation = Number(j, "rotation", 0, where);
      r->scaleX = Number(j, "scaleX", 1, where);
      r->scaleY = Number(j, "scaleY", 1, where);
      // Without a size in the file the attachment takes the region's pixel size, so a 64 x 32
      // region gives width 64 and height 32. With no region either, the size is 0.
      r->width = Number(j, "width", r->region ? static_cast<float>(r->region->width) : 0, where);
      r->height = Number(j, "height", r->region ? static_cast<float>(r->region->height) : 0, where);
      r->color = ParseColor(j, "color", Color::white(), where);
      // Called last, once position, rotation, scale and size have all been read; a field set after
      // this would not be part of the update.
      r->UpdateOffset();
      return r;
    }
    if (type == "boundingbox") {
      auto b = std::make_shared<BoundingBoxAttachment>(name);
      auto it = j.find("vertices");
      if (it == j.end()) Fail(where, "a bounding box needs vertices");
      const json& v = Array(*it, where + ".vertices");
      // The list is flat, x then y, so a triangle takes 6 numbers. Seven would leave an x without
      // its y and are refused.
      if (v.size() < 6 || v.size() % 2 != 0) Fail(where + ".vertices", "expected at least three x, y pairs");
      for (const json& n : v) {
        if (!n.is_number()) Fail(where + ".vertices", "vertices must be numbers");
        b->vertices.push_back(InRangeFloat(n, where + ".vertices"));
      }
      return b;
    }
    Fail(where + ".type", "unknown attachment type \"" + type + "\"");
  }

  // Resolves each constraint's bones and target to pointers into the bone list, and refuses any
  // chain that is not a single bone or a parent with its direct child.
  void ReadIk(const json& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string where = "ik[" + std::to_string(i) + "]";
      const json& j = Object(list[i], where);
      auto ik = std::make_unique<IkConstraintData>();
      ik->name = RequiredName(j, "name", where);
      auto bones = j.find("bones");
      if (bones == j.end()) Fail(where, "missing bones");
      for (const json& b : Array(*bones, where + ".bones")) {
        if (!b.is_string()) Fail(where + ".bones", "bone names must be texts");
        BoneData* bd = d_.FindBone(b.get<std::string>());
        if (!bd) Fail(where + ".bones", "unknown bone \"" + b.get<std::string>() + "\"");
        ik->bones.push_back(bd);
      }
      if (ik->bones.empty() || ik->bones.size() > 2)
        Fail(where + ".bones", "an IK constraint takes one or two bones");
      // Compares the parent pointer itself, so the order in the file matters and a grandchild does
      // not count as a child.
      if (ik->bones.size() == 2 && ik->bones[1]->parent != ik->bones[0])
        Fail(where + ".bones", "the second bone must be a child of the first");
      const std::string target = RequiredName(j, "target", where);
      ik->target = d_.FindBone(target);
      if (!ik->target) Fail(where + ".target", "unknown bone \"" + target + "\"");
      for (const BoneData* b : ik->bones)
        if (b == ik->target) Fail(where + ".target", "the target cannot be a constrained bone");
      ik->mix = Number(j, "mix", 1, where);
      const int bend = Integer(j, "bend", 1, where);
      // Zero and other values are refused because bendDirection is kept as a sign, with no third
      // direction.
      if (bend != 1 && bend != -1) Fail(where + ".bend", "bend must be 1 or -1");
      ik->bendDirection = bend;
      d_.ik_.push_back(std::move(ik));
    }
  }

  // Reads the event kinds with their default values. Animation keys point at these objects and
  // take over their values where they give none, so this has to run before ReadAnimations.
  void ReadEvents(const json& events) {
    for (auto& [name, j] : events.items()) {
      const std::string where = "events." + name;
      Object(j, where);
      auto e = std::make_unique<EventData>();
      e->name = name;
      e->intValue = Integer(j, "int", 0, where);
      e->floatValue = Number(j, "float", 0, where);
      e->stringValue = String(j, "string", "", where);
      d_.events_.push_back(std::move(e));
    }
  }

  // Reads keys for any timeline whose Key has a time, N float values and a curve. N must match the
  // lengths of both arrays by hand: array parameters are plain pointers here, so the compiler
  // would not notice a short one.
  template <int N, class T>
  std::unique_ptr<T> ReadCurveKeys(const json& list, const char* const names[N], const float defaults[N],
                                   const std::string& where) {
    auto t = std::make_unique<T>();
    float previous = 0;
    // The array check sits in the loop condition, so it runs before the first element is touched
    // and a value that is not an array fails instead of being read as an empty timeline.
    for (size_t i = 0; i < Array(list, where).size(); ++i) {
      const std::string kw = where + "[" + std::to_string(i) + "]";
      const json& k = Object(list[i], kw);
      typename T::Key key;
      key.time = previous = KeyTime(k, previous, kw);
      // A key may leave out values: a translate key with only x = 10 gives (10, 0), and a scale
      // key with only x = 2 gives (2, 1).
      for (int n = 0; n < N; ++n) key.values[n] = Number(k, names[n], defaults[n], kw);
      key.curve = ParseCurve(k, kw);
      t->keys.push_back(key);
    }
    return t;
  }

  // Turns each animation into one flat list of timelines: one per bone and kind, one per slot and
  // kind, and at most one for events. Bone and slot names become indices here, so playback needs
  // no name lookup. An unknown name or kind fails the whole skeleton, which catches spelling
  // mistakes in the file.
  void ReadAnimations(const json& animations) {
    for (auto& [name, j] : animations.items()) {
      const std::string where = "animations." + name;
      Object(j, where);
      std::vector<std::unique_ptr<Timeline>> timelines;
      if (auto bones = j.find("bones"); bones != j.end()) {
        for (auto& [boneName, kinds] : Object(*bones, where + ".bones").items()) {
          const std::string bw = where + ".bones." + boneName;
          const int bone = d_.FindBoneIndex(boneName);
          if (bone < 0) Fail(bw, "unknown bone");
          for (auto& [kind, keys] : Object(kinds, bw).items()) {
            if (kind == "rotate") {
              static const char* const n[] = {"angle"};
              static const float def[] = {0};
              auto t = ReadCurveKeys<1, RotateTimeline>(keys, n, def, bw + ".rotate");
              t->boneIndex = bone;
              timelines.push_back(std::move(t));
            } else if (kind == "translate") {
              static const char* const n[] = {"x", "y"};
              static const float def[] = {0, 0};
              auto t = ReadCurveKeys<2, TranslateTimeline>(keys, n, def, bw + ".translate");
              t->boneIndex = bone;
              timelines.push_back(std::move(t));
            } else if (kind == "scale") {
              static const char* const n[] = {"x", "y"};
              // Scale falls back to 1 where the other bone kinds use 0, so an axis left out of a
              // key is not collapsed.
              static const float def[] = {1, 1};
              auto t = ReadCurveKeys<2, ScaleTimeline>(keys, n, def, bw + ".scale");
              t->boneIndex = bone;
              timelines.push_back(std::move(t));
            } else {
              Fail(bw, "unknown bone timeline \"" + kind + "\"");
            }
          }
        }
      }
      if (auto slots = j.find("slots"); slots != j.end()) {
        for (auto& [slotName, kinds] : Object(*slots, where + ".slots").items()) {
          const std::string sw = where + ".slots." + slotName;
          const int slot = d_.FindSlotIndex(slotName);
          if (slot < 0) Fail(sw, "unknown slot");
          for (auto& [kind, keys] : Object(kinds, sw).items()) {
            if (kind == "attachment") {
              auto t = std::make_unique<AttachmentTimeline>();
              t->slotIndex = slot;
              float previous = 0;
              for (size_t i = 0; i < Array(keys, sw + ".attachment").size(); ++i) {
                const std::string kw = sw + ".attachment[" + std::to_string(i) + "]";
                const json& k = Object(keys[i], kw);
                AttachmentTimeline::Key key;
                key.time = previous = KeyTime(k, previous, kw);
                // A null or missing name is stored as an empty text and is not an error. These
                // keys also carry no curve, since there is nothing between two names to blend.
                key.name = String(k, "name", "", kw);
                t->keys.push_back(std::move(key));
              }
              timelines.push_back(std::move(t));
            } else if (kind == "color") {
              auto t = std::make_unique<ColorTimeline>();
              t->slotIndex = slot;
              float previous = 0;
              for (size_t i = 0; i < Array(keys, sw + ".color").size(); ++i) {
                const std::string kw = sw + ".color[" + std::to_string(i) + "]";
                const json& k = Object(keys[i], kw);
                ColorTimeline::Key key;
                key.time = previous = KeyTime(k, previous, kw);
                // Colours come as one hex text, so this loop cannot share ReadCurveKeys, which
                // reads separate numbers. A key without a colour is opaque white.
                const Color c = ParseColor(k, "color", Color::white(), kw);
                key.values[0] = c.r;
                key.values[1] = c.g;
                key.values[2] = c.b;
                key.values[3] = c.a;
                key.curve = ParseCurve(k, kw);
                t->keys.push_back(key);
              }
              timelines.push_back(std::move(t));
            } else {
              Fail(sw, "unknown slot timeline \"" + kind + "\"");
            }
          }
        }
      }
      if (auto events = j.find("events"); events != j.end()) {
        auto t = std::make_unique<EventTimeline>();
        float previous = 0;
        for (size_t i = 0; i < Array(*events, where + ".events").size(); ++i) {
          const std::string kw = where + ".events[" + std::to_string(i) + "]";
          const json& k = Object((*events)[i], kw);
          SkeletonEvent e;
          e.time = previous = KeyTime(k, previous, kw);
          const std::string en = RequiredName(k, "name", kw);
          // The key holds a pointer to the shared kind, which is what lets listeners compare kinds
          // by identity.
          e.data = d_.FindEvent(en);
          if (!e.data) Fail(kw + ".name", "unknown event \"" + en + "\"");
          // Each value falls back to the kind's own: if the kind has int 5, a key without "int"
          // fires with 5 and a key with "int" 7 fires with 7.
          e.intValue = Integer(k, "int", e.data->intValue, kw);
          e.floatValue = Number(k, "float", e.data->floatValue, kw);
          e.stringValue = String(k, "string", e.data->stringValue, kw);
          t->events.push_back(std::move(e));
        }
        timelines.push_back(std::move(t));
      }
      float duration = 0;
      for (const auto& t : timelines) duration = std::max(duration, t->duration());
      // The file can lengthen an animation, for example to hold its last pose, but not cut it
      // short. With timelines ending at 0.8 and 1.2, a duration of 2 gives 2, while a duration of
      // 1 gives 1.2.
      duration = std::max(duration, Number(j, "duration", 0, where));
      d_.animations_.push_back(std::make_unique<Animation>(name, std::move(timelines), duration));
    }
  }

  SkeletonData& d_;
};

std::shared_ptr<SkeletonData> SkeletonData::FromJson(std::string_view text, std::string_view sourceName) {
  const std::string source = sourceName.empty() ? std::string("(text)") : std::string(sourceName);
  // The last argument turns parse exceptions off, so broken text comes back as a discarded value
  // and is handled by the test below, not by the catch blocks.
  json root = json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    // An image or any other file given in its place: say what it is not, not where parsing broke.
    Log::Error("Skeleton ", source, ": not a skeleton file", root.is_discarded() ? " (not JSON)" : "");
    return nullptr;
  }
  auto data = std::make_shared<SkeletonData>();
  try {
    // The reader writes straight into data. A failure returns null and releases the half-filled
    // object, so a caller gets either a complete skeleton or none.
    SkeletonJsonReader(*data).Read(root);
  } catch (const FormatError& e) {
    Log::Error("Skeleton ", source, ": ", e.what());
    // Both catch blocks end alike; the second covers errors raised by the JSON library itself
    // during the read.
    return nullptr;
  } catch (const json::exception& e) {
    Log::Error("Skeleton ", source, ": ", e.what());
    return nullptr;
  }
  return data;
}

}  // namespace engine
