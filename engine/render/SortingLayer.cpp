/*
 * Two tables in one shared state hold the layers: names indexed by id, and ids in draw order. Name
 * lookups search the first and sort values are positions in the second, so reordering layers
 * changes values but leaves ids alone.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct Layers {
  std::vector<std::string> byId;   // id -> name, ids never reused
  std::vector<int> order;          // draw order of ids
};
Layers& State() {
  // The game's layers, back to front.
  static Layers s = [] {
    Layers l;
    l.byId = {"Default",        "UnderCharacter", "FX_Weapon_UnderCharacter", "FX_Weapon_Front",
              "GUI_FX_back",    "GUI_elements",   "Overlayer"};
    // Default has id 0 but value 2, since ids 1 and 2 are drawn before it.
    l.order = {1, 2, 0, 3, 4, 5, 6};
    return l;
  }();
  return s;
}
int FindId(std::string_view name) {
  const auto& ids = State().byId;
  auto it = std::find(ids.begin(), ids.end(), name);
  return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
}
}  // namespace

int SortingLayer::NameToID(std::string_view name) {
  const int id = FindId(name);
  if (id >= 0) return id;
  Log::Warning("Sorting layer \"", name, "\" does not exist; using Default");
  return kDefaultID;
}

std::string SortingLayer::IDToName(int id) {
  const auto& ids = State().byId;
  return id >= 0 && id < static_cast<int>(ids.size()) ? ids[static_cast<size_t>(id)] : "Default";
}

// An id outside the draw order sorts as Default. The recursion ends because the order contains
// Default at the start and after SetLayers.
int SortingLayer::GetLayerValueFromID(int id) {
  const auto& order = State().order;
  auto it = std::find(order.begin(), order.end(), id);
  if (it != order.end()) return static_cast<int>(it - order.begin());
  return GetLayerValueFromID(kDefaultID);
}

bool SortingLayer::Exists(std::string_view name) { return FindId(name) >= 0; }

// Known names keep their id, new ones get the next, and repeats are dropped: A, Default, A on the
// initial table gives ids 7, 0.
void SortingLayer::SetLayers(const std::vector<std::string>& namesInDrawOrder) {
  Layers& s = State();
  s.order.clear();
  for (const std::string& n : namesInDrawOrder) {
    int id = FindId(n);
    if (id < 0) {
      id = static_cast<int>(s.byId.size());
      s.byId.push_back(n);
    }
    if (std::find(s.order.begin(), s.order.end(), id) == s.order.end()) s.order.push_back(id);
  }
  if (std::find(s.order.begin(), s.order.end(), kDefaultID) == s.order.end()) s.order.insert(s.order.begin(), kDefaultID);
}

const std::vector<std::string>& SortingLayer::layers() {
  // The returned list is shared, and the next call rewrites it.
  static std::vector<std::string> names;
  names.clear();
  for (int id : State().order) names.push_back(State().byId[static_cast<size_t>(id)]);
  return names;
}

}  // namespace engine
