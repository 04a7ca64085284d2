/*
 * Sizes the collider to its cell with a depth of 1, looking it up again on later calls while none
 * is found. With xCoof 0.5, a 100 by 40 cell gives a width of 50.
 */
#include "foundation/gui/ColliderResizer.h"

#include "engine/core/GameObject.h"

void ColliderResizer::RepositionForCell(const LayoutCellInfo& info) {
  if (!buttonCollider_)
    buttonCollider_ = settedCollider ? settedCollider
                                     : engine::Ref<engine::BoxCollider>(GetComponent<engine::BoxCollider>());
  if (engine::BoxCollider* box = buttonCollider_.get())
    box->set_size({info.cellRect.width * xCoof, info.cellRect.height * yCoof, 1});
}
