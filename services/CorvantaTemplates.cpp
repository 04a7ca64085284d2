/*
 * Makes the template holder on demand and caches it; a failed attempt caches nothing, so the next
 * call tries again.
 */
#include "services/CorvantaTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

CorvantaTemplates* CorvantaTemplates::Instance() {
  // A holder already being destroyed counts as gone and is replaced.
  if (CorvantaTemplates* cached = cached_.get(); cached && !cached->IsDestroying()) return cached;
  engine::TemplateRef tmpl = engine::Templates::Find(kTemplateName);
  if (!tmpl) {
    engine::Log::Error("CorvantaTemplates: no template ", kTemplateName);
    return nullptr;
  }
  engine::GameObject* made = engine::Instantiate(tmpl);
  CorvantaTemplates* holder = made ? made->GetComponent<CorvantaTemplates>() : nullptr;
  if (!holder) {
    engine::Log::Error("CorvantaTemplates: the template ", kTemplateName, " holds no template holder");
    // Without its holder component the new object is useless, so it is not left in the scene.
    if (made) engine::Object::Destroy(made);
    return nullptr;
  }
  engine::GameObject::DontDestroyOnLoad(made);
  cached_ = holder;
  return holder;
}
