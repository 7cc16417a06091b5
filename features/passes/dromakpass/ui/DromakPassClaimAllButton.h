#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

// The Dromak pass's claim-all button: interactable while something can be claimed; premium and common
// background colours.
class DromakPassClaimAllButton : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> _useButton;
  engine::Ref<engine::ui::Image> _background;
  engine::Color _premiumColor{1, 0.82f, 0.25f, 1};
  engine::Color _commonColor{0.3f, 0.75f, 0.35f, 1};

  void Activate();
  void Deactivate();
  void SetPremium();
  void SetCommon();
  engine::ui::Button* UseButton() const { return _useButton.get(); }
};
