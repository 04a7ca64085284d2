#include "foundation/actions/ActionManager.h"

#include <algorithm>

namespace Actions {

bool ActionManager::Owns(const Action& entry, const engine::Component* sender) {
  if (entry.hasOwner != (sender != nullptr)) return false;
  return entry.target.get() == sender;
}

void ActionManager::AddAction(engine::Component* sender, const ActionPtr& senderAction) {
  if (!senderAction) return;
  for (const Action& entry : actionList) {
    if (entry.actionTarget != senderAction || !Owns(entry, sender)) continue;
    if (!senderAction->IsFinish()) return;
    // Listed and finished: restart in place; a second entry would step it twice per update.
    senderAction->StartAction();
    return;
  }
  senderAction->StartAction();
  actionList.push_back(Action{senderAction, sender, sender != nullptr});
}

void ActionManager::RemoveAction(engine::Component* sender, const ActionPtr& senderAction) {
  for (const Action& entry : actionList) {
    if (entry.actionTarget == senderAction && Owns(entry, sender)) {
      entry.actionTarget->StopAction();
      return;
    }
  }
}

void ActionManager::RemoveAllActionsWithSender(engine::Component* sender) {
  for (const Action& entry : actionList) {
    if (Owns(entry, sender)) entry.actionTarget->StopAction();
  }
}

void ActionManager::RemoveAll() {
  for (const Action& entry : actionList) entry.actionTarget->StopAction();
}

void ActionManager::UpdateActions(float delta) {
  if (updating) return;  // an update from inside an action's step would upset the walk
  struct Guard {
    Guard() { updating = true; }
    ~Guard() { updating = false; }
  } guard;
  indexActionsRemove.clear();
  // Entries added while stepping wait for the next update.
  const size_t count = actionList.size();
  for (size_t i = 0; i < count; ++i) {
    Action entry = actionList[i];  // stepping may add entries and move the list
    if (entry.hasOwner && !entry.target.alive()) {
      // The owner is gone: its action ends now rather than acting on a freed scene.
      entry.actionTarget->StopAction();
      indexActionsRemove.push_back(static_cast<int>(i));
      continue;
    }
    if (entry.actionTarget->IsFinish()) {
      indexActionsRemove.push_back(static_cast<int>(i));
    } else {
      entry.actionTarget->UpdateAction(delta);
    }
  }
  for (auto it = indexActionsRemove.rbegin(); it != indexActionsRemove.rend(); ++it) {
    actionList.erase(actionList.begin() + *it);
  }
}

}  // namespace Actions
