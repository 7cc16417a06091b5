#pragma once

#include <map>

#include "core/ReactiveList.h"
#include "core/ReactiveProperty.h"
#include "engine/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"

// Shifts a list of UI elements from the positions they had when listed: element i by i × `PositionOffset`.
// A change of the list puts the old elements back and remembers the new ones where they stand.
class ChildOffset : public engine::Component {
 public:
  ReactiveProperty<engine::Vector2> PositionOffset;
  ReactiveList<engine::Ref<engine::RectTransform>> RectTransforms;

  // Puts every remembered element back and starts an empty list.
  void Clear();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Restore();
  void OnListChanged();
  void ApplyOffset(engine::Vector2 offset);

  std::map<engine::RectTransform*, std::pair<engine::Ref<engine::RectTransform>, engine::Vector2>> _initialPositions;
  engine::SubscriptionToken listToken_ = 0;
  engine::SubscriptionToken offsetToken_ = 0;
};
