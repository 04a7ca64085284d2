/*
 * Runs popups through one active slot, a queue and a slot for the popup under an overlay.
 * ShowPopup obtains the popup, puts it under the manager and either forces it in, activates it,
 * queues it or refuses it. Tracking subscribes to the popup's OnPopupHide, and OnPopupHidden then
 * destroys it and brings back the overlaid popup or takes the next from the queue. A popup must
 * therefore be tracked before its hide ends, or the active slot would stay taken.
 */
#include "foundation/gui/GUIPopupManager.h"

#include <algorithm>

#include "audio/AudioKeys.h"
#include "audio/AudioManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/gui/ScreenDimentions.h"

void GUIPopupManager::Awake() {
  SceneSingleton<GUIPopupManager>::Awake();
  const float scale = GuiScale();
  transform()->set_localScale({1 / scale, 1 / scale, 1});
}

void GUIPopupManager::OnDestroy() {
  hideHandlers_.clear();
  SceneSingleton<GUIPopupManager>::OnDestroy();
}

// Worked out on the first call and kept, a negative value meaning not yet known; later resizes do
// not alter it. A virtual height of 1080 on a screen 540 pixels high gives 2, so Awake scales the
// manager by 0.5. A screen height of zero gives 1 instead of a division by zero.
float GUIPopupManager::GuiScale() {
  if (guiScale < 0) {
    const int height = engine::Screen::height();
    guiScale =
        height > 0 ? static_cast<float>(ScreenDimentions::Height()) / static_cast<float>(height) : 1.0f;
  }
  return guiScale;
}

const GUIPopupManager::PopupTemplate* GUIPopupManager::PopupWithType(PopupType type) const {
  for (const auto& entry : popupsTemplates)
    if (entry.type == type && entry.tmpl) return &entry;
  return nullptr;
}

// Null only empties the slot, with no sound and no event.
void GUIPopupManager::set_ActivePopup(GUIPopup* popup) {
  activePopup = popup;
  if (!popup) return;
  AudioManager::PlayAudioWithKey(AudioKeys::UI::PROPOSAL_APPEAR);
  OnPopupActivated.Invoke(popup);
}

// Untracking first keeps one subscription per popup. A queued popup comes through here twice, once
// on entering the queue and once on leaving it.
void GUIPopupManager::Track(GUIPopup* popup) {
  Untrack(popup);
  hideHandlers_.emplace_back(popup, popup->OnPopupHide.Add([this](GUIPopup* p) { OnPopupHidden(p); }));
}

// Entries whose popup has been destroyed are swept out on the same pass.
void GUIPopupManager::Untrack(GUIPopup* popup) {
  std::erase_if(hideHandlers_,
                [popup](const auto& entry) { return !entry.first || entry.first.get() == popup; });
}

bool GUIPopupManager::IsTypeShownOrQueued(PopupType type) const {
  if (activePopup && activePopup.get()->TypePopup() == type) return true;
  return std::any_of(popupsQueue.begin(), popupsQueue.end(),
                     [type](const auto& queued) { return queued && queued.get()->TypePopup() == type; });
}

