// Templates chosen by an enumeration: level templates by game type, level objects by object type,
// weapons by weapon type. The rules are the same for each:
//  - templates go in in the order they are listed, and the first template of a key wins: a later
//    one logs the registry's duplicate message as an error and is skipped;
//  - asking for a key without a template throws std::runtime_error whose message is the
//    registry's missing message followed by the key's enumeration name. Callers don't catch it: a
//    missing template is a fault of the game's data, not a state to play on.
//
//   TemplateRegistry<GameType> levels("Duplicate level type", "Missing level with TYPE : ");
//   levels.Build({{GameType::VSComputer, vsComputer}, {GameType::VSHuman, vsHuman}});
//   engine::TemplateRef level = levels.Get(GameType::VSHuman);
//
// Key names come from the enumeration's JsonEnumMembers list (foundation/data/Json.h) when it has
// one, else from the name function given; failing both, the key's number stands in.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "foundation/data/Json.h"

template <class Key, class Value = engine::TemplateRef>
requires std::is_enum_v<Key>
class TemplateRegistry {
 public:
  using Entry = std::pair<Key, Value>;
  using NameFunction = std::string (*)(Key);

  TemplateRegistry(std::string duplicateMessage, std::string missingMessage, NameFunction nameOf = nullptr)
      : duplicateMessage_(std::move(duplicateMessage)),
        missingMessage_(std::move(missingMessage)),
        nameOf_(nameOf) {}

  // False (and the duplicate message logged) when the key already has its template.
  bool Add(Key key, Value value) {
    if (entries_.contains(key)) {
      engine::Log::Error(duplicateMessage_);
      return false;
    }
    entries_.emplace(key, std::move(value));
    return true;
  }

  // Fills the registry from the list, in order, unless it already holds as many templates as the
  // list has: a registry is built once. A list with duplicates never reaches its own length, so it
  // is built again on the next call, from empty, and reports its duplicates again.
  void Build(std::span<const Entry> list) {
    if (entries_.size() == list.size()) return;
    entries_.clear();
    for (const Entry& entry : list) Add(entry.first, entry.second);
  }
  void Build(std::initializer_list<Entry> list) { Build(std::span<const Entry>(list.begin(), list.size())); }

  // The key's template; throws when it has none.
  const Value& Get(Key key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) throw std::runtime_error(missingMessage_ + NameOf(key));
    return it->second;
  }
  // The key's template, or null when it has none.
  const Value* Find(Key key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
  }
  bool Contains(Key key) const { return entries_.contains(key); }
  size_t size() const { return entries_.size(); }
  void Clear() { entries_.clear(); }

  std::string NameOf(Key key) const {
    if (nameOf_ != nullptr) return nameOf_(key);
    if constexpr (JsonNamedEnum<Key>) {
      for (const JsonEnumMember& m : std::span<const JsonEnumMember>(JsonEnumMembers(key))) {
        if (m.value == static_cast<int>(key)) return std::string(m.name);
      }
    }
    return std::to_string(static_cast<long long>(key));
  }

 private:
  std::string duplicateMessage_;
  std::string missingMessage_;
  NameFunction nameOf_;
  std::map<Key, Value> entries_;
};
