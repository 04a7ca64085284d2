/*
 * Answers questions about the device from small text files under root_: the firmware's product
 * name, the machine id and the state of the network interfaces. A file that can't be read counts
 * as an empty string, and each method has its own fallback for that. Only the identifier writes
 * anything: without a machine id it makes a random one and stores it in the preferences, where
 * later calls look first.
 */
#include "engine/core/SystemInfo.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"

namespace engine {

namespace {

// Returns the first line without whitespace at either end. A missing file, an empty file and a
// blank first line all give an empty string, so callers have one case to test.
std::string ReadFirstLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  if (!in || !std::getline(in, line)) return {};
  // Takes unsigned char because std::isspace is undefined for negative values, which a plain char
  // may hold for non-ASCII bytes.
  const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  line.erase(line.begin(), std::find_if(line.begin(), line.end(), notSpace));
  // The reverse search stops at the last non-space character and base() points just past it, so
  // only the tail is erased.
  line.erase(std::find_if(line.rbegin(), line.rend(), notSpace).base(), line.end());
  return line;
}

std::string Hex(const std::uint8_t* bytes, size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  // High half first: the byte 0x3a becomes "3a", and n bytes give 2n digits.
  for (size_t i = 0; i < n; ++i) s += digits[bytes[i] >> 4], s += digits[bytes[i] & 15];
  return s;
}

// Accepts exactly the shape Hex gives 16 bytes, so uppercase digits are refused too.
bool IsDeviceId(std::string_view s) {
  return s.size() == 32 && std::all_of(s.begin(), s.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

// SHA-256, enough for one keyed digest of a short text.
std::array<std::uint8_t, 32> Sha256(std::string_view text) {
  static constexpr std::uint32_t k[64] = {
      0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
      0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
      0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
      0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
      0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
      0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
      0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
      0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
  std::uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                        0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  std::string msg(text);
  // Taken before padding, because the digest covers the length of the text alone.
  const std::uint64_t bits = static_cast<std::uint64_t>(msg.size()) * 8;
  // Padding stops at 56 bytes modulo 64 to leave 8 for the length. A 3-byte text gets this byte,
  // 52 zeros and the length, filling one block; a 56-byte text already needs two.
  msg += static_cast<char>(0x80);
  while (msg.size() % 64 != 56) msg += '\0';
  for (int i = 7; i >= 0; --i) msg += static_cast<char>((bits >> (i * 8)) & 0xff);
  const auto rotr = [](std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); };
  for (size_t off = 0; off < msg.size(); off += 64) {
    std::uint32_t w[64];
    // Words are read big-endian. Going through uint8_t first keeps a negative char from setting
    // all the higher bits when widened.
    for (int i = 0; i < 16; ++i)
      w[i] = static_cast<std::uint32_t>(static_cast<std::uint8_t>(msg[off + i * 4])) << 24 |
             static_cast<std::uint32_t>(static_cast<std::uint8_t>(msg[off + i * 4 + 1])) << 16 |
             static_cast<std::uint32_t>(static_cast<std::uint8_t>(msg[off + i * 4 + 2])) << 8 |
             static_cast<std::uint32_t>(static_cast<std::uint8_t>(msg[off + i * 4 + 3]));
    for (int i = 16; i < 64; ++i) {
      const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
      const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
    for (int i = 0; i < 64; ++i) {
      const std::uint32_t t1 =
          hh + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + k[i] + w[i];
      const std::uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
      // The order matters: each variable passes its old value on before it is overwritten, so e
      // reads d before d takes c, and a changes last.
      hh = g, g = f, f = e, e = d + t1, d = c, c = b, b = a, a = t1 + t2;
    }
    h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e, h[5] += f, h[6] += g, h[7] += hh;
  }
  std::array<std::uint8_t, 32> out{};
  for (size_t i = 0; i < 8; ++i)
    for (size_t j = 0; j < 4; ++j) out[i * 4 + j] = static_cast<std::uint8_t>(h[i] >> (24 - j * 8));
  return out;
}

}  // namespace

std::string SystemInfo::deviceModel() {
  const std::string name = ReadFirstLine(root_ / "sys/devices/virtual/dmi/id/product_name");
  return name.empty() ? "Desktop" : name;
}

std::string SystemInfo::deviceUniqueIdentifier() {
  for (const char* file : {"etc/machine-id", "var/lib/dbus/machine-id"}) {
    const std::string id = ReadFirstLine(root_ / file);
    // A missing or blank file leads on to the next path, and after the last one to the stored id.
    if (id.empty()) continue;
    // Keyed so that the value says nothing about the machine id to whoever receives it.
    const auto digest = Sha256("throwdown device id\n" + id);
    // Half of the digest gives 32 digits, the same shape as the random id below.
    return Hex(digest.data(), 16);
  }
  std::string kept = PlayerPrefs::GetString(kDeviceIdKey);
  if (IsDeviceId(kept)) return kept;
  if (!kept.empty()) Log::Warning("SystemInfo: the stored device id is malformed; making a new one");
  std::random_device rd;
  std::array<std::uint8_t, 16> bytes{};
  for (auto& b : bytes) b = static_cast<std::uint8_t>(rd() & 0xff);
  std::string id = Hex(bytes.data(), bytes.size());
  PlayerPrefs::SetString(kDeviceIdKey, id);
  // Saved before returning, as later runs must read this same id back.
  PlayerPrefs::Save();
  return id;
}

NetworkReachability SystemInfo::internetReachability() {
  // An interface counts when it is up (IFF_UP 0x1), not loopback (IFF_LOOPBACK 0x8) and its link is
  // not known to be down ("unknown" is what many drivers without carrier reporting say).
  std::error_code ec;
  std::filesystem::directory_iterator it(root_ / "sys/class/net", ec), end;
  // With the error_code forms a missing directory or a failed step doesn't throw; it ends the
  // loop, and the answer is NotReachable.
  for (; !ec && it != end; it.increment(ec)) {
    const auto& entry = *it;
    const std::string text = ReadFirstLine(entry.path() / "flags");
    unsigned long flags = 0;
    try {
      flags = std::stoul(text, nullptr, 16);
    } catch (const std::exception&) {
      // An unreadable flags file gives an empty text, on which stoul throws, so that interface is
      // passed over.
      continue;
    }
    // Flags of 0x1003 go on to the link check, while 0x9 is up but loopback and is skipped.
    if (!(flags & 0x1) || (flags & 0x8)) continue;
    const std::string state = ReadFirstLine(entry.path() / "operstate");
    if (state == "up" || state == "unknown") return NetworkReachability::ReachableViaLocalAreaNetwork;
  }
  return NetworkReachability::NotReachable;
}

}  // namespace engine
