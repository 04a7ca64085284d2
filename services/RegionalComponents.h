// Small scene components that connect scene objects to the regional publisher's bridge.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

// Shows the chest-tap overlay with its ad when the scene starts (for every player alike).
class GameStart : public engine::Behaviour {
 public:
  void Start() override;
};

// Asks for a banner when it becomes active, unless the shield is on or the player bought no-ads.
class ShowBanner : public engine::Behaviour {
 public:
  bool noAds = false;
  void OnEnable() override;
};

// Asks for a native ad on every activation after the first, unless told not to or shielded.
class ShowNative : public engine::Behaviour {
 public:
  bool notShowOnEnable = false;
  bool firstNotShow = true;
  void OnEnable() override;
  static void Show();
};

// Shows its object exactly while the main menu is up and the tap-to-start overlay is gone.
class ShowPrivacy : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> go;
  engine::Ref<engine::GameObject> main;
  void Start() override;

 private:
  engine::Routine Watch();
};

// The channel's service buttons: registers them with the bridge and calls its pages.
class More : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> yinSi, keFu, zhuXiao, moreGame;
  void Start() override;
  static void YinSi();
  static void KeFu();
  static void ZhuXiao();
  static void MoreGame();
};

class ShowVideo : public engine::Behaviour {};
