/*
 * Runs a tap-to-fill bar from opening to payout. Show resets one reused overlay and activates it,
 * which subscribes Draw to the GUI pass; a press on the chest there raises the bar, and Update
 * drains it between presses. Reaching the goal latches isGet, asks for the video if wanted and
 * starts a countdown, after which Update runs the caller's callback and hides the overlay.
 */
#include "services/CheckTouch.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/ImmediateGui.h"
#include "engine/render/Screen.h"
#include "services/AdSettings.h"
#include "services/DesktopVideoHost.h"

CheckTouch* CheckTouch::Instance() { return engine::IsAlive(instance_) ? instance_.get() : nullptr; }

// The callback runs when the overlay closes, whether or not a video was watched; a call made while
// it shows drops its callback.
void CheckTouch::Show(bool useAd, std::function<void()> callback) {
  CheckTouch* overlay = Instance();
  if (!overlay) {
    engine::GameObject* go = nullptr;
    if (engine::TemplateRef tmpl = engine::Templates::Find(kTemplateName)) go = engine::Instantiate(tmpl);
    if (!go) go = engine::GameObject::Create(std::string(kTemplateName));
    overlay = go->GetComponent<CheckTouch>();
    if (!overlay) overlay = go->AddComponent<CheckTouch>();
    instance_ = overlay;
  } else if (overlay->gameObject()->activeSelf()) {
    return;
  }
  overlay->action = std::move(callback);
  overlay->slider = 0;
  overlay->isGet = false;
  overlay->isAd = false;
  overlay->useAd = useAd;
  overlay->closeIn_ = -1;
  overlay->gameObject()->SetActive(true);
}

