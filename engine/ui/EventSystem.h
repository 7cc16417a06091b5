#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class Graphic;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  int sortingLayer = 0;
  int sortingOrder = 0;
  // Draw order within the canvas tree: higher is on top.
  int depth = 0;
  Vector2 screenPosition;
};

struct PointerEventData {
  Vector2 position;
  Vector2 pressPosition;
  Vector2 delta;
  Vector2 scrollDelta;
  GameObject* pointerEnter = nullptr;
  GameObject* pointerPress = nullptr;
  GameObject* rawPointerPress = nullptr;
  GameObject* pointerDrag = nullptr;
  GameObject* pointerClick = nullptr;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<GameObject*> hovered;
  int clickCount = 0;
  float clickTime = 0;
  bool eligibleForClick = false;
  bool dragging = false;
  bool used = false;
  void Use() { used = true; }
};

// Handler interfaces: an event sent to an object reaches every enabled component on it that implements it.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
// The pointer stayed down on the object, without dragging, for EventSystem::longPressSeconds. A handled long
// press takes the place of the click.
class IPointerLongPressHandler {
 public:
  virtual ~IPointerLongPressHandler() = default;
  virtual void OnPointerLongPress(PointerEventData& e) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
};

// Routes the primary pointer to the topmost raycast target, right after input is sampled and before the
// components' Update. One per player is current; without one nothing is routed and Input::IsPointerOverUI
// answers false.
class EventSystem : public Component {
 public:
  static EventSystem* current();
  // Pixels the pointer must move from the press before a drag begins.
  int pixelDragThreshold = 10;
  // Unscaled seconds a still press takes to become a long press.
  float longPressSeconds = 0.5f;
  // A mouse enters and leaves objects while no button is held (highlighted selectables); a touch only
  // while pressed. Off by default: the game's taps behave as on a phone.
  bool hoverWithoutPress = false;

  // Every graphic under the point, topmost first; `results` is cleared and reused.
  static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);
  bool IsPointerOverGameObject() const;
  // The ancestor-or-self of `go` with an enabled component of type T, or null.
  template <typename T>
  static GameObject* GetEventHandler(GameObject* go);
  // Every active and enabled component that handles click or down (QA listings).
  static std::vector<Component*> ListPointerHandlers();

  // Runs one pointer step from the current Input state (the frame loop calls it).
  void Process();
  const PointerEventData& pointer() const { return data_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HandleEnterExit(GameObject* target);
  void Release(GameObject* current);

  PointerEventData data_;
  bool pressed_ = false;
  bool longPressSent_ = false;
  float pressTime_ = 0;
  Vector2 lastPosition_;
  std::vector<RaycastResult> hits_;
  std::vector<Ref<GameObject>> entered_;
};

namespace detail {
bool HasEnabledHandler(GameObject& go, bool (*test)(Component&));
}

template <typename T>
GameObject* EventSystem::GetEventHandler(GameObject* go) {
  static constexpr auto test = [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; };
  for (GameObject* g = go; g;) {
    if (detail::HasEnabledHandler(*g, +test)) return g;
    Transform* parent = g->transform().parent();
    g = parent ? &parent->gameObject() : nullptr;
  }
  return nullptr;
}

}  // namespace engine::ui
