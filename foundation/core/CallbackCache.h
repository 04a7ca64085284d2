// One-shot callbacks waiting under a key (a texture path, say): all of a key's callbacks run
// together once, then the key is gone.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "foundation/core/BoundCallback.h"

template <class T>
class CallbackCache {
 public:
  using Callback = BoundCallback<T>;

  std::map<std::string, std::vector<Callback>> callbacks;

  // An equal callback already waiting under the key is not added twice.
  void AddCallback(const std::string& key, Callback callback) {
    std::vector<Callback>& list = callbacks[key];
    if (std::find(list.begin(), list.end(), callback) == list.end()) list.push_back(std::move(callback));
  }

  // Runs the key's callbacks in the order added, then drops the key. A callback that throws stops
  // the call and the key stays. Callbacks added during the call wait for the next one.
  bool Call(const std::string& key, T arg) {
    auto it = callbacks.find(key);
    if (it == callbacks.end()) return false;
    const std::vector<Callback> running = it->second;
    for (const Callback& callback : running) callback(arg);
    it = callbacks.find(key);
    if (it != callbacks.end()) {
      std::vector<Callback>& list = it->second;
      const size_t ran = std::min(running.size(), list.size());
      list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(ran));
      if (list.empty()) callbacks.erase(it);
    }
    return true;
  }

  bool DoesCallersExist(const std::string& key) const { return callbacks.count(key) > 0; }
  void RemoveAll(const std::string& key) { callbacks.erase(key); }
};