GUIPopup* GUIPopupManager::ShowPopup(PopupType typePopup, bool force, GUIPopup* popup,
                                     bool isOverlayedPopup) {
  // A live popup passed in is used as it is, and typePopup then serves for the duplicate check and
  // the messages. A null or destroyed one is replaced by a new copy of the template.
  if (!engine::IsAlive(popup)) {
    popup = nullptr;
    if (const PopupTemplate* entry = PopupWithType(typePopup)) {
      engine::GameObject* go = engine::Instantiate(*entry->tmpl, transform());
      popup = go ? go->GetComponent<GUIPopup>() : nullptr;
      if (go && !popup) {
        engine::Log::Error("Popup template ", entry->tmpl->name, " has no popup component");
        engine::Object::Destroy(go);
      }
    }
  }
  if (!popup) {
    CustomDebug::LogError("Can't find popup with id = " + ToString(typePopup), this);
    engine::Log::Error("Can't find popup with id = ", ToString(typePopup));
    return nullptr;
  }

  engine::Transform* t = popup->transform();
  const engine::Vector3 position = t->localPosition();
  t->SetParent(transform(), false);
  t->set_localScale({1, 1, 1});
  // The local position read before the change of parent is put back, so the popup keeps its own
  // offset while its scale becomes 1.
  t->set_localPosition(position);

  // A forced popup skips the duplicate check and leaves the queue untouched.
  if (force) {
    Track(popup);
    popup->Show();
    if (GUIPopup* current = activePopup.get()) {
      oldActive = current;
      set_ActivePopup(popup);
      if (!isOverlayedPopup) {
        oldActive = nullptr;
        // The displaced popup is no longer tracked: it goes once its hide has ended.
        Untrack(current);
        current->HideImmediately();
        engine::Object::Destroy(current->gameObject());
      }
    } else {
      set_ActivePopup(popup);
    }
    return popup;
  }

  if (!IsTypeShownOrQueued(typePopup)) {
    Track(popup);
    // A waiting popup already exists as an object, but its Show is not called until it leaves the
    // queue.
    if (activePopup) {
      popupsQueue.emplace_back(popup);
    } else {
      // Made active before Show, so that a popup which leaves as soon as it is shown finds itself
      // in the slot when it calls HideActivePopup.
      set_ActivePopup(popup);
      popup->Show();
    }
    return popup;
  }

  CustomDebug::LogError("Popup with id allready showed up or inside queue = " + ToString(typePopup), this);
  engine::Log::Warning("Popup with id allready showed up or inside queue = ", ToString(typePopup));
  // Refused: nothing tracks this copy, so it must not stay behind (unless it is the very popup
  // already on show or waiting).
  const bool known = popup == activePopup.get() ||
                     std::any_of(popupsQueue.begin(), popupsQueue.end(),
                                 [popup](const auto& queued) { return queued.get() == popup; });
  if (!known) engine::Object::Destroy(popup->gameObject());
  return nullptr;
}

void GUIPopupManager::OnPopupHidden(GUIPopup* popup) {
  // A popup that hides beneath an overlay stops here and stays in oldActive; it is dealt with when
  // the overlay goes.
  if (!popup || popup != activePopup.get()) return;
  Untrack(popup);
  OnOverlayedPopupHide.Invoke();
  engine::Object::Destroy(popup->gameObject());
  activePopup = nullptr;
  if (GUIPopup* previous = oldActive.get()) {
    oldActive = nullptr;
    // The overlaid popup returns only if its object is still on. Its own hide would have switched
    // the object off, and such a popup is destroyed here.
    if (previous->gameObject()->activeSelf()) {
      set_ActivePopup(previous);
    } else {
      Untrack(previous);
      engine::Object::Destroy(previous->gameObject());
    }
    return;
  }
  while (!popupsQueue.empty()) {
    GUIPopup* next = popupsQueue.front().get();
    // Taken off the queue before ShowPopup, whose duplicate check would otherwise find the popup
    // waiting and refuse it. The active slot was emptied above for the same reason. Entries
    // destroyed while waiting are skipped.
    popupsQueue.pop_front();
    if (next) {
      ShowPopup(next->TypePopup(), false, next, false);
      return;
    }
  }
}

void GUIPopupManager::DropQueue() {
  for (auto& queued : popupsQueue) {
    if (GUIPopup* popup = queued.get()) {
      Untrack(popup);
      engine::Object::Destroy(popup->gameObject());
    }
  }
  popupsQueue.clear();
}

void GUIPopupManager::HideActivePopup(bool clearQueue) {
  // The queue goes first; otherwise the end of the hide would bring up the next popup in it.
  if (clearQueue) DropQueue();
  if (GUIPopup* popup = activePopup.get()) popup->Hide();
}

void GUIPopupManager::HidePopup(PopupType typePopup, bool clearQueue) {
  if (activePopup && activePopup.get()->TypePopup() == typePopup) HideActivePopup(clearQueue);
}

void GUIPopupManager::ClearAll() {
  DropQueue();
  if (GUIPopup* popup = activePopup.get()) popup->HideImmediately();
}
