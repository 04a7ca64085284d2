// The popups of the GUI: one active popup, a queue behind it, and a forced mode that replaces or
// overlays the active one (an overlaid popup returns when the overlay hides). Every popup that
// becomes active plays "proposal_appear". The manager owns every popup handed to it: it destroys
// the active one once hidden, and whatever it refuses, drops or displaces.
#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "foundation/core/SceneSingleton.h"
#include "foundation/gui/GUIPopup.h"
#include "foundation/gui/GUITypes.h"

class GUIPopupManager : public SceneSingleton<GUIPopupManager> {
 public:
  struct PopupTemplate {
    PopupType type = PopupType::None;
    engine::TemplateRef tmpl;
  };

  // Searched in order: the first template of a type wins.
  std::vector<PopupTemplate> popupsTemplates;
  // Raised whenever the active popup has hidden.
  static inline engine::Event<> OnOverlayedPopupHide;
  // Raised whenever a popup becomes active (the appear sound plays then).
  engine::Event<GUIPopup*> OnPopupActivated;

  // Shows, queues or overlays the popup of `typePopup` (made from its template unless `popup` is
  // given) and returns it; null when none could be made or the request was refused.
  GUIPopup* ShowPopup(PopupType typePopup, bool force = false, GUIPopup* popup = nullptr,
                      bool isOverlayedPopup = false);
  void HideActivePopup(bool clearQueue);
  void HidePopup(PopupType typePopup, bool clearQueue);
  // Drops the queue and hides the active popup at once.
  void ClearAll();

  GUIPopup* ActivePopup() const { return activePopup.get(); }
  GUIPopup* OverlaidPopup() const { return oldActive.get(); }
  size_t QueueCount() const { return popupsQueue.size(); }
  const PopupTemplate* PopupWithType(PopupType type) const;
  float GuiScale();

  void Awake() override;
  void OnDestroy() override;

 private:
  void set_ActivePopup(GUIPopup* popup);
  void OnPopupHidden(GUIPopup* popup);
  void Track(GUIPopup* popup);
  void Untrack(GUIPopup* popup);
  bool IsTypeShownOrQueued(PopupType type) const;
  void DropQueue();

  std::deque<engine::Ref<GUIPopup>> popupsQueue;
  engine::Ref<GUIPopup> activePopup;
  engine::Ref<GUIPopup> oldActive;
  float guiScale = -1;
  std::vector<std::pair<engine::Ref<GUIPopup>, engine::Subscription>> hideHandlers_;
};
