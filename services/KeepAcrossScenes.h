// The publisher's managers live for the whole process. Only a root object survives a scene load,
// so a manager made under another object (the game manager makes them as its children) becomes a
// root first.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

inline void KeepAcrossScenes(engine::GameObject* object) {
  if (!object) return;
  if (object->transform()->parent()) object->transform()->SetParent(nullptr);
  engine::GameObject::DontDestroyOnLoad(object);
}
