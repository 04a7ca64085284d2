// Helpers on lists used all over the game.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"

class ArrayExtention {
 public:
  // A uniformly drawn element (shared random generator); the default value for an empty list,
  // without drawing.
  template <class T>
  static T RandomObject(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
  }

  // The elements of `a` not in `b`, then those of `b` not in `a`; duplicates remain.
  template <class T>
  static std::vector<T> Diff(const std::vector<T>& a, const std::vector<T>& b) {
    std::vector<T> out;
    for (const T& x : a)
      if (std::find(b.begin(), b.end(), x) == b.end()) out.push_back(x);
    for (const T& x : b)
      if (std::find(a.begin(), a.end(), x) == a.end()) out.push_back(x);
    return out;
  }

  // Same length and, position by position, the same engine object; a position whose element of
  // `a` is absent is skipped.
  template <class T>
  static bool ArrayEqual(const std::vector<T*>& a, const std::vector<T*>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      if (!a[i]) continue;
      if (a[i] != b[i]) return false;
    }
    return true;
  }
  template <class T>
  static bool ArrayEqual(const std::vector<engine::Ref<T>>& a, const std::vector<engine::Ref<T>>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      if (!a[i].alive()) continue;
      if (a[i].get() != b[i].get()) return false;
    }
    return true;
  }

  // Leaves `array` as it is when its length is at least (ensureAtLeast) or exactly the desired
  // one; otherwise replaces it with `desiredLength` default elements (nothing is copied).
  template <class T>
  static std::vector<T>& EnsureLength(std::vector<T>& array, int desiredLength, bool ensureAtLeast) {
    const size_t desired = desiredLength > 0 ? static_cast<size_t>(desiredLength) : 0;
    const bool fits = ensureAtLeast ? array.size() >= desired : array.size() == desired;
    if (!fits) array = std::vector<T>(desired);
    return array;
  }
};

// A list used as a queue.
class ListQueueExtension {
 public:
  template <class T>
  static void Enqueue(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
  }
  // The default value for an empty list.
  template <class T>
  static T Dequeue(std::vector<T>& list) {
    if (list.empty()) return T{};
    T first = std::move(list.front());
    list.erase(list.begin());
    return first;
  }
  template <class T>
  static T Peek(const std::vector<T>& list) {
    return list.empty() ? T{} : list.front();
  }
};
