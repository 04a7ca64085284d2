/*
 * Turns a single string or a flat class record into a byte stream and back. The write functions
 * drive a Writer that appends to a growing buffer, and the buffer is handed out only if every text
 * fitted. Reading goes through StreamParser, which pulls bytes from a Reader in stream order; the
 * first failure sticks in the Reader and stops later reads, so it is the one reported. Both
 * directions share the same record and type numbers, member limit and text bound, so a change to
 * one side's layout needs the same change on the other.
 */
#include "engine/platform/Nrbf.h"

#include <bit>
#include <cstring>
#include <set>
#include <sstream>

#include "engine/core/Log.h"

namespace engine::nrbf {

namespace {

// Record types of the format (only those we accept or name in errors).
enum RecordType : uint8_t {
  // These values are the tag bytes themselves, so they are fixed by the stream and cannot be
  // renumbered.
  kHeader = 0,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kBinaryObjectString = 6,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
};

// Decides how a member's value is laid out. A kPrimitive value is bare bytes whose type was given
// earlier by a PrimitiveType byte; a kString value is a whole record with its own tag and id, or a
// null record.
enum BinaryType : uint8_t { kPrimitive = 0, kString = 1 };

// A new type must be added here, in TypeOf, in both switches of the parser (ParseClass and
// ParseValue) and in WriteClass.
enum PrimitiveType : uint8_t {
  kBoolean = 1,
  kDouble = 6,
  kInt32 = 8,
  kInt64 = 9,
  kSingle = 11,
  kTimeSpan = 12,
};

constexpr int32_t kRootId = 1;
constexpr int32_t kHeaderId = -1;
// Far above anything a save record needs; keeps a corrupt count from asking for huge memory.
constexpr int32_t kMaxMembers = 4096;

// ---- writing ----

class Writer {
 public:
  void Byte(uint8_t v) { out_.push_back(v); }
  void Int32(int32_t v) { Raw(static_cast<uint64_t>(static_cast<uint32_t>(v)), 4); }
  void Int64(int64_t v) { Raw(static_cast<uint64_t>(v), 8); }
  void Single(float v) { Raw(std::bit_cast<uint32_t>(v), 4); }
  void Double(double v) { Raw(std::bit_cast<uint64_t>(v), 8); }
  // Writes the length 7 bits at a time, low bits first, with the high bit set on every byte but
  // the last: 300 becomes AC 02. Empty text still gets one 0 byte. When the text is refused
  // nothing is appended, so the stream is then unusable and the caller must drop it.
  bool String(std::string_view text) {
    // The reader's bound, so whatever is written reads back.
    if (text.size() > kMaxDecodedBytes - written_) return false;
    written_ += text.size();
    uint32_t length = static_cast<uint32_t>(text.size());
    do {
      uint8_t b = length & 0x7F;
      length >>= 7;
      if (length != 0) b |= 0x80;
      Byte(b);
    } while (length != 0);
    out_.insert(out_.end(), text.begin(), text.end());
    return true;
  }
  // Seventeen bytes: the tag, the root's id, the header id and version 1.0. The root record
  // written afterwards must carry kRootId, because the parser compares the two.
  void Header() {
    Byte(kHeader);
    Int32(kRootId);
    Int32(kHeaderId);
    Int32(1);
    Int32(0);
  }
  std::vector<uint8_t> Take() { return std::move(out_); }

