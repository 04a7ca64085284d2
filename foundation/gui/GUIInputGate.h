// Counted holds on the toolkit's GUI input. Popup hides, screen transitions and screen hides each
// take a hold and give it back when they end; input returns only when the last hold is gone, so a
// second popup hide ending early cannot switch input on under the first. The counts live on the
// input manager's object and go with its scene.
#pragma once

#include "engine/core/Component.h"

class GUIInputGate : public engine::Behaviour {
 public:
  enum class Kind { Input, Transition };
  // One hold, given back when released or destroyed, whichever comes first; a step that never
  // ends (its object destroyed) still gives its hold back this way.
  class Hold {
   public:
    explicit Hold(Kind kind);
    ~Hold() { Release(); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    void Release();
    bool held() const { return held_; }

   private:
    Kind kind_;
    bool held_ = true;
  };

  // Input switched off (vorlUIManager::InputEnabled) while any hold is taken.
  static void HoldInput();
  static void ReleaseInput();
  // The click lock for screen transitions (vorlUIManager::LockedForTransition).
  static void LockTransition();
  static void UnlockTransition();

  static int InputHolds();
  static int TransitionLocks();

 private:
  static GUIInputGate* Instance();
  static GUIInputGate* InstanceIfExist();
  void Apply();

  int inputHolds_ = 0;
  int transitionLocks_ = 0;
};
