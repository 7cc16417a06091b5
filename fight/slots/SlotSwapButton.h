#pragma once

#include <functional>

#include "engine/physics/ColliderPointer.h"
#include "engine/scene/Component.h"

// The swap button on an occupied ally slot: a completed click on its collider, away from the UI, raises
// OnClicked.
class SlotSwapButton : public engine::Component, public engine::IColliderPointerHandler {
 public:
  std::function<void()> OnClicked;

  void OnMouseUpAsButton() override;

 protected:
  void OnDestroy() override { OnClicked = nullptr; }
};
