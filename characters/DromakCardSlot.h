#pragma once

#include "characters/cards/DromakCardDrawer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

// A place for one character card view: the drawer is made under the slot when the slot wakes (or on first
// use, when the slot's templates were set after that), from the shards card template while shards mode is
// on, else from the normal one.
class DromakCardSlot : public engine::Component {
 public:
  engine::Template _prefab;
  engine::Template _shardsPrefab;

  // None, with an error naming the slot and the unset template, when the template of the mode is unset.
  DromakCardDrawer* Drawer();
  // The drawer as T; none without a drawer, and none with an error when it is of another class.
  template <class T>
  T* GetDrawer() {
    DromakCardDrawer* drawer = Drawer();
    if (!drawer) return nullptr;
    T* typed = dynamic_cast<T*>(drawer);
    if (!typed) LogWrongDrawerClass();
    return typed;
  }

  // Shards mode is on: the service locator exists and has the shards-mode marker.
  static bool IsShardsActive();
  // The shards form of a template or view while shards mode is on, else the normal one.
  template <class T>
  static const T& Pick(const T& normal, const T& shards) {
    return IsShardsActive() ? shards : normal;
  }

 protected:
  void Awake() override;

 private:
  void LogWrongDrawerClass() const;

  engine::Ref<DromakCardDrawer> _drawer;
};
