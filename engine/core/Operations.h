// Named operations of a behaviour class: the game binds delayed calls, messages and weapon specials
// by operation name. Each class lists its operations once, chained to its base class's table:
//
//   const engine::Operations& operations() const override {
//     static const engine::Operations ops = engine::Operations(&Base::operations())
//         .Add("Explode", &MyWeapon::Explode)
//         .AddRoutine("WaitAndDo", &MyWeapon::WaitAndDo);
//     return ops;
//   }
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

class Operations {
 public:
  using Call = std::function<void(Behaviour&)>;
  using RoutineCall = std::function<Routine(Behaviour&)>;

  explicit Operations(const Operations* base = nullptr) : base_(base) {}

  template <class T>
  Operations&& Add(std::string name, void (T::*method)()) && {
    calls_[std::move(name)] = [method](Behaviour& b) { (static_cast<T&>(b).*method)(); };
    return std::move(*this);
  }
  template <class T>
  Operations&& AddRoutine(std::string name, Routine (T::*method)()) && {
    routines_[std::move(name)] = [method](Behaviour& b) { return (static_cast<T&>(b).*method)(); };
    return std::move(*this);
  }
  Operations&& Add(std::string name, Call call) && {
    calls_[std::move(name)] = std::move(call);
    return std::move(*this);
  }

  const Call* Find(std::string_view name) const {
    auto it = calls_.find(std::string(name));
    if (it != calls_.end()) return &it->second;
    return base_ ? base_->Find(name) : nullptr;
  }
  const RoutineCall* FindRoutine(std::string_view name) const {
    auto it = routines_.find(std::string(name));
    if (it != routines_.end()) return &it->second;
    return base_ ? base_->FindRoutine(name) : nullptr;
  }

 private:
  const Operations* base_;
  std::unordered_map<std::string, Call> calls_;
  std::unordered_map<std::string, RoutineCall> routines_;
};

}  // namespace engine