 private:
  // Emits the low `bytes` bytes, lowest first, whatever the byte order of the machine: 1 as an
  // Int32 gives 01 00 00 00, and -1 gives FF FF FF FF.
  void Raw(uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  std::vector<uint8_t> out_;
  // Text bytes so far, without tags, ids or length prefixes. It never passes kMaxDecodedBytes, so
  // the subtraction in String cannot wrap.
  size_t written_ = 0;
};

struct WireType {
  BinaryType binary;
  PrimitiveType primitive;
};

// Null and text share kString because a string member may be either; the record tag in front of
// the value tells them apart. Their `primitive` is only filler, since WriteClass writes that byte
// for kPrimitive members alone.
WireType TypeOf(const MemberValue& value) {
  struct Visitor {
    WireType operator()(std::nullptr_t) const { return {kString, kBoolean}; }
    WireType operator()(const std::string&) const { return {kString, kBoolean}; }
    WireType operator()(bool) const { return {kPrimitive, kBoolean}; }
    WireType operator()(int32_t) const { return {kPrimitive, kInt32}; }
    WireType operator()(int64_t) const { return {kPrimitive, kInt64}; }
    WireType operator()(float) const { return {kPrimitive, kSingle}; }
    WireType operator()(double) const { return {kPrimitive, kDouble}; }
    WireType operator()(TimeSpan) const { return {kPrimitive, kTimeSpan}; }
  };
  return std::visit(Visitor{}, value);
}

// ---- reading ----

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  size_t position() const { return pos_; }
  bool AtEnd() const { return pos_ == bytes_.size(); }

  // Keeps the first reason only, since later ones are consequences of it. The offset is where
  // reading stood: an empty stream gives "stream truncated at byte 0", while a wrong first tag
  // gives byte 1, as that byte was already consumed. Returning false lets callers write `return
  // Fail(...)`.
  bool Fail(std::string_view reason) {
    if (error_.empty()) {
      std::ostringstream s;
      s << reason << " at byte " << pos_;
      error_ = s.str();
    }
    return false;
  }

  bool Byte(uint8_t* out) {
    if (!Need(1)) return false;
    *out = bytes_[pos_++];
    return true;
  }
  bool Int32(int32_t* out) {
    uint64_t v = 0;
    if (!Raw(4, &v)) return false;
    *out = static_cast<int32_t>(static_cast<uint32_t>(v));
    return true;
  }
  bool Int64(int64_t* out) {
    uint64_t v = 0;
    if (!Raw(8, &v)) return false;
    *out = static_cast<int64_t>(v);
    return true;
  }
  bool Single(float* out) {
    uint64_t v = 0;
    if (!Raw(4, &v)) return false;
    *out = std::bit_cast<float>(static_cast<uint32_t>(v));
    return true;
  }
  bool Double(double* out) {
    uint64_t v = 0;
    if (!Raw(8, &v)) return false;
    *out = std::bit_cast<double>(v);
    return true;
  }
  // Length-prefixed string: 7 bits of length per byte, low bits first, at most five bytes and
  // never above the int32 range.
  bool String(std::string* out) {
    uint32_t length = 0;
    for (int i = 0;; ++i) {
      uint8_t b = 0;
      if (!Byte(&b)) return false;
      // The fifth byte supplies bits 28 to 30, so it may hold at most 7. The test also refuses a
      // set continuation bit, which ends the loop here at the latest.
      if (i == 4 && b > 0x07) return Fail("string length does not fit 31 bits");
      length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
      if ((b & 0x80) == 0) break;
    }
    // Checked before the text is copied, so a corrupt length cannot cause a large allocation.
    if (length > bytes_.size() - pos_) return Fail("string length past the end of the stream");
    if (!Charge(length)) return false;
    out->assign(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return true;
  }
  // Counts decoded text against the bound: a reference repeats its string, so a small stream could
  // otherwise decode into gigabytes.
  bool Charge(size_t n) {
    if (n > kMaxDecodedBytes - decoded_)
      return Fail("decoded text exceeds " + std::to_string(kMaxDecodedBytes) + " bytes");
    decoded_ += n;
    return true;
  }

 private:
  // Every read passes through here, so nothing is read once an error is set. pos_ never exceeds
  // the size, which keeps the subtraction from wrapping; comparing pos_ + n instead could
  // overflow.
  bool Need(size_t n) {
    if (!ok()) return false;
    if (n > bytes_.size() - pos_) return Fail("stream truncated");
    return true;
  }
  bool Raw(size_t n, uint64_t* out) {
    if (!Need(n)) return false;
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i) v |= static_cast<uint64_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += n;
    *out = v;
    return true;
  }

  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  // Text bytes charged so far; stays at or below kMaxDecodedBytes because Charge refuses before
  // adding.
  size_t decoded_ = 0;
  std::string error_;
};

// Good for one Parse call: the position, the ids seen and the first error all belong to that one
// stream. When Parse gives nothing, error() holds the reason.
class StreamParser {
 public:
  explicit StreamParser(std::span<const uint8_t> bytes) : in_(bytes) {}

