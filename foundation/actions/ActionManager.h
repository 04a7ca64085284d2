// Runs actions for their owners, stepped by whoever drives the manager.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/actions/ActionAbstract.h"

namespace Actions {

class ActionManager : public engine::Behaviour {
 public:
  struct Action {
    ActionPtr actionTarget;
    engine::Ref<engine::Component> target;
    bool hasOwner = false;  // an owner was given, so its destruction ends the action
  };

  static inline std::vector<Action> actionList;
  std::vector<int> indexActionsRemove;

  static void AddAction(engine::Component* sender, const ActionPtr& senderAction);
  static void RemoveAction(engine::Component* sender, const ActionPtr& senderAction);
  static void RemoveAllActionsWithSender(engine::Component* sender);
  void RemoveAll();
  void UpdateActions(float delta);

 private:
  static bool Owns(const Action& entry, const engine::Component* sender);
  static inline bool updating = false;
};

}  // namespace Actions
