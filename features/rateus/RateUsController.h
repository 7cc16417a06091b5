#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "platform/services/IRateUsController.h"
#include "startup/foundation/Initializables.h"
#include "ui/EGameUIState.h"

class IHudState;
class IMiscInfoDataProvider;
class IPlayerStatsStorage;
class IPlayerTimeTrackingController;
class IReviewController;
class IUniversalConditionsController;

// Asks for a store review at the HUD's returns to the board: the first time once the unlock condition of
// the configuration holds, then each time after the pause of the requests made so far and with two hours of
// play in the last seven days; five times at most. The counters are player statistics, so they travel with
// the save.
class RateUsController final : public IRateUsController,
                               public IInitializable,
                               public engine::IDisposable,
                               public std::enable_shared_from_this<RateUsController> {
 public:
  // The pause after the n-th request, in days; entry 0 is never read.
  static constexpr std::array<std::int32_t, 5> CooldownDays{0, 3, 7, 14, 28};
  static constexpr std::int32_t MaxShowCount = static_cast<std::int32_t>(CooldownDays.size());
  static constexpr std::int32_t RequiredPlaytimeDays = 7;
  static constexpr std::int32_t RequiredPlaytimeHours = 2;

  using Inject = engine::di::Deps<IPlayerStatsStorage, IPlayerTimeTrackingController, IMiscInfoDataProvider,
                                  IUniversalConditionsController, IReviewController, IHudState>;
  using Interfaces = engine::di::Implements<IRateUsController, IInitializable, engine::IDisposable>;

  RateUsController(std::shared_ptr<IPlayerStatsStorage> playerStats,
                   std::shared_ptr<IPlayerTimeTrackingController> timeTracking,
                   std::shared_ptr<IMiscInfoDataProvider> miscInfo,
                   std::shared_ptr<IUniversalConditionsController> conditions,
                   std::shared_ptr<IReviewController> reviewController, std::shared_ptr<IHudState> hudState);

  void Initialize() override;
  void Dispose() override;

  bool IsSubscribed() const { return _isSubscribedToUiState; }

  // The pause after `count` requests, in days (the entry min(count, 4)).
  static std::int32_t CooldownFor(std::int32_t count);
  // Whether the pause after the last request has passed at `nowUtc`; an unset last time has none.
  static bool CooldownPassed(std::int32_t count, engine::DateTime lastShown, engine::DateTime nowUtc);

 private:
  static engine::Task<> ArmAsync(std::weak_ptr<RateUsController> weak);
  void Subscribe();
  void Unsubscribe();
  void OnUiStateChanged(EGameUIState state);
  void CheckAndRequest();

  std::shared_ptr<IPlayerStatsStorage> _playerStats;
  std::shared_ptr<IPlayerTimeTrackingController> _timeTracking;
  std::shared_ptr<IMiscInfoDataProvider> _miscInfo;
  std::shared_ptr<IUniversalConditionsController> _conditions;
  std::shared_ptr<IReviewController> _reviewController;
  std::shared_ptr<IHudState> _hudState;
  engine::Event<EGameUIState>* _uiStateEvent = nullptr;
  // The HUD the subscription was made to; once it is gone, so is its event.
  engine::Ref<engine::Object> _hudObject;
  engine::SubscriptionToken _uiStateToken{};
  bool _hudTracked = false;
  bool _isSubscribedToUiState = false;
  bool _disposed = false;
};
