/*
 * Ties running races to their HUD widgets through two maps that share the event id as key: one
 * holds the widget, the other the place last recorded for that race. The private steps take an
 * event id and can find their entries from it. Adding a widget is a task, so it can finish after
 * the call that started it, and it therefore carries a controller pointer and a cancellation
 * token.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "features/liveops/calendar/IEventsCalendarController.h"
#include "features/liveops/ratrace/IRatRaceController.h"
#include "features/liveops/ratrace/IRatRacePersonalProgressController.h"
#include "features/liveops/ratrace/IRatRaceStageController.h"
#include "features/liveops/ratrace/IRatRaceWidgetController.h"
#include "features/liveops/ratrace/IRatRaceWindowController.h"
#include "features/liveops/ratrace/IRatRaceWindowShowCondition.h"
#include "startup/foundation/Initializables.h"
#include "ui/IViewProvider.h"
#include "ui/widgetslots/IWidgetSlotsController.h"

// Only declared here, so code that includes this header must also include the view's own header
// before calling anything on the pointer Widget returns.
class RatRaceWidgetView;

// One HUD widget per running race, in the slot named by its event id, from the race's resume until it is
// removed or ready to complete. The badge shows while a milestone reward waits or the place differs from
// the one the player last saw by opening the window from the widget.
class RatRaceWidgetController final : public IRatRaceWidgetController, public IInitializable,
                                      public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IRatRaceController, IEventsCalendarController, IWidgetSlotsController,
                                  IRatRaceWindowController, IRatRacePersonalProgressController,
                                  IRatRaceStageController, IRatRaceWindowShowCondition, IViewProvider>;
  using Interfaces = engine::di::Implements<IRatRaceWidgetController, IInitializable, engine::IDisposable>;

  // The parameters match the Inject list type for type and in the same order, so a new dependency
  // has to be added to both.
  RatRaceWidgetController(std::shared_ptr<IRatRaceController> ratRaceController,
                          std::shared_ptr<IEventsCalendarController> eventsCalendar,
                          std::shared_ptr<IWidgetSlotsController> slotsController,
                          std::shared_ptr<IRatRaceWindowController> windowController,
                          std::shared_ptr<IRatRacePersonalProgressController> personalController,
                          std::shared_ptr<IRatRaceStageController> stageController,
                          std::shared_ptr<IRatRaceWindowShowCondition> windowShowCondition,
                          std::shared_ptr<IViewProvider> viewProvider);
  ~RatRaceWidgetController() override;

  // Nothing is set up at this startup step; the override is there because IInitializable requires
  // it.
  void Initialize() override {}
  void Dispose() override;

  // The race's widget; null without one.
  RatRaceWidgetView* Widget(const std::string& eventId) const;

 private:
  // Static with an explicit self, so that a resumed task can test the token before it touches the
  // controller. The event id is taken by value because the task may outlive the caller's string.
  static engine::Task<> AddWidget(RatRaceWidgetController* self, std::string eventId, engine::CancellationToken token);
  void RemoveWidget(const std::string& eventId);
  void UpdatePlace(const std::string& eventId);
  void UpdateBadge(const std::string& eventId);
  void OnWidgetClicked(const std::string& eventId);

  std::map<std::string, engine::Ref<RatRaceWidgetView>> _widgetsByEventId;
  // A missing key and a stored nullopt are different states: the first means nothing was recorded
  // for the race, the second that a record was made without a place.
  std::map<std::string, std::optional<std::int32_t>> _lastKnownPlace;
  std::shared_ptr<IRatRaceController> _ratRaceController;
  std::shared_ptr<IEventsCalendarController> _eventsCalendar;
  std::shared_ptr<IWidgetSlotsController> _slotsController;
  std::shared_ptr<IRatRaceWindowController> _windowController;
  std::shared_ptr<IRatRacePersonalProgressController> _personalController;
  std::shared_ptr<IRatRaceStageController> _stageController;
  std::shared_ptr<IRatRaceWindowShowCondition> _windowShowCondition;
  std::shared_ptr<IViewProvider> _viewProvider;
  // Source of the tokens that tie pending tasks to this controller's life.
  engine::CancellationTokenSource _lifetime;
  bool _disposed = false;
};
