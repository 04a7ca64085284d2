// What the game asks of the device on the desktop: a model name, a stable identifier and whether
// the network can be reached.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2
};

class SystemInfo {
 public:
  // The machine's product name from the firmware tables, else "Desktop".
  static std::string deviceModel();
  // 32 lowercase hex digits, the same on every run: a keyed hash of the system's machine id
  // (which itself never leaves the machine), else a random one kept in the preferences store
  // under kDeviceIdKey.
  static std::string deviceUniqueIdentifier();
  static constexpr std::string_view kDeviceIdKey = "engine.deviceUniqueIdentifier";
  // ReachableViaLocalAreaNetwork while a network interface other than loopback is up with its
  // link not down, else NotReachable. (A link does not prove a route to the internet.)
  static NetworkReachability internetReachability();

  // Where the system files are read from ("/"); tests point it at a tree of their own.
  static void SetSystemRoot(std::filesystem::path root) { root_ = std::move(root); }
  static const std::filesystem::path& systemRoot() { return root_; }

 private:
  static inline std::filesystem::path root_ = "/";
};

}  // namespace engine
