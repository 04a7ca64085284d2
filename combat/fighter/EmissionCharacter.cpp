/*
 * Makes a copy of an idle effect template and hangs it behind the fighter or on its hand bone.
 * StartIdleEffect chooses and checks the copy, then restores the template's own local scale and
 * offset after attaching it.
 */
#include "combat/fighter/EmissionCharacter.h"

#include "combat/fighter/Character.h"
#include "combat/weapon/Emission.h"
#include "combat/weapon/EmittedSystemInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

engine::GameObject* EmissionCharacter::StartIdleEffect(engine::Transform* parent, engine::Vector3 position,
                                                       engine::Vector2 velocity, EmitType emitType,
                                                       idleEffectPositionType placement) {
  const bool background = placement == idleEffectPositionType::Background;
  if (!background && placement != idleEffectPositionType::LeftArm) return nullptr;
  // The LeftArm placement uses rightArmEffectTemplate, and kHandPath leads to the matching hand
  // bone.
  const engine::TemplateRef& tmpl = background ? backgroundIdleEffectTemplate : rightArmEffectTemplate;
  if (!tmpl || !tmpl->valid()) return nullptr;
  engine::GameObject* instance = engine::Instantiate(tmpl, nullptr);
  if (!instance) return nullptr;
  // The moment is read from the copy itself; a copy that carries no EmittedSystemInfo is accepted
  // for every moment.
  if (const auto* info = instance->GetComponent<EmittedSystemInfo>();
      info && info->GetEmitType() != emitType) {
    DestroyImmediate(instance);
    return nullptr;
  }
  // Read before attaching and written back afterwards, so the final local pose is the template's,
  // whatever position the caller passed.
  const engine::Vector3 scale = instance->transform()->localScale();
  const engine::Vector3 offset = instance->transform()->localPosition();
  if (background) {
    Emission::AddObject(instance, parent, position, velocity);
  } else {
    AddObjectToPartOfBody(instance, parent, position, velocity, kHandPath);
  }
  instance->transform()->set_localScale(scale);
  instance->transform()->set_localPosition(offset);
  return instance;
}

void EmissionCharacter::AddObjectToPartOfBody(engine::GameObject* object, engine::Transform* parent,
                                              engine::Vector3 position, engine::Vector2 velocity,
                                              std::string_view path) {
  if (!object) return;
  const Character* fighter = parent ? parent->gameObject()->GetComponent<Character>() : nullptr;
  engine::Transform* body = fighter && fighter->BodyTransform() ? fighter->BodyTransform() : parent;
  engine::Transform* bone = body ? body->Find(path) : nullptr;
  if (body && !bone) engine::Log::Warning("EmissionCharacter: no bone '", path, "' under ", body->name());
  // Falls back from the bone to the body, so a wrong path still shows the effect, only in another
  // place.
  Emission::AddObject(object, bone ? bone : body, position, velocity);
}
