#pragma once

#include <cstdint>
#include <memory>

#include "engine/DateTime.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/minigames/IMinigameTicketsController.h"
#include "startup/foundation/Initializables.h"

class IHudState;
class IIntervalRegen;
class IMiniGamesDataProvider;
class IMiniGamesTicketsView;
class IMinigameBoard;
class IMinigameHubViews;
class IRemoteAssetsManager;
class IMinigameTicketsStorage;
class IPlayerStatsStorage;
class ITimeProvider;

// The hub tickets on the game clock: regeneration by whole intervals up to the cap (a pending one-shot tick
// at each boundary), the first-entry ticket, the ad tickets of the UTC day, and the menu's counter and
// countdown refreshed every second while a menu view is attached.
class MinigameTicketsController final : public IMinigameTicketsController,
                                        public IInitializable,
                                        public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IMinigameHubViews, IRemoteAssetsManager, IMiniGamesDataProvider, IMinigameTicketsStorage,
                                  engine::di::Lazy<IPlayerStatsStorage>, ITimeProvider, IIntervalRegen,
                                  IMinigameBoard, IHudState>;
  using Interfaces = engine::di::Implements<IMinigameTicketsController, IInitializable, engine::IDisposable>;

  MinigameTicketsController(std::shared_ptr<IMinigameHubViews> views, std::shared_ptr<IRemoteAssetsManager> assets,
                            std::shared_ptr<IMiniGamesDataProvider> data,
                            std::shared_ptr<IMinigameTicketsStorage> storage,
                            engine::di::Lazy<IPlayerStatsStorage> playerStats,
                            std::shared_ptr<ITimeProvider> timeProvider, std::shared_ptr<IIntervalRegen> regen,
                            std::shared_ptr<IMinigameBoard> board, std::shared_ptr<IHudState> hudState);
  ~MinigameTicketsController() override;

  void Initialize() override;
  void Dispose() override;

  void AddTicket(std::int32_t amount, const CurrencyOpArgs* args) override;
  void AddTicketForAd(EMechanicDetail minigameDetail) override;
  void RemoveTicket(std::int32_t amount) override;
  std::int32_t GetTickets() const override;
  void SetTimeBeforeNextTicket(engine::TimeSpan time) override;
  void StartTimer() override;
  bool AdTicketsAvailable() override;
  engine::TimeSpan GetTimeUntilNextTicket() const override;

  // The menu view the counter and countdown go to; null detaches it. Refreshes an attached one at once.
  void AttachMenuView(IMiniGamesTicketsView* view);
  // One regeneration interval; zero until the start-up has read it.
  engine::TimeSpan Interval() const { return _interval; }
  // Adds what the whole intervals since the claim time earned (up to the cap) and stores the new claim time.
  void RefillTickets(engine::DateTime now);
  // The UTC day's ad counter back to 0 once the day has changed.
  void CheckAndResetDailyAdWatchCounter();
  // Shows or hides the countdown by the cap and writes it with the count.
  void UpdateUITimers();

 private:
  engine::Task<> RunStateFlow(engine::CancellationToken token);
  engine::Task<> RunMenuViewFlow(engine::CancellationToken token);
  void ReadInterval();
  void Refill(engine::DateTime now, bool throughController);
  void HandleFirstSession();
  void ScheduleNextTick();
  void StartDisplayTimer();
  void UpdateTicketsCount();

  std::shared_ptr<IMinigameHubViews> _views;
  std::shared_ptr<IRemoteAssetsManager> _assets;
  std::shared_ptr<IMiniGamesDataProvider> _data;
  std::shared_ptr<IMinigameTicketsStorage> _storage;
  engine::di::Lazy<IPlayerStatsStorage> _playerStats;
  std::shared_ptr<ITimeProvider> _timeProvider;
  std::shared_ptr<IIntervalRegen> _regen;
  std::shared_ptr<IMinigameBoard> _board;
  std::shared_ptr<IHudState> _hudState;

  engine::TimeSpan _interval = engine::TimeSpan::Zero();
  IMiniGamesTicketsView* _view = nullptr;
  engine::rx::Disposable _tick;
  engine::rx::Disposable _displayTimer;
  engine::CancellationTokenSource _cts;
  bool _disposed = false;
};
