// Nine-slice borders authored per sprite name, as fractions of the sprite's size.
#pragma once

#include <string>
#include <vector>

#include "foundation/core/ScriptableSingleton.h"
#include "foundation/data/SerializableDictionary.h"

struct vorlSliceBorders {
  float borderTop = 0.4f;
  float borderBottom = 0.4f;
  float borderLeft = 0.4f;
  float borderRight = 0.4f;
};

using vorlSliceBordersPair = SerializablePair<std::string, vorlSliceBorders>;

class vorlSliceBordersCollector : public ScriptableSingleton<vorlSliceBordersCollector> {
 public:
  SerializableDictionary<vorlSliceBordersPair, std::string, vorlSliceBorders> borders;

  // The stored borders, or new ones of 0.4 on every side.
  vorlSliceBorders GetBordersForID(const std::string& name);

  // "borders": [{"pairKey": name, "pairValue": {"borderTop": ..., ...}}, ...]
  void ReadFields(const SettingsFields& fields) override;
};
