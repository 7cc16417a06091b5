#pragma once

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
class Transform;
namespace ui {
class Button;
}
}  // namespace engine

// The board HUD's goods strip: the HUD adds one drawer per goods kind in front of the arrow button and
// the divider, its last two children. The first drawer always shows, the others only while the strip is
// expanded; the arrow toggles between the two and is mirrored while collapsed.
class UIGoodsContainer : public engine::Component {
 public:
  // Children of the container; the arrow button's object carries the arrow image.
  engine::Ref<engine::ui::Button> _arrowButton;
  engine::Ref<engine::Transform> _divider;

  // Re-lays the strip after drawers were added or removed.
  void Refresh();
  void SetWideState(bool value);
  void ToggleState() { SetWideState(!_isWide); }
  bool IsWide() const { return _isWide; }

  engine::RectTransform& RectTransform() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool _isWide = false;
  engine::SubscriptionToken arrowClick_{};
};
