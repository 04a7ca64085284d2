/*
 * Looks the shared root up by name before creating one, so repeated calls reuse a root that
 * exists.
 */
#include "foundation/core/SceneSingleton.h"

namespace singleton_detail {

engine::Transform* FindOrCreateAutoRoot(const std::string& name) {
  engine::GameObject* root = engine::GameObject::Find(name);
  if (!root) {
    root = engine::GameObject::Create(name);
    engine::GameObject::DontDestroyOnLoad(root);
  }
  return root->transform();
}

}  // namespace singleton_detail
