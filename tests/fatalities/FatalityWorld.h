// The duel of the fighter tests in a test arena, with fatalities on the second fighter: each test
// gives the templates of its fighter's list before the world is built, then finishes that fighter.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "combat/TestArena.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "fatalities/Fatalities.h"
#include "fatalities/FatalityBase.h"
#include "fatalities/FatalityEffect.h"

namespace fatality_test {

class FatalityWorld : public fighter_test::ArenaWorld {
 public:
  // The second fighter's fatality templates; set before SetUp.
  std::vector<engine::TemplateRef> fatalityTemplates;

  void AddParts(engine::GameObject& root, Character& fighter) override {
    if (root.name() != "Second") return;
    auto* list = engine::GameObject::Create("Fatalities", root.transform())->AddComponent<Fatalities>();
    list->fatalityTemplates = fatalityTemplates;
    fighter.fatalityManager->fatalities = list;
  }

  // A fatality template: the kind, its weapon and time, the effects of every build as named objects.
  template <typename Kind>
  static engine::TemplateRef MakeFor(const std::string& name, WeaponType weapon, float seconds,
                                  std::function<void(Kind&)> configure = {}) {
    return engine::MakeTemplate(name, [=](engine::GameObject& root) {
      auto* kind = root.AddComponent<Kind>();
      kind->typeWeapon = weapon;
      kind->time = seconds;
      auto* effect = root.AddComponent<FatalityEffect>();
      for (auto* list : {&effect->explodeEffects, &effect->bloodEffects, &effect->acidEffects,
                         &effect->shockEffects, &effect->fireEffects, &effect->freezeEffects,
                         &effect->brainEffects, &effect->gutsEffects})
        list->push_back({CharacterType::None, Named("effect")});
      effect->brainTemplate = Piece("brain");
      effect->eyeTemplate = Piece("eye");
      effect->gutsTemplate = Piece("guts");
      effect->minForceBrain = effect->minForceEye = effect->minForceGuts = 300;
      effect->maxForceBrain = effect->maxForceEye = effect->maxForceGuts = 500;
      if (configure) configure(*kind);
    });
  }
  static engine::TemplateRef Named(const std::string& name) {
    return engine::MakeTemplate(name, [](engine::GameObject&) {});
  }
  // A flying gore piece.
  static engine::TemplateRef Piece(const std::string& name) {
    return engine::MakeTemplate(name, [](engine::GameObject& root) {
      root.AddComponent<engine::SphereCollider>()->set_radius(6);
      root.AddComponent<engine::Rigidbody>()->set_mass(1);
    });
  }
  // Particles that burn on a bone.
  static engine::TemplateRef Flames() {
    return engine::MakeTemplate("flames", [](engine::GameObject& root) {
      root.AddComponent<engine::ParticleSystem>()->playOnAwake = false;
    });
  }
  // Something heavy falling from the sky.
  static engine::TemplateRef Falling() {
    return engine::MakeTemplate("falling", [](engine::GameObject& root) {
      root.AddComponent<engine::SphereCollider>()->set_radius(40);
      root.AddComponent<engine::Rigidbody>()->set_mass(50);
    });
  }

  FatalityManager* Manager() const { return second->fatalityManager.get(); }
  engine::Collider* Part(const std::string& bone) const {
    for (engine::BoneFollower* f : second->GetComponentsInChildren<engine::BoneFollower>(true))
      if (f->boneName == bone) return f->GetComponentInChildren<engine::Collider>(true);
    return nullptr;
  }
  // A blow of the weapon on the second fighter's part, as a weapon hands it over.
  CollisionInfo Blow(WeaponType weapon, const std::string& bone,
                     FatalityActivationType how = FatalityActivationType::Collision) const {
    CollisionInfo hit = Hit(bone, 1);
    hit.fatality = weapon;
    hit.fatalityActvationType = how;
    hit.otherCollider = Part(bone);
    if (hit.otherCollider) hit.position = hit.otherCollider->transform()->position();
    return hit;
  }
  // The second fighter at zero health in the finish-him state.
  void FinishHim() {
    second->ForceHealth(0);
    second->set_IsFinishHim(true);
  }
  // Live objects (active or not) whose name starts with the text.
  int Count(const std::string& name) const {
    int n = 0;
    for (engine::Transform* t : engine.FindObjectsOfType<engine::Transform>(true))
      if (t->gameObject()->name().rfind(name, 0) == 0) ++n;
    return n;
  }
};

}  // namespace fatality_test
