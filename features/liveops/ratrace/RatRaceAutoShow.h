#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "features/liveops/calendar/IEventsCalendarController.h"
#include "features/liveops/ratrace/IRatRaceController.h"
#include "features/liveops/ratrace/IRatRaceStageController.h"
#include "features/liveops/ratrace/IRatRaceStorage.h"
#include "features/liveops/ratrace/IRatRaceWelcomeWindowController.h"
#include "features/liveops/ratrace/IRatRaceWindowController.h"
#include "ui/popupqueue/IAutoShowController.h"

// The rat race's side of the popup queue: the welcome window when a race is ready to start, the stage
// completion when the player reached the finish line, the completion window when a race ended and the main
// window when a new stage began. Each kind keeps the events it was signalled for, oldest first, so two
// races signalled before the queue shows do not overwrite each other: a show serves the oldest that still
// passes its check and signals the queue again while more wait.
class RatRaceAutoShow final : public IFeatureAutoShowTrigger, public ITypedAutoShowController {
 public:
  static constexpr const char* FeatureIdConst = "BoardRunEvent";
  static constexpr const char* TypeWelcomeWindow = "event_welcome_window";
  static constexpr const char* TypeFinishLine = "event_finish_line_reached";
  static constexpr const char* TypeEnded = "event_is_ended";
  static constexpr const char* TypeRaceRestarted = "event_race_restarted";

  using Inject = engine::di::Deps<IRatRaceController, IRatRaceStageController, IRatRaceWelcomeWindowController,
                                  IRatRaceWindowController, IRatRaceStorage, IEventsCalendarController>;
  using Interfaces = engine::di::Implements<IFeatureAutoShowTrigger, IAutoShowController, ITypedAutoShowController,
                                            engine::IDisposable>;

  RatRaceAutoShow(std::shared_ptr<IRatRaceController> ratRaceController,
                  std::shared_ptr<IRatRaceStageController> ratRaceStageController,
                  std::shared_ptr<IRatRaceWelcomeWindowController> welcomeWindowController,
                  std::shared_ptr<IRatRaceWindowController> mainWindowController,
                  std::shared_ptr<IRatRaceStorage> storage, std::shared_ptr<IEventsCalendarController> eventsCalendar);
  ~RatRaceAutoShow() override;

  std::string FeatureId() const override { return FeatureIdConst; }
  std::string Type() const override { return {}; }
  engine::Event<const std::string&>& OnBecameAvailable() override { return _onBecameAvailable; }
  engine::Event<const std::string&>& OnFeatureAutoShowRequested() override { return _onFeatureAutoShowRequested; }
  engine::Task<bool> ShowAutoAsync() override;
  void SetType(const std::string& type) override { _currentType = type; }
  void Dispose() override;

  // The events of a kind that wait for a show, oldest first.
  const std::deque<std::string>& Waiting(const std::string& type) { return _waiting[type]; }

 private:
  void Signal(const std::string& type, const std::string& eventId);
  void RaiseSignal(const std::string& type);
  bool Passes(const std::string& type, const std::string& eventId) const;
  bool IsLive(const std::string& eventId) const;
  engine::Task<bool> Open(const std::string& type, const std::string& eventId);
  static engine::Task<bool> ShowFlow(RatRaceAutoShow* self, std::string type, engine::CancellationToken token);

  std::shared_ptr<IRatRaceController> _ratRaceController;
  std::shared_ptr<IRatRaceStageController> _ratRaceStageController;
  std::shared_ptr<IRatRaceWelcomeWindowController> _welcomeWindowController;
  std::shared_ptr<IRatRaceWindowController> _mainWindowController;
  std::shared_ptr<IRatRaceStorage> _storage;
  std::shared_ptr<IEventsCalendarController> _eventsCalendar;
  std::optional<std::string> _currentType;
  std::map<std::string, std::deque<std::string>> _waiting;
  engine::CancellationTokenSource _lifetime;
  bool _disposed = false;
  engine::Event<const std::string&> _onBecameAvailable;
  engine::Event<const std::string&> _onFeatureAutoShowRequested;
};
