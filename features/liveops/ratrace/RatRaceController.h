#pragma once

#include <memory>
#include <string>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/liveops/calendar/IEventsCalendarController.h"
#include "features/liveops/ratrace/IRatRaceController.h"
#include "features/liveops/ratrace/IRatRacePersonalProgressController.h"
#include "features/liveops/ratrace/IRatRaceStageController.h"
#include "features/liveops/ratrace/IRatRaceStorage.h"
#include "features/liveops/ratrace/data/IRatRaceDataProviders.h"
#include "player/IGameReadiness.h"
#include "startup/foundation/Initializables.h"

// Turns the calendar's start, completion and cancellation of an event into the creation, start,
// completion and removal of its run, and settles at the first ready frame the runs whose event ended or
// moved on to a new period while the game was closed. Settling grants nothing: rewards are claimed in the
// main window. A run that fails to settle is logged with its event id and the others settle on.
class RatRaceController final : public IRatRaceController, public IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IRatRaceStorage, IEventsCalendarController, IRatRaceEventsDataProvider,
                                  IRatRaceStageController, IRatRacePersonalProgressController,
                                  engine::di::Optional<IGameReadiness>>;
  using Interfaces = engine::di::Implements<IRatRaceController, IInitializable, engine::IDisposable>;

  RatRaceController(std::shared_ptr<IRatRaceStorage> storage, std::shared_ptr<IEventsCalendarController> calendar,
                    std::shared_ptr<IRatRaceEventsDataProvider> events, std::shared_ptr<IRatRaceStageController> stages,
                    std::shared_ptr<IRatRacePersonalProgressController> personal,
                    std::shared_ptr<IGameReadiness> readiness);
  ~RatRaceController() override;

  engine::Event<const std::string&>& OnEventReadyToStart() override { return _onReadyToStart; }
  engine::Event<const std::string&>& OnEventStarted() override { return _onStarted; }
  engine::Event<const std::string&>& OnEventResumed() override { return _onResumed; }
  engine::Event<const std::string&>& OnStageCompleted() override { return _onStageCompleted; }
  engine::Event<const std::string&>& OnEventReadyToComplete() override { return _onReadyToComplete; }
  engine::Event<const std::string&>& OnEndedWindowRequested() override { return _onEndedWindowRequested; }
  engine::Event<const std::string&>& OnEventCompleted() override { return _onCompleted; }
  engine::Event<const std::string&>& OnEventRemoved() override { return _onRemoved; }
  void StartOrResumeEvent(const std::string& eventId) override;
  void CompleteEvent(const std::string& eventId) override;
  void AdvanceStage(const std::string& eventId) override;
  void AdvancePersonalMilestone(const std::string& eventId) override;

  // Starts the load, which waits for the ready game.
  void Initialize() override;
  void Dispose() override;

  // The load itself: settles every saved run, creates the runs of the active events, then requests the
  // owed ended windows.
  void LoadRuns();

 private:
  static engine::Task<> WaitAndLoad(RatRaceController* self, IGameReadiness* readiness,
                                    engine::CancellationToken token);
  void SettleRun(const std::string& eventId, const std::vector<std::string>& activeIds);
  std::string ActivePeriodId(const std::string& eventId) const;
  bool IsFromPreviousPeriod(const std::string& eventId);
  void FinishPreviousPeriod(const std::string& eventId);
  void TryCreateRun(const std::string& eventId);
  void RemoveRun(const std::string& eventId);
  void OnCalendarEventStarted(const std::string& eventId);
  void OnCalendarEventCompleted(const std::string& eventId);
  void OnCalendarEventCancelled(const std::string& eventId);
  void OnStageControllerStageCompleted(const std::string& eventId);
  void OnCurrentMilestoneCompleted(const std::string& eventId);

  std::shared_ptr<IRatRaceStorage> _storage;
  std::shared_ptr<IEventsCalendarController> _calendar;
  std::shared_ptr<IRatRaceEventsDataProvider> _events;
  std::shared_ptr<IRatRaceStageController> _stages;
  std::shared_ptr<IRatRacePersonalProgressController> _personal;
  std::shared_ptr<IGameReadiness> _readiness;
  std::unique_ptr<engine::CancellationTokenSource> _lifetime;
  bool _subscribed = false;
  engine::Event<const std::string&> _onReadyToStart;
  engine::Event<const std::string&> _onStarted;
  engine::Event<const std::string&> _onResumed;
  engine::Event<const std::string&> _onStageCompleted;
  engine::Event<const std::string&> _onReadyToComplete;
  engine::Event<const std::string&> _onEndedWindowRequested;
  engine::Event<const std::string&> _onCompleted;
  engine::Event<const std::string&> _onRemoved;
};
