#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/tutorial/TutorialFocusTarget.h"

namespace engine {
class GameObject;
namespace rx {
class CompositeDisposable;
}
namespace ui {
class Text;
}
}  // namespace engine
class ObservedButton;

// The board HUD's raid button: a tap, a notification dot, its caption coloured active or inactive, and the
// countdown to the next daily refresh. Missing parts of the template are skipped.
class RaidButtonView : public engine::Component {
 public:
  engine::Ref<::ObservedButton> _observedButton;
  engine::Ref<engine::GameObject> notificationDot;
  engine::Ref<engine::ui::Text> mainText;
  engine::Color activeTextColor{0.14f, 0.12f, 0.1f, 1};
  engine::Color inactiveTextColor{0.5f, 0.5f, 0.5f, 1};
  engine::Ref<engine::ui::Text> timerText;
  engine::Ref<engine::GameObject> timerContainer;
  TutorialFocusTarget _tooltipPlaceHolder;

  ::ObservedButton* ObservedButton() const { return _observedButton.get(); }
  const TutorialFocusTarget& TooltipPlaceHolder() const { return _tooltipPlaceHolder; }

  // The subscription is owned by `disposables`.
  void BindClick(std::function<void()> callback, engine::rx::CompositeDisposable& disposables);
  void SetVisible(bool visible);
  void SetInteractable(bool interactable);
  void SetActiveState(bool active);
  void SetNotificationDotVisible(bool visible);
  void SetTimerText(const std::string& text);
  void SetTimerVisible(bool visible);
};
