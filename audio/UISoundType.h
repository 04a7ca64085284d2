// The click sound a GUI item asks for. There is no value 0.
#pragma once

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
