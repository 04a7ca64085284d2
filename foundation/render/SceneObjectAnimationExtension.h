// The effects of an object and everything under it, as one: its particle systems and clip
// animations played, stopped, restarted or sped up together.
#pragma once

namespace engine {
class GameObject;
}

namespace SceneObjectAnimationExtension {

// Starts every particle system under the object (the object's own included), then plays every
// clip animation under it.
void PlayFX(engine::GameObject* obj);
// Stops every particle system under the object (cleared, with its children, when `cleanup`), then
// stops every clip animation.
void StopFX(engine::GameObject* obj, bool cleanup = false);
// Clears and restarts every particle system, then stops, rewinds and plays every clip animation.
void ResetFX(engine::GameObject* obj);
// For every clip animation: play, rewind, take the first pose, stop.
void ResetAnimationToStart(engine::GameObject* obj);
// Sets the speed of every state of every clip animation, then the playback speed of every
// particle system.
void SpeedFX(engine::GameObject* obj, float speed);

}  // namespace SceneObjectAnimationExtension