  std::optional<Root> Parse() {
    int32_t rootId = 0;
    if (!ParseHeader(&rootId)) return std::nullopt;
    uint8_t type = 0;
    if (!in_.Byte(&type)) return std::nullopt;
    std::optional<Root> root;
    std::string libraryName;
    // 0 means no library record was read; NewId refuses 0 as a real id, so the two cannot be
    // confused.
    int32_t libraryId = 0;
    if (type == kBinaryLibrary) {
      if (!in_.Int32(&libraryId) || !NewId(libraryId) || !in_.String(&libraryName) || !in_.Byte(&type)) {
        return std::nullopt;
      }
      if (type != kClassWithMembersAndTypes) {
        in_.Fail("library record not followed by a class record");
        return std::nullopt;
      }
    }
    int32_t objectId = 0;
    if (type == kBinaryObjectString) {
      std::string text;
      if (!in_.Int32(&objectId) || !NewId(objectId) || !in_.String(&text)) return std::nullopt;
      root = std::move(text);
    } else if (type == kClassWithMembersAndTypes || type == kSystemClassWithMembersAndTypes) {
      ClassRecord record;
      if (!ParseClass(type == kClassWithMembersAndTypes, libraryId, &objectId, &record)) return std::nullopt;
      // For a system class the name is still empty here, which is also what makes WriteClass
      // choose the system form again.
      record.libraryName = std::move(libraryName);
      root = std::move(record);
    } else {
      UnsupportedRecord(type);
      return std::nullopt;
    }
    // The header comes first and only promises an id, so the match can be checked only once the
    // root has been read.
    if (objectId != rootId) {
      in_.Fail("root object id does not match the header");
      return std::nullopt;
    }
    if (!in_.Byte(&type)) return std::nullopt;
    if (type != kMessageEnd) {
      UnsupportedRecord(type);
      return std::nullopt;
    }
    if (!in_.AtEnd()) {
      in_.Fail("bytes after the message end");
      return std::nullopt;
    }
    return root;
  }

  const std::string& error() const { return in_.error(); }

 private:
  // The header id is read just to step over it; its value is not checked.
  bool ParseHeader(int32_t* rootId) {
    uint8_t type = 0;
    int32_t headerId = 0, major = 0, minor = 0;
    if (!in_.Byte(&type)) return false;
    if (type != kHeader) return in_.Fail("not a serialization header");
    if (!in_.Int32(rootId) || !in_.Int32(&headerId) || !in_.Int32(&major) || !in_.Int32(&minor)) return false;
    if (major != 1 || minor != 0) return in_.Fail("unsupported format version");
    if (*rootId == 0) return in_.Fail("header names no root object");
    return true;
  }

  // The layout goes by column, not by member: all names, all binary types, primitive types for the
  // primitive members only, the library id if there is one, then all values. An int32 followed by
  // a string has type bytes 00 01, then a single 08, then the four bytes of the number and the
  // string record.
  bool ParseClass(bool withLibrary, int32_t libraryId, int32_t* objectId, ClassRecord* record) {
    int32_t count = 0;
    if (!in_.Int32(objectId) || !NewId(*objectId) || !in_.String(&record->className) || !in_.Int32(&count)) {
      return false;
    }
    // The sign is tested before the cast to size_t, where a negative count would become enormous.
    if (count < 0 || count > kMaxMembers) return in_.Fail("bad member count");
    record->members.resize(static_cast<size_t>(count));
    for (Member& member : record->members) {
      if (!in_.String(&member.name)) return false;
    }
    std::vector<uint8_t> binaryTypes(static_cast<size_t>(count));
    for (uint8_t& t : binaryTypes) {
      if (!in_.Byte(&t)) return false;
      if (t != kPrimitive && t != kString) return in_.Fail("member type other than primitive or string");
    }
    std::vector<uint8_t> primitiveTypes(static_cast<size_t>(count), 0);
    for (size_t i = 0; i < binaryTypes.size(); ++i) {
      if (binaryTypes[i] != kPrimitive) continue;
      if (!in_.Byte(&primitiveTypes[i])) return false;
      switch (primitiveTypes[i]) {
        case kBoolean:
        case kDouble:
        case kInt32:
        case kInt64:
        case kSingle:
        case kTimeSpan:
          break;
        default:
          return in_.Fail("unsupported primitive member type");
      }
    }
    // A system class has no such field; reading one would swallow the start of the first value.
    if (withLibrary) {
      int32_t ref = 0;
      if (!in_.Int32(&ref)) return false;
      if (libraryId == 0 || ref != libraryId) return in_.Fail("class refers to an unknown library");
    }
    for (size_t i = 0; i < record->members.size(); ++i) {
      if (!ParseValue(binaryTypes[i], primitiveTypes[i], &record->members[i].value)) return false;
    }
    return true;
  }

