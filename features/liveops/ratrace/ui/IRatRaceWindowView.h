#pragma once

#include <cstdint>
#include <functional>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "features/liveops/ratrace/RatRaceMainWindowData.h"

// The rat race main window: the track with the runners, the place rewards, the stage goal, the personal
// milestone block, the countdown and the close, claim and info buttons.
class IRatRaceWindowView {
 public:
  virtual ~IRatRaceWindowView() = default;
  virtual engine::Event<>& OnClaimMilestoneClicked() = 0;
  virtual engine::Event<>& OnCloseClicked() = 0;
  virtual engine::Event<>& OnShowInfoClicked() = 0;
  // True while runner animations play.
  virtual bool IsAnimating() const = 0;
  virtual bool IsVisible() const = 0;
  // Shows the window, then applies the window data, then the runners.
  virtual void Show(const MainWindowData& data, const RunnersData& runners) = 0;
  // None hides the countdown.
  virtual void SetTimerSource(std::function<engine::TimeSpan()> timerSource) = 0;
  virtual void Hide() = 0;
  virtual void SetPlaceReward(std::int32_t place, const ItemCommonVisualDataListRef& visuals) = 0;
  virtual void SetPersonalReward(const ItemCommonVisualDataListRef& visuals) = 0;
  virtual void SetPersonalRewardVisible(bool visible) = 0;
  virtual void SetClaimButtonVisible(bool visible) = 0;
  virtual void SetCloseButtonVisible(bool visible) = 0;
  virtual void SetInfoButtonEnabled(bool enabled) = 0;
};
