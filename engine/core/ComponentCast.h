// dynamic_cast of components, remembered per class: component look-ups by type run many times a
// frame, and the runtime's dynamic_cast walks the class tree comparing type names as strings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine::detail {

// Where the T inside an object of one most-derived class lies, as a byte offset from the pointer
// cast from. It depends on that class alone, so it is asked of dynamic_cast once per class and
// kept in a small table per thread (direct-mapped; a clash only costs a new dynamic_cast).
template <class T, class From>
T* CachedCast(From* from) {
  static_assert(std::is_polymorphic_v<From>);
  if constexpr (std::is_base_of_v<T, From>) {
    return from;
  } else {
    if (!from) return nullptr;
    constexpr std::size_t kSlots = 16;
    constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
    struct Slot {
      const std::type_info* type;
      std::ptrdiff_t offset;
    };
    thread_local Slot slots[kSlots] = {};
    const std::type_info* type = &typeid(*from);
    Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots];
    if (slot.type != type) {
      T* to = dynamic_cast<T*>(from);
      slot.offset = to ? reinterpret_cast<const char*>(to) - reinterpret_cast<const char*>(from) : kNotA;
      slot.type = type;
    }
    if (slot.offset == kNotA) return nullptr;
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(from) + slot.offset);
  }
}

}  // namespace engine::detail