  bool ParseValue(uint8_t binaryType, uint8_t primitiveType, MemberValue* value) {
    if (binaryType == kString) {
      uint8_t type = 0;
      if (!in_.Byte(&type)) return false;
      if (type == kObjectNull) {
        *value = nullptr;
        return true;
      }
      if (type == kMemberReference) {
        int32_t ref = 0;
        if (!in_.Int32(&ref)) return false;
        // Ids are unique, so at most one entry matches. Only string members read earlier are
        // listed, so a reference to a later string, to the library or to the class itself fails.
        for (const auto& [id, text] : strings_) {
          if (id == ref) {
            if (!in_.Charge(text.size())) return false;
            *value = text;
            return true;
          }
        }
        return in_.Fail("reference to an unknown string");
      }
      if (type != kBinaryObjectString) return in_.Fail("string member holds another record");
      int32_t id = 0;
      std::string text;
      if (!in_.Int32(&id) || !NewId(id) || !in_.String(&text)) return false;
      strings_.emplace_back(id, text);
      *value = std::move(text);
      return true;
    }
    switch (primitiveType) {
      case kBoolean: {
        uint8_t b = 0;
        if (!in_.Byte(&b)) return false;
        *value = b != 0;
        return true;
      }
      case kInt32: {
        int32_t v = 0;
        if (!in_.Int32(&v)) return false;
        *value = v;
        return true;
      }
      case kInt64: {
        int64_t v = 0;
        if (!in_.Int64(&v)) return false;
        *value = v;
        return true;
      }
      case kTimeSpan: {
        int64_t v = 0;
        if (!in_.Int64(&v)) return false;
        *value = TimeSpan(v);
        return true;
      }
      case kSingle: {
        float v = 0;
        if (!in_.Single(&v)) return false;
        *value = v;
        return true;
      }
      case kDouble: {
        double v = 0;
        if (!in_.Double(&v)) return false;
        *value = v;
        return true;
      }
      default:
        return in_.Fail("unsupported primitive member type");
    }
  }

  // Library, root and string members share one id space, so a string reusing the library's id is
  // refused too. Negative ids are accepted.
  bool NewId(int32_t id) {
    if (id == 0) return in_.Fail("object id 0");
    if (!ids_.insert(id).second) return in_.Fail("object id used twice");
    return true;
  }

  void UnsupportedRecord(uint8_t type) {
    std::ostringstream s;
    s << "unsupported record type " << static_cast<int>(type);
    in_.Fail(s.str());
  }

