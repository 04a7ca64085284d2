// The chest-tap overlay: a chest to tap until a bar fills. What it shows is what it gives: when
// shown with its ad, filling the bar asks for a rewarded video of the result chest's kind under a
// request of its own, and a watched video pays that chest (OnChestPaid). It latches once per
// showing and closes a moment after the bar filled. It is drawn in the immediate GUI pass and made
// from the template "ChestTouch".
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "services/AndroidTool.h"

namespace engine {
class ImmediateGui;
}

class CheckTouch : public engine::Behaviour {
 public:
  static constexpr std::string_view kTemplateName = "ChestTouch";
  // The video the overlay asked for was watched: the chest it showed is paid.
  static inline engine::Event<> OnChestPaid;

  // Shows the overlay (made on first use); nothing while it already shows.
  static void Show(bool useAd, std::function<void()> callback);
  static CheckTouch* Instance();

  float slider = 0;  // the bar, 0 to 1
  bool isGet = false;
  bool isAd = false;
  bool useAd = false;
  int touchID = -1;
  engine::Vector2 scale{1.1f, 1.1f};

  // One tap on the chest.
  void TouchCheck();
  void CheckValue();
  // The tap area and the bar, in screen pixels from the top-left.
  engine::Rect ChestRect() const;
  engine::Rect BarRect() const;
  void Draw(engine::ImmediateGui& gui);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::function<void()> action;
  AdRequest video_;
  float closeIn_ = -1;  // real seconds until it closes, negative while open
  float pulse_ = 0;
  engine::Subscription guiPass_;
  static inline engine::Ref<CheckTouch> instance_;
};
