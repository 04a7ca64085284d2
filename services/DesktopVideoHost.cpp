/*
 * Plays placeholder videos one after another from a queue. Play makes the host on first use and
 * queues a kind; Update counts the time, answers through the message router and moves on; Draw
 * paints the state from the GUI pass. The front of the queue is the video on screen and stays
 * there until it ends. SuperSonicManager is told of one ad showing for a whole run of queued
 * videos, not one per video.
 */
#include "services/DesktopVideoHost.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/MessageRouter.h"
#include "engine/render/ImmediateGui.h"
#include "engine/render/Screen.h"
#include "services/AdSettings.h"
#include "services/SuperSonicManager.h"

bool DesktopVideoHost::Play(AndroidToolEnum kind) {
  if (!AdSettings::Instance()->desktopVideoAvailable) return false;
  DesktopVideoHost* host = Current();
  if (!host) {
    auto* go = engine::GameObject::Create(std::string(kObjectName));
    engine::GameObject::DontDestroyOnLoad(go);
    host = go->AddComponent<DesktopVideoHost>();
    current_ = host;
  }
  // Queued before StartNext, because Update takes the kind of the running video from the front.
  host->queue_.push_back(kind);
  if (!host->showing_) host->StartNext();
  return true;
}

DesktopVideoHost* DesktopVideoHost::Current() { return engine::IsAlive(current_) ? current_.get() : nullptr; }

float DesktopVideoHost::Progress() const {
  const float length = AdSettings::Instance()->desktopVideoSeconds;
  if (!showing_) return 0;
  // A length of zero or less counts as finished, which also avoids dividing by zero. With a length
  // of 5, 2 elapsed seconds give 0.4.
  return length <= 0 ? 1.0f : std::clamp(elapsed_ / length, 0.0f, 1.0f);
}

void DesktopVideoHost::OnEnable() {
  if (engine::ImmediateGui* gui = engine::ImmediateGui::Current())
    guiPass_ = gui->OnGUI.Add([this](engine::ImmediateGui& pass) {
      if (showing_) Draw(pass);
    });
}

// The handler captures this, so it must not stay subscribed past the host.
void DesktopVideoHost::OnDisable() { guiPass_.Reset(); }

void DesktopVideoHost::StartNext() {
  elapsed_ = 0;
  // Skipped between queued videos: two in a row reset elapsed_ twice but begin and end the ad
  // showing once.
  if (!showing_) {
    showing_ = true;
    SuperSonicManager::BeginAdShowing();
  }
}

void DesktopVideoHost::Stop() {
  if (!showing_) return;
  showing_ = false;
  SuperSonicManager::EndAdShowing();
}

// Real time: the game is paused while the video shows.
void DesktopVideoHost::Update() {
  if (!showing_) return;
  elapsed_ += engine::Time::unscaledDeltaTime();
  if (elapsed_ < AdSettings::Instance()->desktopVideoSeconds) return;
  const AndroidToolEnum kind = queue_.front();
  // Popped before the answer goes out, while showing_ is still true: a Play made by the receiver
  // only queues, and the check below then starts it.
  queue_.pop_front();
  engine::MessageRouter::Main().Send(std::string(AndroidTool::objName), "AdSuccessCallBack",
                                     std::to_string(static_cast<int>(kind)));
  if (queue_.empty()) {
    Stop();
  } else {
    StartNext();
  }
}

void DesktopVideoHost::OnDestroy() {
  // Ends the ad showing even when the host goes in mid-video.
  Stop();
  if (current_.get() == this) current_ = nullptr;
}

void DesktopVideoHost::Draw(engine::ImmediateGui& gui) const {
  const auto w = static_cast<float>(engine::Screen::width());
  const auto h = static_cast<float>(engine::Screen::height());
  const engine::Color savedBackground = gui.backgroundColor;
  const engine::Color savedContent = gui.contentColor;
  const int savedSize = gui.fontSize;

  // One control over the whole screen: a press on the video takes no touch of the game beneath.
  const engine::Color savedPressed = gui.pressedColor;
  gui.backgroundColor = gui.pressedColor = {0.03f, 0.03f, 0.05f, 1.0f};
  (void)gui.Button({0, 0, w, h}, "");
  gui.pressedColor = savedPressed;
  gui.fontSize = std::max(12, static_cast<int>(h * 0.12f));
  gui.contentColor = {0.92f, 0.92f, 0.95f, 1.0f};
  gui.backgroundColor = {0, 0, 0, 0};
  gui.Box({0, h * 0.30f, w, h * 0.16f}, "Video");

  const engine::Rect bar{w * 0.2f, h * 0.58f, w * 0.6f, std::max(8.0f, h * 0.035f)};
  gui.backgroundColor = {0.25f, 0.25f, 0.3f, 1.0f};
  gui.Box(bar);
  gui.backgroundColor = {0.95f, 0.75f, 0.2f, 1.0f};
  const float inset = std::max(2.0f, bar.height * 0.15f);
  // On a 1920 by 1080 screen the bar is 1152 by 37.8 and the inset 5.67, so half progress fills
  // about 570 wide.
  gui.Box({bar.x + inset, bar.y + inset, (bar.width - 2 * inset) * Progress(), bar.height - 2 * inset});

  gui.backgroundColor = savedBackground;
  gui.contentColor = savedContent;
  gui.fontSize = savedSize;
}
