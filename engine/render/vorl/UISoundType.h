// The click sound a toolkit item asks for. There is no value 0.
#pragma once

namespace engine {

enum class UISoundType {
  None = 1,
  Button = 2,
  OkButton = 3,
  CancelButton = 4,
  SendChallenge = 5,
  BackButton = 6,
  MenuButton = 7,
  MissionButton = 8,
  NodeReward = 9,
  SkipSaveMe = 10,
};

}  // namespace engine
