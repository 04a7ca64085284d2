/*
 * Keeps two counters, one for input holds and one for transition locks, and writes them to the
 * input manager as two flags. Taking a hold adds the gate component if it is absent, while giving
 * one back uses the gate only if it exists.
 */
#include "foundation/gui/GUIInputGate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/vorl/vorlUIManager.h"

GUIInputGate* GUIInputGate::InstanceIfExist() {
  engine::vorlUIManager* manager = engine::vorlUIManager::InstanceIfExist();
  return manager ? manager->gameObject()->GetComponent<GUIInputGate>() : nullptr;
}

GUIInputGate* GUIInputGate::Instance() {
  engine::vorlUIManager* manager = engine::vorlUIManager::Instance();
  auto* gate = manager->gameObject()->GetComponent<GUIInputGate>();
  return gate ? gate : manager->gameObject()->AddComponent<GUIInputGate>();
}

// Both flags are derived anew from the counts: after two holds and one release the count is 1 and
// input stays off.
void GUIInputGate::Apply() {
  engine::vorlUIManager* manager = engine::vorlUIManager::Instance();
  manager->set_InputEnabled(inputHolds_ == 0);
  manager->set_LockedForTransition(transitionLocks_ > 0);
}

void GUIInputGate::HoldInput() {
  GUIInputGate* gate = Instance();
  ++gate->inputHolds_;
  gate->Apply();
}

void GUIInputGate::ReleaseInput() {
  GUIInputGate* gate = InstanceIfExist();
  if (!gate) return;  // the scene and its input manager are gone
  // The count must not drop below zero: from -1 the next hold would reach 0 and leave input on.
  if (gate->inputHolds_ == 0) {
    engine::Log::Warning("GUI input released more often than held");
  } else {
    --gate->inputHolds_;
  }
  gate->Apply();
}

void GUIInputGate::LockTransition() {
  GUIInputGate* gate = Instance();
  ++gate->transitionLocks_;
  gate->Apply();
}

void GUIInputGate::UnlockTransition() {
  GUIInputGate* gate = InstanceIfExist();
  if (!gate) return;
  if (gate->transitionLocks_ == 0) {
    engine::Log::Warning("GUI transition lock released more often than taken");
  } else {
    --gate->transitionLocks_;
  }
  gate->Apply();
}

// Reading a count also adds the gate when there is none.
int GUIInputGate::InputHolds() { return Instance()->inputHolds_; }
int GUIInputGate::TransitionLocks() { return Instance()->transitionLocks_; }

GUIInputGate::Hold::Hold(Kind kind) : kind_(kind) {
  if (kind_ == Kind::Input)
    HoldInput();
  else
    LockTransition();
}

void GUIInputGate::Hold::Release() {
  if (!held_) return;
  // Cleared first, so the destructor after an explicit Release gives nothing back twice.
  held_ = false;
  if (kind_ == Kind::Input)
    ReleaseInput();
  else
    UnlockTransition();
}
