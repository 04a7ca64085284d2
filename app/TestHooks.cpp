#include "app/TestHooks.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "app/DuelScene.h"
#include "engine/core/FileIo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "engine/render/vorl/vorlUIManager.h"
#include "foundation/gui/GUIPopup.h"
#include "foundation/gui/GUIPopupManager.h"
#include "foundation/gui/GUIScreenManager.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/render/vorlTextMesh.h"
#include "match/GameManager.h"
#include "profile/ShopItem.h"
#include "screens/MenuScreen.h"
#include "screens/TapToStartScreen.h"

namespace {

constexpr int kReportEveryFrames = 5;
// Frames a new screen or popup is given to finish its show animation before its picture.
constexpr int kSettleFrames = 60;

template <class T>
T* Existing() {
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  if (!engine) return nullptr;
  std::vector<T*> found = engine->FindObjectsOfType<T>();
  return found.empty() ? nullptr : found.front();
}

std::string PathOf(const engine::GameObject& go) {
  std::string path = go.name();
  for (const engine::Transform* t = go.transform()->parent(); t; t = t->parent())
    path = t->gameObject()->name() + "/" + path;
  return path;
}

// The camera that draws the GUI: the one named so by the GUI root.
engine::Camera* GuiCamera() {
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  if (!engine) return nullptr;
  for (engine::Camera* camera : engine->FindObjectsOfType<engine::Camera>())
    if (camera->gameObject()->name() == "GUICamera") return camera;
  return nullptr;
}

std::string TopScreen() {
  const GUIScreenManager* screens = Existing<GUIScreenManager>();
  return screens ? ToString(screens->ActiveScreen()) : "None";
}

std::string TopPopup() {
  const GUIPopupManager* popups = Existing<GUIPopupManager>();
  const GUIPopup* popup = popups ? popups->ActivePopup() : nullptr;
  return popup ? ToString(popup->TypePopup()) : "None";
}

// A JSON string literal of `text`.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

// The tap-to-start overlay covers whatever screen is below it.
bool TapToStartShown() {
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  if (!engine) return false;
  for (const TapToStartScreen* overlay : engine->FindObjectsOfType<TapToStartScreen>())
    if (overlay->gameObject()->activeInHierarchy()) return true;
  return false;
}

std::string StateName() {
  if (TapToStartShown()) return "TapToStart";
  return TopScreen() + (TopPopup() == "None" ? "" : "-" + TopPopup());
}

// What a label shows: its text through the localisation table.
std::string Shown(const vorlTextMesh& text) { return LocalisationManager::LocalizedStringOrSource(text.text()); }

}  // namespace

TestHooks::TestHooks(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::error_code ec;
  std::filesystem::create_directories(folder_ / "shots", ec);
  if (ec) engine::Log::Error("[TestHooks] cannot make ", (folder_ / "shots").string(), ": ", ec.message());
  // A later launch with the same report folder numbers its pictures on from the earlier ones.
  for (const auto& entry : std::filesystem::directory_iterator(folder_ / "shots", ec))
    if (entry.path().extension() == ".png") ++shots_;
}

