#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/widgetslots/IWidgetSlotContainer.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

// A HUD side panel's container of feature widgets: it keeps its widgets after its other children, in
// ascending order value, widgets of one value in the order they were placed. When the shown children of its
// column would run past the panel's height, they shrink together until they fit (never below half size),
// so that a long column never stands over the buttons below it; the column's layout group lays them out
// by their scaled sizes.
class UILiveOpsContainer : public engine::Component, public IWidgetSlotContainer {
 public:
  void PlaceWidget(engine::Transform& widget, int order) override { SetItemAtSlot(widget, order); }
  void RemoveWidget(engine::Transform& widget) override { RemoveItem(widget); }

  void SetItemAtSlot(engine::Transform& item, std::int32_t slotIndex);
  // Nothing for a widget never placed; a widget moved under another parent meanwhile stays there.
  void RemoveItem(engine::Transform& item);
  void Redraw();

  engine::RectTransform& RectTransform() const;
  // The scale its shrunk children stand at: 1 while they all fit. The first children keep their full size
  // while the ones under them fit at their smallest; only those under them shrink.
  float FitScale() const { return _fitScale; }
  void FitToHeight();

  void LateUpdate() override { FitToHeight(); }

 private:
  static constexpr float kSmallestScale = 0.5f;
  float _fitScale = 1;
  // Lists of every order ever used, also once empty.
  std::map<std::int32_t, std::vector<engine::Ref<engine::Transform>>> _items;
  std::map<const engine::Transform*, std::int32_t> _index;
};
