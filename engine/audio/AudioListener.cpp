/*
 * Keeps the listener's pose and master gain in one shared state and sends the whole of it to
 * OpenAL on each change. Setters store first and call Apply() after, so values set without an
 * output are kept for a later Apply().
 */
#include "engine/audio/AudioListener.h"

#include <AL/al.h>

#include "engine/audio/AudioDevice.h"

namespace engine {

namespace {

struct ListenerState {
  Vector3 position;
  Vector3 forward = Vector3::forward();
  Vector3 up = Vector3::up();
  float volume = 1.0f;
};

ListenerState& State() {
  static ListenerState state;
  return state;
}

}  // namespace

void AudioListener::SetPosition(Vector3 position) {
  State().position = position;
  Apply();
}

Vector3 AudioListener::position() { return State().position; }

void AudioListener::SetOrientation(Vector3 forward, Vector3 up) {
  State().forward = forward;
  State().up = up;
  Apply();
}

Vector3 AudioListener::forward() { return State().forward; }
Vector3 AudioListener::up() { return State().up; }

void AudioListener::SetVolume(float volume) {
  State().volume = Mathf::Clamp01(volume);
  Apply();
}

float AudioListener::volume() { return State().volume; }

void AudioListener::Apply() {
  // Get() opens the output if needed, so the first setter called may do that.
  if (!AudioDevice::Get().available()) return;
  const ListenerState& s = State();
  // Left-handed to OpenAL's right-handed: flip z.
  alListener3f(AL_POSITION, s.position.x, s.position.y, -s.position.z);
  // OpenAL expects forward first, then up, in one array.
  const ALfloat orientation[6] = {s.forward.x, s.forward.y, -s.forward.z, s.up.x, s.up.y, -s.up.z};
  alListenerfv(AL_ORIENTATION, orientation);
  alListenerf(AL_GAIN, s.volume);
}

}  // namespace engine