void CheckTouch::Awake() {
  instance_ = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

void CheckTouch::OnEnable() {
  if (engine::ImmediateGui* gui = engine::ImmediateGui::Current())
    guiPass_ = gui->OnGUI.Add([this](engine::ImmediateGui& pass) { Draw(pass); });
}

// The subscription's lambda captures this, so it must not outlive the time the overlay is enabled.
void CheckTouch::OnDisable() { guiPass_.Reset(); }

void CheckTouch::OnDestroy() {
  // Another overlay may have taken the slot since, and it must stay reachable.
  if (instance_.get() == this) instance_ = nullptr;
}

void CheckTouch::TouchCheck() {
  if (isGet) return;
  // Capped at the full bar, so a goal above 1 could never be reached. At 0.1 a tap, 0.95 becomes
  // 1, not 1.05.
  slider = std::min(1.0f, slider + AdSettings::Instance()->chestBarPerTap);
  CheckValue();
}

void CheckTouch::CheckValue() {
  if (isGet || slider < AdSettings::Instance()->chestBarGoal) return;
  isGet = true;  // once per showing
  if (useAd) {
    isAd = true;
    // The lambda captures nothing: it pays through the static event without touching the overlay.
    video_ = AndroidTool::CallAdEvent(AndroidToolEnum::ResultChest, [](bool watched) {
      if (watched) OnChestPaid.Invoke();
    });
  }
  // Counts from the fill, not from the end of the video.
  closeIn_ = AdSettings::Instance()->chestCloseDelaySeconds;
}

void CheckTouch::Update() {
  // Unscaled time keeps the drain and the close countdown running while the game's time scale is
  // zero.
  const float dt = engine::Time::unscaledDeltaTime();
  pulse_ += dt;
  if (!isGet) {
    slider = std::max(0.0f, slider - AdSettings::Instance()->chestBarDecayPerSecond * dt);
    return;
  }
  if (closeIn_ < 0) return;
  closeIn_ -= dt;
  if (closeIn_ > 0) return;
  closeIn_ = -1;
  // Emptied before it runs, so it runs once per showing. The overlay is still active here, so a
  // Show from inside the callback returns early.
  if (auto callback = std::exchange(action, nullptr)) callback();
  gameObject()->SetActive(false);
}

engine::Rect CheckTouch::ChestRect() const {
  const auto w = static_cast<float>(engine::Screen::width());
  const auto h = static_cast<float>(engine::Screen::height());
  // On a 1920 by 1080 screen the side is 367.2, which puts the corner at (776.4, 270).
  const float side = std::min(w, h) * 0.34f;
  return {(w - side) / 2, h * 0.42f - side / 2, side, side};
}

engine::Rect CheckTouch::BarRect() const {
  const auto w = static_cast<float>(engine::Screen::width());
  const auto h = static_cast<float>(engine::Screen::height());
  return {w * 0.25f, h * 0.72f, w * 0.5f, std::max(10.0f, h * 0.04f)};
}

void CheckTouch::Draw(engine::ImmediateGui& gui) {
  // A video on screen covers the overlay and takes every press.
  if (const DesktopVideoHost* video = DesktopVideoHost::Current(); video && video->IsShowing()) return;
  const auto w = static_cast<float>(engine::Screen::width());
  const auto h = static_cast<float>(engine::Screen::height());
  const engine::Color savedBackground = gui.backgroundColor;
  const engine::Color savedPressed = gui.pressedColor;
  const engine::Color savedContent = gui.contentColor;
  const int savedSize = gui.fontSize;

  gui.backgroundColor = {0, 0, 0, 0.72f};
  gui.Box({0, 0, w, h});
  gui.backgroundColor = {0, 0, 0, 0};
  gui.fontSize = std::max(12, static_cast<int>(h * 0.06f));
  gui.Box({0, h * 0.08f, w, h * 0.1f}, "Tap the chest!");

  // The chest pulses between its size and `scale` over a second, back and forth.
  const engine::Rect chest = ChestRect();
  // Gives 0 at pulse_ 0, 1 at one second and 0 again at two. A 200-pixel chest at scale 1.1 peaks
  // at 220, shifted 10 left to keep its centre.
  const float phase = 0.5f - 0.5f * std::cos(pulse_ * 3.14159265f);
  const float sx = 1 + (scale.x - 1) * phase, sy = 1 + (scale.y - 1) * phase;
  const engine::Rect drawn{chest.x + chest.width * (1 - sx) / 2, chest.y + chest.height * (1 - sy) / 2,
                           chest.width * sx, chest.height * sy};
  gui.backgroundColor = {0.55f, 0.32f, 0.12f, 1};
  gui.pressedColor = {0.65f, 0.40f, 0.16f, 1};
  gui.fontSize = std::max(12, static_cast<int>(chest.height * 0.16f));
  // The press area pulses with the drawing. A tap changes slider before the bar is drawn below, so
  // this same pass shows it.
  if (gui.Button(drawn, "")) TouchCheck();
  // Its lid's band and the lock.
  gui.backgroundColor = {0.95f, 0.78f, 0.2f, 1};
  gui.Box({drawn.x, drawn.y + drawn.height * 0.30f, drawn.width, drawn.height * 0.08f});
  gui.Box({drawn.x + drawn.width * 0.42f, drawn.y + drawn.height * 0.26f, drawn.width * 0.16f,
           drawn.height * 0.18f});
  gui.backgroundColor = {0, 0, 0, 0};
  gui.Box({drawn.x, drawn.y + drawn.height * 0.6f, drawn.width, drawn.height * 0.3f}, "CHEST");

  const engine::Rect bar = BarRect();
  gui.backgroundColor = {0.2f, 0.2f, 0.25f, 1};
  gui.Box(bar);
  gui.backgroundColor = {0.3f, 0.85f, 0.35f, 1};
  const float inset = std::max(2.0f, bar.height * 0.15f);
  gui.Box({bar.x + inset, bar.y + inset, (bar.width - 2 * inset) * slider, bar.height - 2 * inset});

  // The style lives in the GUI object passed in, so it is put back for whatever draws next.
  gui.backgroundColor = savedBackground;
  gui.pressedColor = savedPressed;
  gui.contentColor = savedContent;
  gui.fontSize = savedSize;
}
