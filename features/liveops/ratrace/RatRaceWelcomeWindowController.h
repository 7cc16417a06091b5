/*
 * Declares the controller that opens the race window for an event and reports back when it closes.
 * The two public calls share one static coroutine and differ only in a flag. The view is found on
 * first use and kept, while a cancellation source ties running coroutines to the life of the
 * controller.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "features/liveops/calendar/IEventsCalendarController.h"
#include "features/liveops/eventinfo/EventInfoWindowData.h"
#include "features/liveops/eventinfo/IEventInfoWindowController.h"
#include "features/liveops/ratrace/IRatRaceController.h"
#include "features/liveops/ratrace/IRatRaceStorage.h"
#include "features/liveops/ratrace/IRatRaceTooltipController.h"
#include "features/liveops/ratrace/IRatRaceWelcomeWindowController.h"
#include "features/liveops/ratrace/ui/RatRaceRootViewLoader.h"
#include "ui/IViewProvider.h"

// A forward declaration is enough for the reference held below, which keeps the view's header out
// of the files that include this one.
class RatRaceWelcomeWindowView;

// Drives the welcome and completion window. The race starts as the welcome appears and completes as the
// completion appears, not on the player's press. Until the hard tutorial has run once the welcome opens
// without its close button and with its info button off, and points its first tooltip 0.1 s later.
class RatRaceWelcomeWindowController final : public IRatRaceWelcomeWindowController, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IRatRaceStorage, IRatRaceTooltipController, IEventsCalendarController,
                                  IRatRaceController, IEventInfoWindowController, IViewProvider,
                                  engine::di::Id<"RatRaceInfoData", EventInfoWindowData>>;
  using Interfaces = engine::di::Implements<IRatRaceWelcomeWindowController, engine::IDisposable>;

  RatRaceWelcomeWindowController(std::shared_ptr<IRatRaceStorage> storage,
                                 std::shared_ptr<IRatRaceTooltipController> tooltipController,
                                 std::shared_ptr<IEventsCalendarController> eventsCalendarController,
                                 std::shared_ptr<IRatRaceController> ratRaceController,
                                 std::shared_ptr<IEventInfoWindowController> eventInfoController,
                                 std::shared_ptr<IViewProvider> viewProvider, EventInfoWindowData infoData);
  ~RatRaceWelcomeWindowController() override;

  // The task stays open while the window is up, so awaiting it holds the caller until the player
  // continues. False means the window was not shown and the event was not started.
  engine::Task<bool> ShowWelcomeAsync(const std::string& eventId) override;
  engine::Task<bool> ShowCompletionAsync(const std::string& eventId) override;
  void Dispose() override;

 private:
  // Static with an explicit self, so a reader sees each use of the controller; such a use is
  // allowed after a wait only once the token has been tested.
  static engine::Task<bool> ShowFlow(RatRaceWelcomeWindowController* self, std::string eventId, bool welcome,
                                     engine::CancellationToken token);
  static engine::Task<> HardTutorialHint(RatRaceWelcomeWindowController* self, engine::CancellationToken token);

  std::shared_ptr<IRatRaceStorage> _storage;
  std::shared_ptr<IRatRaceTooltipController> _tooltipController;
  std::shared_ptr<IEventsCalendarController> _eventsCalendarController;
  std::shared_ptr<IRatRaceController> _ratRaceController;
  std::shared_ptr<IEventInfoWindowController> _eventInfoController;
  EventInfoWindowData _infoData;
  // Awaited at the start of each show, before _view is looked at.
  RatRaceRootViewLoader _viewInit;
  // Empty until a show finds the window in the root view. Dispose uses it to know whether there
  // are handlers to remove.
  engine::Ref<RatRaceWelcomeWindowView> _view;
  // Its token goes to each flow and to the tooltip hint. It is cancelled once and not renewed, so
  // the controller cannot show windows after Dispose.
  engine::CancellationTokenSource _lifetime;
  bool _disposed = false;
};
