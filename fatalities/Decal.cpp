/*
 * Grows a box from the origin over whichever decal sprites are set.
 */
#include "fatalities/Decal.h"

engine::Bounds Decal::GetBounds() const {
  engine::Bounds bounds(engine::Vector3::zero(), engine::Vector3::zero());
  if (maskedFill) bounds.Encapsulate(maskedFill->GetBounds());
  if (maskedCut) bounds.Encapsulate(maskedCut->GetBounds());
  return bounds;
}
