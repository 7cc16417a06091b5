#pragma once

#include <memory>
#include <optional>

#include "engine/DateTime.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/raids/IRaidSystemController.h"
#include "startup/foundation/Initializables.h"
#include "ui/EGameUIState.h"

class IGameSession;
class IHudState;
class IRaidController;
class IRaidEventsDataProvider;
class IRaidMainDataProvider;
class IRaidStorage;
class IUniversalConditionsController;

// Owns the raid's daily cycle on the game clock's UTC time: it clears a raid past its refresh moment,
// creates a raid from an unlocked event when the player is on the board, follows the run's start and
// completion, and counts app sessions on a started stage.
class RaidSystemController final : public IRaidSystemController, public IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IRaidStorage, IRaidController, IRaidEventsDataProvider, IRaidMainDataProvider,
                                  IUniversalConditionsController, IHudState, IGameSession,
                                  engine::di::Id<"RaidRefreshTimeUtc", engine::TimeSpan>>;
  using Interfaces = engine::di::Implements<IRaidSystemController, IInitializable, engine::IDisposable>;

  RaidSystemController(std::shared_ptr<IRaidStorage> storage, std::shared_ptr<IRaidController> raid,
                       std::shared_ptr<IRaidEventsDataProvider> events, std::shared_ptr<IRaidMainDataProvider> main,
                       std::shared_ptr<IUniversalConditionsController> conditions, std::shared_ptr<IHudState> hud,
                       std::shared_ptr<IGameSession> session, engine::TimeSpan refreshTimeUtc);
  ~RaidSystemController() override;

  engine::Event<>& OnStatusChanged() override { return _onStatusChanged; }
  ERaidStatus Status() const override;
  std::int32_t MaxCompletedDifficulty() const override;
  engine::TimeSpan GetRefreshTimeUtc() const override { return _refreshTime; }
  bool IsRaidAvailable() const override;
  engine::TimeSpan GetTimeUntilRefresh() const override;
  void ResetRaid() override;
  void SetRefreshTime(engine::TimeSpan timeOfDay) override;

  void Initialize() override;
  void Dispose() override;

  // The refresh moment on `time`'s date: its hours and minutes, seconds 0.
  static engine::DateTime RefreshMomentOf(engine::DateTime time, engine::TimeSpan refreshTime);
  // The first refresh moment after `time`; a time exactly at a moment gives the next day's.
  static engine::DateTime NextRefreshAfter(engine::DateTime time, engine::TimeSpan refreshTime);
  // A raid created at `created` is past its refresh at `now`; the cleared mark (the maximum date) never is.
  static bool IsExpired(engine::DateTime created, engine::DateTime now, engine::TimeSpan refreshTime);

 private:
  void SetStatus(ERaidStatus status);
  void ClearRaid();
  bool TryCreateNewRaid();
  // Clears and creates; when no raid could be made, the next return to the board tries again.
  void ReplaceRaid();
  void CancelExpiryWait();
  void StartExpiryWait();
  void StartNewRaidWait();
  void RunNewRaidCheck();
  void UnsubscribeHud();
  void OnRaidStarted();
  void OnRaidCompleted();
  void OnNewSession();
  // A saved raid whose stage lies past its last one resumes at the last, with a warning.
  void KeepSavedStageInRange();
  engine::Task<> StartupAsync(engine::CancellationToken life);
  engine::Task<> SessionHookAsync(engine::CancellationToken life);
  engine::Task<> ExpiryWaitAsync(engine::CancellationToken token);
  engine::Task<> NewRaidWaitAsync(engine::CancellationToken life);

  std::shared_ptr<IRaidStorage> _storage;
  std::shared_ptr<IRaidController> _raid;
  std::shared_ptr<IRaidEventsDataProvider> _events;
  std::shared_ptr<IRaidMainDataProvider> _main;
  std::shared_ptr<IUniversalConditionsController> _conditions;
  std::shared_ptr<IHudState> _hud;
  std::shared_ptr<IGameSession> _session;
  engine::TimeSpan _refreshTime;
  engine::Event<> _onStatusChanged;
  std::optional<engine::CancellationTokenSource> _expiryWait;
  engine::CancellationTokenSource _life;
  bool _hudSubscribed = false;
  bool _newRaidWaitRunning = false;
  bool _disposed = false;
};
