// A mask object for masked materials: its sprite's texture and rectangle say where the masked
// sprite shows, its transform where that lies. It notes each frame whether it moved.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/vorl/vorlBaseSprite.h"

class Mask : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Texture> maskTexture;  // none: the sprite's
  std::shared_ptr<engine::Sprite> maskSprite;    // none: the sprite renderer's
  bool transformHasChanged = true;

  engine::Transform* CachedTransform() const { return transform(); }
  // The mask texture, else the sprite renderer's sprite texture, else the renderer's material's.
  std::shared_ptr<engine::Texture> MainTexture() const;
  std::shared_ptr<engine::Sprite> MaskSprite() const;
  // The toolkit sprite on the mask object, or null.
  engine::vorlBaseSprite* MaskVorlSprite();
  bool TransformHasChanged() const { return transformHasChanged; }

  // Whether the transform moved since the last frame.
  void LateUpdate() override;

 private:
  engine::Ref<engine::vorlBaseSprite> vorlSprite_;
  bool vorlLooked_ = false;
  engine::Matrix4x4 lastMatrix_;
  bool seen_ = false;
};
