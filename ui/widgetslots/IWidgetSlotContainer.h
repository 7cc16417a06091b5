#pragma once

namespace engine {
class Transform;
}

// A layout component on a HUD side panel that orders its widgets itself; the widget slots hand it each
// widget with its slot's priority as the order value.
class IWidgetSlotContainer {
 public:
  virtual ~IWidgetSlotContainer() = default;
  virtual void PlaceWidget(engine::Transform& widget, int order) = 0;
  virtual void RemoveWidget(engine::Transform& widget) = 0;
};
