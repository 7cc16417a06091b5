#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

// Building blocks of the shortcut tweens on engine objects (transforms, UI components).
namespace engine::tween::detail {

template <typename T>
using Mixer = typename Tweener<T>::Mixer;

template <typename T>
Mixer<T> LerpMixer() {
  return [](const T& a, const T& b, float e, float) { return Lerp(a, b, e); };
}

template <typename T>
std::shared_ptr<Tweener<T>> Make(std::function<T()> get, std::function<void(const T&)> set, T end,
                                 float duration, Mixer<T> mix) {
  auto t =
      std::make_shared<Tweener<T>>(std::move(get), std::move(set), std::move(end), duration, std::move(mix));
  Register(t);
  return t;
}

// A tween whose target is `obj`: it reads the default value and writes nothing once the object is gone.
template <typename Obj, typename T, typename Get, typename Set>
std::shared_ptr<Tweener<T>> OnObject(Obj& obj, Get get, Set set, T end, float duration,
                                     Mixer<T> mix = LerpMixer<T>()) {
  const Ref<Obj> ref(obj);
  auto t = Make<T>([ref, get]() -> T { return ref ? get(*ref) : T{}; },
                   [ref, set](const T& v) {
                     if (ref) set(*ref, v);
                   },
                   std::move(end), duration, std::move(mix));
  t->SetTarget(obj);
  return t;
}

}  // namespace engine::tween::detail
