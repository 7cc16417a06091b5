#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class RatRaceRewardWindowView;
class RatRaceWindowView;
class RatRaceWelcomeWindowView;

// The one remote view of the rat race screens: the welcome, main and reward windows, each hidden until
// its controller shows it.
class RatRaceUiRootView : public engine::Component {
 public:
  static constexpr const char* TemplateName = "RatRaceUiRootView";

  engine::Ref<RatRaceWelcomeWindowView> _welcomeWindow;
  engine::Ref<RatRaceWindowView> _mainWindow;
  engine::Ref<RatRaceRewardWindowView> _rewardWindow;

  RatRaceWelcomeWindowView* WelcomeWindow() const { return _welcomeWindow.get(); }
  RatRaceWindowView* MainWindow() const { return _mainWindow.get(); }
  RatRaceRewardWindowView* RewardWindow() const { return _rewardWindow.get(); }
};
