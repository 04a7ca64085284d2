// A first-in, first-out list of assets; ready when the first one has loaded.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>

#include "foundation/render/Asset.h"

class AssetQueue {
 public:
  AssetQueue() = default;
  // The deque grows on demand; the capacity is only a hint.
  explicit AssetQueue(size_t /*capacity*/) {}

  size_t Count() const { return queue.size(); }
  bool IsEmpty() const { return queue.empty(); }
  bool IsReady() const { return !queue.empty() && queue.front() && queue.front()->isLoaded(); }
  void Enqueue(std::shared_ptr<Asset> asset) { queue.push_back(std::move(asset)); }
  // Null when empty.
  std::shared_ptr<Asset> Dequeue() {
    if (queue.empty()) return nullptr;
    std::shared_ptr<Asset> first = std::move(queue.front());
    queue.pop_front();
    return first;
  }
  void Clear() { queue.clear(); }

  std::deque<std::shared_ptr<Asset>> queue;
};
