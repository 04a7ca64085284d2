/*
 * Emits, moves and removes particles on the CPU and turns the living ones into quads. While the
 * system plays, Update hands the frame's time to Simulate, which ages and moves the particles,
 * removes the dead and then emits from the rate and the bursts. Ending emission does not end
 * playing: the system plays on until its last particle has gone. The renderer reads the particle
 * list afresh for its bounds and its mesh, with the matrix that fits worldSpace.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

std::vector<ParticleSystem*> ParticleSystem::Systems(bool withChildren) {
  if (!withChildren) return {this};
  return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Awake() {
  rng_.Seed(randomSeed);
  if (playOnAwake) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* s : Systems(withChildren)) {
    // A running system is left as it is, and a paused one goes on from where it was; only one at
    // rest starts from the beginning.
    if (s->playing_ && !s->paused_) continue;
    if (!s->paused_) {
      // The clock starts below zero and Simulate emits only above it: a delay of 2 runs from -2 up
      // to 0 first.
      s->time_ = -s->startDelay;
      s->emitCarry_ = 0;
      s->nextBurst_ = 0;
    }
    s->playing_ = true;
    s->paused_ = false;
    s->emitting_ = true;
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  for (ParticleSystem* s : Systems(withChildren)) {
    s->emitting_ = false;
    s->paused_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) s->particles_.clear();
    // Stopped once the last particle has gone.
    if (s->particles_.empty()) s->playing_ = false;
  }
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* s : Systems(withChildren))
    if (s->playing_) s->paused_ = true;
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* s : Systems(withChildren)) s->particles_.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  auto alive = [](const ParticleSystem* s) { return s->isEmitting() || !s->particles_.empty(); };
  if (!withChildren) return alive(this);
  for (const ParticleSystem* s : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
    if (alive(s)) return true;
  return false;
}

void ParticleSystem::EmitOne() {
  // At the limit a particle is dropped, not put off: the carry or the burst has already been spent
  // on it.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Particle p;
  const float a = rng_.Range(-shapeAngle, shapeAngle) * Mathf::Deg2Rad;
  const Vector3 dir{-std::sin(a), std::cos(a), 0};
  const Vector3 offset = Vector3(rng_.insideUnitCircle()) * shapeRadius;
  if (worldSpace) {
    p.position = transform()->TransformPoint(offset);
    p.velocity = transform()->TransformDirection(dir) * startSpeed;
  } else {
    p.position = offset;
    p.velocity = dir * startSpeed;
  }
  p.size = startSize;
  p.rotation = startRotation;
  p.color = startColor;
  p.lifetime = std::max(1e-3f, startLifetime);
  particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float dt) {
  dt *= playbackSpeed;
  if (dt <= 0) return;
  const Vector3 gravity{0, -9.81f * gravityModifier, 0};
  // Velocity changes before position. New particles come after this loop, so they are first seen
  // at their birthplace with age 0.
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
  if (emitting_) {
    const float before = time_;
    time_ += dt;
    if (time_ > 0) {
      // Only the part of the step inside 0 to duration counts, so neither the delay nor the time
      // past the end emits.
      const float from = std::max(0.0f, before), to = std::min(time_, duration);
      if (to > from) {
        // Fractions of a particle carry over: at rate 10 and steps of 0.04 the carry grows by 0.4
        // and reaches 1.2 on the third step, which emits one and keeps 0.2.
        emitCarry_ += (to - from) * rateOverTime;
        const int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        Emit(n);
      }
      while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_) Emit(bursts[nextBurst_++].count);
      if (time_ >= duration) {
        if (loop) {
          time_ -= duration;
          // The next round plays the bursts again. Within a round the index only moves forward, so
          // bursts must be listed by rising time.
          nextBurst_ = 0;
        } else {
          emitting_ = false;
        }
      }
    }
  }
  // Here a system that was stopped with particles still alive comes to rest.
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Update() {
  if (playing_ && !paused_) Simulate(Time::deltaTime());
}

ParticleSystemRenderer::ParticleSystemRenderer() { set_sharedMaterial(Material::Create("Particles/Alpha Blended")); }

Bounds ParticleSystemRenderer::bounds() const {
  auto* ps = GetComponent<ParticleSystem>();
  Bounds b(transform()->position(), Vector3::zero());
  if (!ps) return b;
  const Matrix4x4 m = ps->worldSpace ? Matrix4x4::identity() : transform()->localToWorldMatrix();
  for (const Particle& p : ps->particles()) {
    Bounds pb(m.MultiplyPoint3x4(p.position), Vector3(p.size, p.size, 0));
    b.Encapsulate(pb);
  }
  return b;
}

void ParticleSystemRenderer::CollectDraws(std::vector<DrawItem>& out, const Camera& /*camera*/) {
  auto* ps = GetComponent<ParticleSystem>();
  if (!ps || ps->particles().empty() || !sharedMaterial()) return;
  // One mesh is refilled at each call, so an item from an earlier call must be drawn before the
  // next.
  Mesh& m = *mesh_;
  m.Clear();
  std::vector<int> tris;
  for (const Particle& p : ps->particles()) {
    const float h = p.size * 0.5f, c = std::cos(p.rotation) * h, s = std::sin(p.rotation) * h;
    const int b = m.vertexCount();
    // Corners rotated clockwise by the particle's rotation, as seen by a camera looking down +z.
    m.vertices.push_back(p.position + Vector3(-c - s, s - c, 0));
    m.vertices.push_back(p.position + Vector3(c - s, -s - c, 0));
    m.vertices.push_back(p.position + Vector3(-c + s, s + c, 0));
    m.vertices.push_back(p.position + Vector3(c + s, -s + c, 0));
    m.uv.insert(m.uv.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    m.colors.insert(m.colors.end(), 4, p.color);
    tris.insert(tris.end(), {b, b + 2, b + 1, b + 2, b + 3, b + 1});
  }
  m.set_triangles(std::move(tris));
  const Matrix4x4 mat = ps->worldSpace ? Matrix4x4::identity() : transform()->localToWorldMatrix();
  out.push_back(MakeItem(mesh_, -1, sharedMaterial(), mat));
}

}  // namespace engine
