#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/DateTime.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/widgetslots/ILockableWidget.h"

namespace engine {
class GameObject;
class RectTransform;
class Sprite;
class Transform;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class ObservedButton;

// The uniform HUD widget: an icon, a notification badge, a timer, a counter, a locked state and one click
// action. Its parts are set in the widget templates and any of them may be missing.
class SlotWidgetView : public engine::Component, public ILockableWidget {
 public:
  engine::Ref<engine::GameObject> _baseContentRoot;
  engine::Ref<engine::Transform> _customContentRoot;
  engine::Ref<engine::ui::Button> _button;
  engine::Ref<::ObservedButton> _observedButton;
  engine::Ref<engine::GameObject> _notificationIcon;
  engine::Ref<engine::ui::Image> _iconImage;
  engine::Ref<engine::GameObject> _timerRoot;
  engine::Ref<engine::ui::Text> _timerText;
  engine::Ref<engine::GameObject> _counterRoot;
  engine::Ref<engine::ui::Text> _counterText;
  engine::Ref<engine::ui::CanvasGroup> _lockedOverlay;

  engine::ui::Image* IconImage() const { return _iconImage.get(); }
  // The view's own rectangle (a focus target for the tutorial).
  engine::RectTransform* PlaceRect() const;
  ::ObservedButton* ObservedButton() const { return _observedButton.get(); }
  engine::Transform& CustomContentRoot() const;

  void SetIcon(std::shared_ptr<engine::Sprite> sprite);
  void SetNotification(bool show);
  // Replaces the click action; a null action leaves the widget without one.
  void BindClick(std::function<void()> action);
  // The buttons take taps exactly when unlocked; the overlay dims to half alpha while locked.
  void SetLocked(bool locked) override;
  // A time left of zero or less hides the timer group.
  void SetTimer(engine::TimeSpan timeLeft);
  // Shows the getter's time left now and then every second while the widget exists.
  void BindTimer(std::function<engine::TimeSpan()> getter);
  void UnbindTimer();
  void SetCounter(std::int32_t value);
  void SetCounter(const std::string& text);
  void HideCounter();
  void Show();
  void Hide();
  // Without a base group, the badge (only with a notification), the icon, the buttons and the overlay are
  // switched one by one.
  void SetBaseVisualEnabled(bool enabled);

  bool HasNotification() const { return _hasNotification; }
  bool IsLocked() const { return _isLocked; }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::rx::Disposable _timerSubscription;
  engine::rx::Disposable _clickSubscription;
  std::function<engine::TimeSpan()> _timerSource;
  bool _hasNotification = false;
  bool _isLocked = false;
};
