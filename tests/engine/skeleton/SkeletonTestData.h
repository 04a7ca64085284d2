// Small skeletons written inline for the skeleton tests.
#pragma once

#include <memory>
#include <string>

#include "engine/skeleton/SkeletonData.h"

namespace skeleton_test {

// root (2,3) -> upper (10,0) turned 90 -> lower (5,0) turned -45, scale x 2, length 4.
inline const char* kChain = R"({
  "name": "chain",
  "bones": [
    {"name": "root", "x": 2, "y": 3},
    {"name": "upper", "parent": "root", "x": 10, "rotation": 90, "length": 5},
    {"name": "lower", "parent": "upper", "x": 5, "rotation": -45, "scaleX": 2, "length": 4}
  ]
})";

// Two 10-long bones from the origin and a free target bone, with an IK constraint.
inline std::string IkArm(int bend, float mix = 1) {
  return std::string(R"({
  "bones": [
    {"name": "root"},
    {"name": "upper", "parent": "root", "length": 10},
    {"name": "lower", "parent": "upper", "x": 10, "length": 10},
    {"name": "goal", "parent": "root", "x": 12, "y": 5}
  ],
  "ik": [{"name": "arm", "bones": ["upper", "lower"], "target": "goal", "bend": )") +
         std::to_string(bend) + R"(, "mix": )" + std::to_string(mix) + "}]}";
}

// "walk" loops over 1 s with steps at 0.25 and 0.75; "shot" runs 0.5 s and fires at its end;
// "pose" keys one bone with each curve kind.
inline const char* kMoves = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "length": 3}],
  "slots": [{"name": "hand", "bone": "arm", "attachment": "open"}],
  "skins": {"default": {"hand": {
    "open": {"width": 2, "height": 2},
    "fist": {"width": 1, "height": 1},
    "hit": {"type": "boundingbox", "vertices": [0, 0, 1, 0, 1, 1]}
  }}},
  "events": {"step": {"int": 1}, "fire": {"string": "bang"}},
  "animations": {
    "walk": {
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 40}]}},
      "events": [{"time": 0.25, "name": "step"}, {"time": 0.75, "name": "step", "int": 2}]
    },
    "shot": {
      "slots": {"hand": {"attachment": [{"time": 0, "name": "fist"}, {"time": 0.4, "name": null}]}},
      "events": [{"time": 0.5, "name": "fire"}]
    },
    "pose": {
      "bones": {"arm": {
        "translate": [{"time": 0, "x": 0, "y": 0, "curve": "stepped"}, {"time": 1, "x": 10, "y": 20},
                      {"time": 2, "x": 20, "y": 20, "curve": [0.1, 0.8, 0.3, 1.0]}, {"time": 3, "x": 30, "y": 40}],
        "rotate": [{"time": 0, "angle": 170}, {"time": 1, "angle": -170}],
        "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 3, "y": 0.5}]
      }},
      "slots": {"hand": {"color": [{"time": 0, "color": "ff000000"}, {"time": 1, "color": "0000ffff"}]}}
    }
  }
})";

inline std::shared_ptr<engine::SkeletonData> Load(const std::string& json) {
  auto data = engine::SkeletonData::FromJson(json, "test");
  return data;
}

}  // namespace skeleton_test