std::string TestHooks::Report(int frame) {
  const GameManager* game = Existing<GameManager>();
  std::string out = "{\"frame\": " + std::to_string(frame) + ", \"screen\": " + Quoted(TopScreen()) +
                    ", \"popup\": " + Quoted(TopPopup()) +
                    ", \"overlay\": " + (TapToStartShown() ? "\"TapToStart\"" : "\"None\"") +
                    ", \"paused\": " + (game != nullptr && game->IsGamePaused() ? "true" : "false") +
                    ", \"width\": " + std::to_string(engine::Screen::width()) +
                    ", \"height\": " + std::to_string(engine::Screen::height()) + ",\n \"buttons\": [";
  std::string texts, coins;
  engine::Camera* camera = GuiCamera();
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  if (engine && camera) {
    const float height = static_cast<float>(engine::Screen::height());
    bool first = true;
    for (engine::vorlUIItem* item : engine->FindObjectsOfType<engine::vorlUIItem>()) {
      if (!item->enabled() || !item->gameObject()->activeInHierarchy()) continue;
      engine::Vector3 at = item->transform()->position();
      if (item->hasHitArea) at = item->transform()->TransformPoint(item->hitCenter);
      const engine::Vector3 p = camera->WorldToScreenPoint(at);
      // Only what a press there would reach: the UI's own hit test (a button under another
      // screen, a blocker or outside the view is not listed).
      const engine::vorlUIManager* ui = engine::vorlUIManager::InstanceIfExist();
      const engine::vorlUIItem* hit = ui ? ui->RaycastForUIItem({p.x, p.y}) : nullptr;
      if (hit != item && !(hit && hit->ParentUIItem() == item)) continue;
      std::string label;
      for (const vorlTextMesh* text : item->GetComponentsInChildren<vorlTextMesh>())
        label += (label.empty() ? "" : " ") + Shown(*text);
      out += std::string(first ? "\n  " : ",\n  ") + "{\"name\": " + Quoted(item->gameObject()->name()) +
             ", \"path\": " + Quoted(PathOf(*item->gameObject())) +
             ", \"x\": " + std::to_string(static_cast<int>(p.x + 0.5f)) +
             // window pixels, from the top
             ", \"y\": " + std::to_string(static_cast<int>(height - p.y + 0.5f)) +
             ", \"label\": " + Quoted(label) + "}";
      first = false;
    }
    for (const vorlTextMesh* text : engine->FindObjectsOfType<vorlTextMesh>()) {
      if (!text->gameObject()->activeInHierarchy() || text->text().empty()) continue;
      texts += (texts.empty() ? "" : ", ") + Quoted(Shown(*text));
      // The player's coins as the screen on top shows them: the label of a "coins" counter.
      const engine::Transform* parent = text->transform()->parent();
      if (coins.empty() && parent && parent->gameObject()->name() == "coins" &&
          text->gameObject()->name() == "label")
        coins = Shown(*text);
    }
  }
  out += "],\n \"texts\": [" + texts + "]";
  if (!coins.empty()) out += ", \"coins\": " + Quoted(coins);
  // The fighter in the menu's carousel centre: which one, and whether the player has it.
  for (const MenuScreen* menu :
       engine ? engine->FindObjectsOfType<MenuScreen>() : std::vector<MenuScreen*>{}) {
    const ShopItemCharacter* fighter =
        menu->gameObject()->activeInHierarchy() ? menu->SelectedCharacter() : nullptr;
    if (!fighter) continue;
    out += ",\n \"fighter\": {\"id\": " + Quoted(fighter->ProductID()) +
           ", \"index\": " + std::to_string(menu->SelectedIndex()) +
           ", \"owned\": " + (fighter->Availible() ? "true" : "false") +
           ", \"price\": " + std::to_string(fighter->PriceCoins()) + "}";
    break;
  }
  // On a person's turn: a throw that the computer would make, as a drag in window pixels.
  if (const std::optional<SuggestedThrow> shot = SuggestThrow()) {
    const float height = static_cast<float>(engine::Screen::height());
    const auto px = [](float v) { return std::to_string(static_cast<int>(v + 0.5f)); };
    out += ",\n \"throw\": {\"x1\": " + px(shot->from.x) + ", \"y1\": " + px(height - shot->from.y) +
           ", \"x2\": " + px(shot->to.x) + ", \"y2\": " + px(height - shot->to.y) + "}";
  }
  return out + "}\n";
}

void TestHooks::OnFrameEnd() {
  const int frame = engine::Time::frameCount();
  const std::string state = StateName();
  if (state != pendingState_) {
    pendingState_ = state;
    pendingSince_ = frame;
  } else if (state != shownState_ && frame - pendingSince_ >= kSettleFrames) {
    // The window keeps the next frame it draws; the picture is saved once it has.
    if (engine::RenderSystem* render = engine::RenderSystem::Current()) render->backend().KeepNextFrame();
    shotDue_ = true;
    shownState_ = state;
  } else if (shotDue_) {
    shotDue_ = false;
    SaveShot(state);
  }
  if (frame % kReportEveryFrames != 0) return;
  const std::string report = Report(frame);
  std::string why;
  if (!engine::WriteFileAtomically(folder_ / "ui.json", report, &why))
    engine::Log::Error("[TestHooks] cannot write ", (folder_ / "ui.json").string(), ": ", why);
}

void TestHooks::SaveShot(const std::string& state) {
  engine::RenderSystem* render = engine::RenderSystem::Current();
  if (!render) return;
  const char* orientation = engine::Screen::width() >= engine::Screen::height() ? "landscape" : "portrait";
  char name[160];
  std::snprintf(name, sizeof name, "%03d-%s-%s.png", ++shots_, state.c_str(), orientation);
  if (!render->SaveFramePNG(folder_ / "shots" / name))
    engine::Log::Warning("[TestHooks] no picture of ", state);
}
