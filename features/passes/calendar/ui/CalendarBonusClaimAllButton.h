#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
class Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// The calendar's claim-all button: its label while something can be claimed, the countdown to the next day
// in its place otherwise; premium and common looks.
class CalendarBonusClaimAllButton : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> _text;
  engine::Ref<engine::ui::Text> _timerText;
  engine::Ref<engine::GameObject> _timerIcon;
  engine::Ref<engine::ui::Image> _image;
  std::shared_ptr<engine::Sprite> _premiumSprite;
  std::shared_ptr<engine::Sprite> _commonSprite;
  engine::Color _premiumColor{1, 0.86f, 0.35f, 1};
  engine::Color _commonColor{1, 1, 1, 1};
  engine::Ref<engine::ui::Button> _button;

  void Activate();
  void Deactivate();
  void SetPremium();
  void SetCommon();

  engine::ui::Button* UseButton() const { return _button.get(); }
  engine::ui::Text* TimerText() const { return _timerText.get(); }

 private:
  void SetLook(engine::Color color, const std::shared_ptr<engine::Sprite>& sprite);
};