  Reader in_;
  std::set<int32_t> ids_;
  // Keeps a copy of each string member's text, because the value itself is moved into the record.
  std::vector<std::pair<int32_t, std::string>> strings_;
};

void Report(const std::string& reason, std::string* error) {
  Log::Error("Nrbf: ", reason);
  if (error) *error = reason;
}

}  // namespace

// Names are not checked for duplicates when reading or writing. The pointer leads into `members`
// and is lost when that vector reallocates or the record goes away.
const MemberValue* ClassRecord::Find(std::string_view name) const {
  for (const Member& member : members) {
    if (member.name == name) return &member.value;
  }
  return nullptr;
}

std::optional<std::vector<uint8_t>> WriteString(std::string_view text) {
  Writer out;
  out.Header();
  out.Byte(kBinaryObjectString);
  out.Int32(kRootId);
  if (!out.String(text)) {
    Report("string too long to write", nullptr);
    return std::nullopt;
  }
  out.Byte(kMessageEnd);
  return out.Take();
}

// Writes the columns in the order ParseClass reads them. References are never produced: equal
// texts are written in full each time, each with its own id.
std::optional<std::vector<uint8_t>> WriteClass(const ClassRecord& record) {
  if (record.members.size() > static_cast<size_t>(kMaxMembers)) {
    Report("too many members to write", nullptr);
    return std::nullopt;
  }
  constexpr int32_t kLibraryId = 2;
  Writer out;
  out.Header();
  const bool withLibrary = !record.libraryName.empty();
  // A refused text only clears this flag and writing goes on; String stands left of && so that it
  // is still called. The incomplete buffer is dropped at the end.
  bool fits = true;
  if (withLibrary) {
    out.Byte(kBinaryLibrary);
    out.Int32(kLibraryId);
    fits = out.String(record.libraryName) && fits;
  }
  out.Byte(withLibrary ? kClassWithMembersAndTypes : kSystemClassWithMembersAndTypes);
  out.Int32(kRootId);
  fits = out.String(record.className) && fits;
  out.Int32(static_cast<int32_t>(record.members.size()));
  for (const Member& member : record.members) fits = out.String(member.name) && fits;
  for (const Member& member : record.members) out.Byte(TypeOf(member.value).binary);
  for (const Member& member : record.members) {
    const WireType type = TypeOf(member.value);
    if (type.binary == kPrimitive) out.Byte(type.primitive);
  }
  if (withLibrary) out.Int32(kLibraryId);
  // String ids start after those in use: 3 with a library, 2 without. Nulls and primitives take
  // none.
  int32_t nextId = withLibrary ? kLibraryId + 1 : kRootId + 1;
  for (const Member& member : record.members) {
    const MemberValue& v = member.value;
    if (std::holds_alternative<std::nullptr_t>(v)) {
      out.Byte(kObjectNull);
    } else if (const auto* text = std::get_if<std::string>(&v)) {
      out.Byte(kBinaryObjectString);
      out.Int32(nextId++);
      fits = out.String(*text) && fits;
    } else if (const auto* b = std::get_if<bool>(&v)) {
      out.Byte(*b ? 1 : 0);
    } else if (const auto* i32 = std::get_if<int32_t>(&v)) {
      out.Int32(*i32);
    } else if (const auto* i64 = std::get_if<int64_t>(&v)) {
      out.Int64(*i64);
    } else if (const auto* f = std::get_if<float>(&v)) {
      out.Single(*f);
    } else if (const auto* d = std::get_if<double>(&v)) {
      out.Double(*d);
    } else if (const auto* span = std::get_if<TimeSpan>(&v)) {
      out.Int64(span->Ticks());
    }
  }
  if (!fits) {
    Report("string too long to write", nullptr);
    return std::nullopt;
  }
  out.Byte(kMessageEnd);
  return out.Take();
}

// `error` is written only on failure, so a caller's old text survives a successful read.
std::optional<Root> Read(std::span<const uint8_t> bytes, std::string* error) {
  StreamParser parser(bytes);
  std::optional<Root> root = parser.Parse();
  if (!root) Report(parser.error(), error);
  return root;
}

std::optional<std::string> ReadString(std::span<const uint8_t> bytes, std::string* error) {
  std::optional<Root> root = Read(bytes, error);
  if (!root) return std::nullopt;
  if (auto* text = std::get_if<std::string>(&*root)) return std::move(*text);
  // The stream itself was valid here, so Read reported nothing and the mismatch needs its own
  // report.
  Report("root object is not a string", error);
  return std::nullopt;
}

std::optional<ClassRecord> ReadClass(std::span<const uint8_t> bytes, std::string* error) {
  std::optional<Root> root = Read(bytes, error);
  if (!root) return std::nullopt;
  if (auto* record = std::get_if<ClassRecord>(&*root)) return std::move(*record);
  Report("root object is not a class record", error);
  return std::nullopt;
}

}  // namespace engine::nrbf
