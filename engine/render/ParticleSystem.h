// CPU particles: emitted from the object along its local up direction within a cone, moved by
// speed and gravity, drawn by a ParticleSystemRenderer on the same object.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

struct Particle {
  Vector3 position;
  Vector3 velocity;
  float rotation = 0;  // radians
  float size = 1;
  Color color = Color::white();
  float age = 0, lifetime = 1;
};

class ParticleSystem : public Behaviour {
 public:
  struct Burst {
    float time = 0;
    int count = 0;
  };
  // The main module.
  float duration = 5.0f;
  bool loop = true;
  bool playOnAwake = true;
  float startDelay = 0.0f;
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  float startRotation = 0.0f;  // radians
  Color startColor = Color::white();
  float gravityModifier = 0.0f;  // times 9.81 units/s^2 downward
  float playbackSpeed = 1.0f;
  int maxParticles = 1000;
  bool worldSpace = true;
  // Emission and shape.
  float rateOverTime = 10.0f;
  std::vector<Burst> bursts;
  float shapeAngle = 25.0f;  // degrees either side of local up
  float shapeRadius = 0.0f;
  std::uint32_t randomSeed = 1;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);
  // Emitting, or particles still alive (here or, withChildren, below).
  bool IsAlive(bool withChildren = true) const;
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  bool isEmitting() const { return playing_ && emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }
  const std::vector<Particle>& particles() const { return particles_; }
  // Advances the simulation by dt seconds (times the playback speed).
  void Simulate(float dt);

  void Awake() override;
  void Update() override;

 private:
  std::vector<ParticleSystem*> Systems(bool withChildren);
  void EmitOne();
  std::vector<Particle> particles_;
  RandomGenerator rng_;
  float time_ = 0, emitCarry_ = 0;
  size_t nextBurst_ = 0;
  bool playing_ = false, paused_ = false, emitting_ = false;
};

// Camera-facing quads for the particles of the ParticleSystem on the same object.
class ParticleSystemRenderer : public Renderer {
 public:
  ParticleSystemRenderer();
  Bounds bounds() const override;
  void CollectDraws(std::vector<DrawItem>& out, const Camera& camera) override;

 private:
  std::shared_ptr<Mesh> mesh_ = Mesh::Create();
};

}  // namespace engine
