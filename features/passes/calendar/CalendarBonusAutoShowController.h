#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "ui/popupqueue/IAutoShowController.h"

class ICalendarBonusScreenController;
class IViewProvider;

// The calendar's entry in the popup queue: available each time the calendar becomes available, and shown
// by opening the calendar screen and waiting until it is closed. The calendar becomes available at the
// presenter's first refresh, before its screen is loaded; the queue hears of it once the screen is ready,
// so a show the queue starts at once never finds the screen missing, whatever the load takes.
class CalendarBonusAutoShowController final : public IAutoShowController {
 public:
  using Inject = engine::di::Deps<ICalendarBonusScreenController, IViewProvider>;
  using Interfaces = engine::di::Implements<IAutoShowController, engine::IDisposable>;

  static constexpr const char* ID = "WeekCalendarBonus";

  CalendarBonusAutoShowController(std::shared_ptr<ICalendarBonusScreenController> screenController,
                                  std::shared_ptr<IViewProvider> viewProvider);
  ~CalendarBonusAutoShowController() override;

  std::string FeatureId() const override { return ID; }
  std::string Type() const override { return {}; }
  engine::Event<const std::string&>& OnBecameAvailable() override { return _onBecameAvailable; }
  // False when the presenter's screen is not loaded in time or does not open, so the queue never waits on
  // a screen that is not there.
  engine::Task<bool> ShowAutoAsync() override;
  void Dispose() override;

 private:
  void OnCalendarBecameAvailable();
  void OnScreenReadyChanged();

  std::shared_ptr<ICalendarBonusScreenController> _screenController;
  std::shared_ptr<IViewProvider> _viewProvider;
  engine::SubscriptionToken _availableToken = 0;
  engine::SubscriptionToken _readyToken = 0;
  // The calendar became available before its screen was ready.
  bool _availableOnceReady = false;
  bool _disposed = false;
  engine::Event<const std::string&> _onBecameAvailable;
};
