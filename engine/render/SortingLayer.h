// Named sorting layers in draw order. A renderer's sorting layer is drawn after every earlier
// layer, whatever its order number; within a layer the order number decides.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
 public:
  // Layer ids are stable for a name; values give the draw order.
  static int NameToID(std::string_view name);       // unknown: logged, "Default"
  static std::string IDToName(int id);
  static int GetLayerValueFromID(int id);
  static int GetLayerValueFromName(std::string_view name) { return GetLayerValueFromID(NameToID(name)); }
  static bool Exists(std::string_view name);
  // Replaces the draw order (names drawn first come first). "Default" is added when missing.
  static void SetLayers(const std::vector<std::string>& namesInDrawOrder);
  static const std::vector<std::string>& layers();
  static constexpr int kDefaultID = 0;
};

}  // namespace engine
