/*
 * Declares a window that shows one set of parts in either of two modes, welcome or completion.
 * Both show calls take an event id and a timer source, while button clicks go back to the owner
 * through the two events. The references are public, so they can be filled from outside the class.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "features/liveops/ratrace/ui/IRatRaceWelcomeWindowView.h"
#include "features/liveops/ratrace/ui/RatRaceTimerLoop.h"

namespace engine {
// Forward declarations are enough here, because the header only holds references and pointers to
// these types.
class GameObject;
class RectTransform;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

// The welcome and completion window of a race. Each mode shows its own parts and its own timer.
class RatRaceWelcomeWindowView : public engine::Component, public IRatRaceWelcomeWindowView {
 public:
  std::vector<engine::Ref<engine::GameObject>> _welcomeObjects;
  std::vector<engine::Ref<engine::GameObject>> _finishObjects;
  engine::Ref<engine::ui::Button> _buttonStart;
  engine::Ref<engine::ui::Text> _buttonStartText;
  engine::Ref<engine::ui::Button> _buttonClose;
  engine::Ref<engine::ui::Button> _showInfoButton;
  engine::Ref<engine::ui::Text> _textTimerUntilFinish;
  engine::Ref<engine::GameObject> _containerTimerUntilFinish;
  engine::Ref<engine::ui::Text> _textTimerUntilRestart;
  engine::Ref<engine::GameObject> _containerTimerUntilRestart;
  std::string _buttonTextKeyWelcome;
  std::string _buttonTextKeyDone;
  engine::Ref<engine::ui::Text> _descriptionText;
  std::string _descriptionKeyWelcome;
  std::string _descriptionKeyDone;
  engine::Ref<engine::RectTransform> hardTutorial1Anchor;

  // The caller gets a plain pointer without ownership, and null when no anchor is assigned.
  engine::RectTransform* HardTutorial1Anchor() const { return hardTutorial1Anchor.get(); }

  // Both events are returned by reference, so subscribers attach to the window's own members and
  // must not use them after it is destroyed.
  engine::Event<>& OnContinueClicked() override { return _onContinueClicked; }
  engine::Event<>& OnShowInfoClicked() override { return _onShowInfoClicked; }
  bool IsShowing() const override;
  void ShowAsWelcome(const std::string& eventId, TimerSource timerSource) override;
  void ShowAsCompletion(const std::string& eventId, TimerSource timerSource) override;
  void SetCloseButtonVisible(bool visible) override;
  void SetInfoButtonEnabled(bool enabled) override;
  void Hide() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowMode(bool welcome, TimerSource timerSource);

  // There are two timer texts but only this one loop, so both modes share it.
  RatRaceTimerLoop _timer;
  engine::Event<> _onContinueClicked;
  engine::Event<> _onShowInfoClicked;
};
