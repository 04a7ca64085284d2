#include "match/Location.h"

engine::Vector3 Location::GetPositionOnFloor(float /*x*/) const { return engine::Vector3::zero(); }
