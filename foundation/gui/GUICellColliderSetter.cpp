/*
 * Fits a box collider to a layout rectangle each time the owning cell passes one on, finding the
 * collider on first use and keeping it for later calls.
 */
#include "foundation/gui/GUICellColliderSetter.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "foundation/gui/ScreenDimentions.h"

engine::BoxCollider* GUICellColliderSetter::Collider() {
  if (!toReposition_)
    toReposition_ = settedCollider ? settedCollider
                                   : engine::Ref<engine::BoxCollider>(GetComponent<engine::BoxCollider>());
  return toReposition_.get();
}

void GUICellColliderSetter::RepositionForCell(const LayoutCellInfo& info) {
  engine::BoxCollider* box = Collider();
  if (!box) return;
  engine::Rect rect = info.cellRect;
  // The size comes from the rectangle that cell last received, not from the caller's, so that cell
  // has to be laid out first.
  if (GUILayoutCell* place = rePositionPlace.get()) {
    rect = place->RecievedRect();
    const engine::Vector3 d = place->transform()->position() - transform()->position();
    const float toVirtualX =
        static_cast<float>(ScreenDimentions::Width()) / static_cast<float>(engine::Screen::width());
    // With 768 virtual rows on a 1536-pixel screen the factor is 0.5, so a distance of 100 becomes
    // 50.
    const float toVirtualY =
        static_cast<float>(ScreenDimentions::Height()) / static_cast<float>(engine::Screen::height());
    box->set_center({d.x * toVirtualX, d.y * toVirtualY, box->center().z});
  }
  box->set_size({rect.width * sizeMultiplier, rect.height * sizeMultiplier, 1});
}
