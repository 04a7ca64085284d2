#include "foundation/device/NativeEventsWrapper.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AndroidInterop.h"
#include "engine/platform/MessageRouter.h"
#include "engine/platform/PlatformSystem.h"
#include "foundation/device/AndroidPlugin.h"
#include "foundation/device/DeviceInfo.h"
#include "support/TestWorld.h"

namespace {

TEST(NativeEventsWrapperTest, MemoryWarningMessageReachesListenersInOrderThenUnloads) {
  testing_support::TestWorld world;
  engine::Engine& engine = world.engine();
  engine.AddSystem<engine::PlatformSystem>();
  engine::LogCapture log;
  NativeEventsWrapper* wrapper = NativeEventsWrapper::Instance();
  ASSERT_NE(wrapper, nullptr);
  std::vector<std::string> order;
  engine::Subscription a = NativeEventsWrapper::OnApplicationDidReceiveMemoryWarning.Add([&] {
    order.push_back("audio");
    EXPECT_FALSE(log.Contains("Unloading unused assets"));
  });
  engine::Subscription b =
      NativeEventsWrapper::OnApplicationDidReceiveMemoryWarning.Add([&] { order.push_back("second"); });

  // The platform sends a message to the object's name, from any thread; it arrives on the main
  // thread at the start of the next frame.
  std::thread platform([&] {
    engine::MessageRouter::Main().Send(wrapper->gameObject()->name(), "ReceiveMemoryWarning", "low memory");
  });
  platform.join();
  EXPECT_TRUE(order.empty());
  engine.Step(1.0f / 60);
  EXPECT_EQ(order, (std::vector<std::string>{"audio", "second"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Unloading unused assets"));

  // Listeners that left hear nothing more; without listeners only the unload happens.
  a.Reset();
  b.Reset();
  log.Clear();
  engine::MessageRouter::Main().Send("NativeEventsWrapper", "ReceiveMemoryWarning", "");
  engine.Step(1.0f / 60);
  EXPECT_EQ(order.size(), 2u);
  EXPECT_TRUE(log.Contains("Unloading unused assets"));

  // An inactive wrapper receives nothing.
  wrapper->gameObject()->SetActive(false);
  engine::MessageRouter::Main().Send("NativeEventsWrapper", "ReceiveMemoryWarning", "");
  engine.Step(1.0f / 60);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "dropped"));
}

TEST(AndroidPluginTest, StaticCallsGoToTheInteropAndNoReplyEverArrives) {
  auto* desktop = dynamic_cast<engine::DesktopAndroidInterop*>(&engine::AndroidInterop::Current());
  ASSERT_NE(desktop, nullptr);
  desktop->Clear();
  AndroidPlugin& plugin = AndroidPlugin::Instance();
  EXPECT_EQ(&plugin, &AndroidPlugin::Instance());
  int replies = 0;
  plugin.RegisterCallback("com.brasslune.android.SoundManager", [&](const std::string&) { ++replies; });
  for (int i = 0; i < 3; ++i)
    plugin.CallStatic("com.brasslune.android.SoundManager", "Play", {i, std::string("x")});
  plugin.Call("com.brasslune.android.SoundManager", "Stop");  // no plug-in object: no call
  EXPECT_EQ(replies, 0);
  ASSERT_EQ(desktop->calls().size(), 3u);
  EXPECT_EQ(desktop->calls()[0].className, "com.brasslune.android.SoundManager");
  EXPECT_EQ(desktop->calls()[0].method, "Play");
  EXPECT_EQ(std::get<int>(desktop->calls()[2].arguments[0]), 2);
}

TEST(AndroidPluginTest, ListenerLogsAndPassesTheReplyOn) {
  engine::LogCapture log;
  std::string got;
  AndroidPlugin::CallbackListener listener([&](const std::string& r) { got = r; });
  listener.OnCallback("ok");
  EXPECT_EQ(got, "ok");
  EXPECT_TRUE(log.Contains("Universal callback!!!"));
  AndroidPlugin::CallbackListener empty;
  empty.OnCallback("ignored");  // no callback: only the log line
}

TEST(DeviceInfoTest, ClassIsHighAndTheIdentifierIsStable) {
  EXPECT_EQ(DeviceInfo::CurrentClass(), DeviceInfo::PerformanceClass::High);
  EXPECT_EQ(static_cast<int>(DeviceInfo::CurrentClass()), 6);
  EXPECT_FALSE(DeviceInfo::UUID().empty());
  EXPECT_EQ(DeviceInfo::UUID(), DeviceInfo::UUID());
}

}  // namespace
