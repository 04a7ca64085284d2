/*
 * Checks the device model, device id and network reachability against a small made-up system tree
 * instead of the real machine. The fixture points SystemInfo at an empty directory in the test
 * world's folder, and the tests write the files that Linux keeps under /sys and /etc before asking
 * for an answer. Without a machine id, the device id lives in the world's preferences, which one
 * test reloads.
 */
#include "engine/core/SystemInfo.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/prefs/PreferencesStore.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SystemInfoTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    root = world.folder() / "system";
    fs::create_directories(root);
    SystemInfo::SetSystemRoot(root);
  }
  void Write(const fs::path& rel, const std::string& text) {
    // An ofstream doesn't create directories, and without them the write would fail silently.
    fs::create_directories((root / rel).parent_path());
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the next read.
    std::ofstream(root / rel) << text;
  }
  fs::path root;
};

TEST_F(SystemInfoTest, ModelComesFromTheFirmwareNameElseDesktop) {
  EXPECT_EQ(SystemInfo::deviceModel(), "Desktop");
  Write("sys/devices/virtual/dmi/id/product_name", "  ThinkStation P3 \n");
  EXPECT_EQ(SystemInfo::deviceModel(), "ThinkStation P3");
  // A name of nothing but whitespace counts as no name. The answer follows the file on each call,
  // so it isn't kept from the call before.
  Write("sys/devices/virtual/dmi/id/product_name", "\n");
  EXPECT_EQ(SystemInfo::deviceModel(), "Desktop");
}

TEST_F(SystemInfoTest, DeviceIdIsAKeyedHashOfTheMachineIdNeverTheIdItself) {
  const std::string machineId = "0123456789abcdef0123456789abcdef";
  Write("etc/machine-id", machineId + "\n");
  const std::string id = SystemInfo::deviceUniqueIdentifier();
  // The first half of SHA-256 over "throwdown device id\n" + the machine id (from sha256sum).
  EXPECT_EQ(id, "27a451c6f0fe25e5363a25d799ead76f");
  EXPECT_EQ(id.find(machineId.substr(0, 8)), std::string::npos);
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
  EXPECT_FALSE(PlayerPrefs::HasKey(SystemInfo::kDeviceIdKey)) << "nothing stored while the system has an id";
  Write("etc/machine-id", "fedcba9876543210fedcba9876543210\n");
  EXPECT_NE(SystemInfo::deviceUniqueIdentifier(), id);
}

TEST_F(SystemInfoTest, WithoutAMachineIdARandomIdIsKeptInThePreferences) {
  const std::string id = SystemInfo::deviceUniqueIdentifier();
  ASSERT_EQ(id.size(), 32u);
  // Finding no other character means that the id is made of lowercase hex digits only.
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
  // A later run reads it back from the saved store.
  ASSERT_TRUE(world.ReloadStore());
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
  // A damaged value is replaced, not handed out.
  PlayerPrefs::SetString(SystemInfo::kDeviceIdKey, "not an id");
  const std::string fresh = SystemInfo::deviceUniqueIdentifier();
  EXPECT_EQ(fresh.size(), 32u);
  // The replacement is also stored, so the damaged text is gone from the preferences.
  EXPECT_EQ(PlayerPrefs::GetString(SystemInfo::kDeviceIdKey), fresh);
}

TEST_F(SystemInfoTest, ReachableWhileAnInterfaceOtherThanLoopbackIsUp) {
  struct Iface {
    const char* name;
    const char* flags;
    const char* state;
  };
  struct Case {
    const char* what;
    std::vector<Iface> ifaces;
    NetworkReachability expected;
  };
  // In the Linux interface flags bit 0x1 means up and 0x8 loopback. So 0x9 is a loopback that is
  // up, 0x1002 is down, and 0x1003 is up but still needs a usable operstate. "unknown" is enough
  // for the tunnel.
  const Case cases[] = {
      {"no interfaces", {}, NetworkReachability::NotReachable},
      {"loopback only", {{"lo", "0x9", "unknown"}}, NetworkReachability::NotReachable},
      {"ethernet down",
       {{"lo", "0x9", "unknown"}, {"eth0", "0x1002", "down"}},
       NetworkReachability::NotReachable},
      {"up but no link", {{"eth0", "0x1003", "down"}}, NetworkReachability::NotReachable},
      {"ethernet up",
       {{"lo", "0x9", "unknown"}, {"eth0", "0x1003", "up"}},
       NetworkReachability::ReachableViaLocalAreaNetwork},
      {"tunnel without carrier report",
       {{"tun0", "0x1091", "unknown"}},
       NetworkReachability::ReachableViaLocalAreaNetwork},
      {"garbled flags", {{"eth0", "zz", "up"}}, NetworkReachability::NotReachable},
  };
  for (const Case& c : cases) {
    // Removes the interfaces of the previous case, which could otherwise answer for this one.
    fs::remove_all(root / "sys/class/net");
    fs::create_directories(root / "sys/class/net");
    for (const Iface& i : c.ifaces) {
      Write(fs::path("sys/class/net") / i.name / "flags", std::string(i.flags) + "\n");
      Write(fs::path("sys/class/net") / i.name / "operstate", std::string(i.state) + "\n");
    }
    EXPECT_EQ(SystemInfo::internetReachability(), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace engine
