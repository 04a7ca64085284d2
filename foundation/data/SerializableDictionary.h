// Key/value pairs authored as a list, looked up through a dictionary built on first use.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "foundation/debug/CustomDebug.h"

template <class TKey, class TValue>
class SerializablePairBase {
 public:
  virtual ~SerializablePairBase() = default;
  virtual const TKey& PairKey() const = 0;
  virtual void set_PairKey(TKey key) = 0;
  virtual const TValue& PairValue() const = 0;
  virtual void set_PairValue(TValue value) = 0;
};

template <class TKey, class TValue>
class SerializablePair : public SerializablePairBase<TKey, TValue> {
 public:
  SerializablePair() = default;
  SerializablePair(TKey key, TValue value) : pairKey(std::move(key)), pairValue(std::move(value)) {}

  const TKey& PairKey() const override { return pairKey; }
  void set_PairKey(TKey key) override { pairKey = std::move(key); }
  const TValue& PairValue() const override { return pairValue; }
  void set_PairValue(TValue value) override { pairValue = std::move(value); }

  TKey pairKey{};
  TValue pairValue{};
};

template <class TPair, class TKey, class TValue>
class SerializableDictionary {
 public:
  std::vector<TPair> pairData;

  // Built once from pairData in order; a repeated key keeps the later value. Later changes of
  // pairData are not seen.
  const std::unordered_map<TKey, TValue>& CachedDictionary() {
    if (!cachedDictionary) {
      cachedDictionary.emplace();
      cachedDictionary->reserve(pairData.size());
      for (const TPair& pair : pairData) {
        auto [it, inserted] = cachedDictionary->try_emplace(pair.PairKey(), pair.PairValue());
        if (inserted) {
          keys.push_back(pair.PairKey());
        } else {
          CustomDebug::Log("Duplicate keys in serializable dicitonary");
          it->second = pair.PairValue();
        }
      }
    }
    return *cachedDictionary;
  }

  // In the order first met.
  const std::vector<TKey>& Keys() {
    CachedDictionary();
    return keys;
  }
  // Duplicates included.
  int Count() const { return static_cast<int>(pairData.size()); }

  // The last position holding the key; -1 when none does.
  bool TryGetIndexOfKey(const TKey& key, int& index) const {
    index = -1;
    for (size_t i = 0; i < pairData.size(); ++i)
      if (pairData[i].PairKey() == key) index = static_cast<int>(i);
    return index >= 0;
  }

  bool TryGetValue(const TKey& key, TValue& value) {
    const auto& dictionary = CachedDictionary();
    auto it = dictionary.find(key);
    if (it == dictionary.end()) return false;
    value = it->second;
    return true;
  }

 private:
  std::optional<std::unordered_map<TKey, TValue>> cachedDictionary;
  std::vector<TKey> keys;
};
