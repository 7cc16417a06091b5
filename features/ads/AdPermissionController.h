#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ITimeProvider.h"
#include "engine/DateTime.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/task/TaskFwd.h"
#include "features/ads/IAdRewardsStorage.h"
#include "features/ads/IRewardAdSettingsProvider.h"
#include "features/offers/IAdPermissionController.h"
#include "player/IGameReadiness.h"
#include "startup/foundation/Initializables.h"


// Answers whether a target may show a rewarded ad now and books each view. A view comes back per
// `RecoveryTime` of the target's row, up to `MaxCount`, counting time the game was closed; views of the day
// are cleared at each UTC midnight, and at start for a record last used on an earlier day. Achievements and
// the daily final reward are always permitted. A target without a row or record is refused with an error.
class AdPermissionController final : public IAdPermissionController, public IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IRewardAdSettingsProvider, IAdRewardsStorage, engine::di::Optional<ITimeProvider>,
                                  engine::di::Optional<IGameReadiness>>;
  using Interfaces = engine::di::Implements<IAdPermissionController, IInitializable, engine::IDisposable>;

  AdPermissionController(std::shared_ptr<IRewardAdSettingsProvider> settings,
                         std::shared_ptr<IAdRewardsStorage> storage, std::shared_ptr<ITimeProvider> timeProvider,
                         std::shared_ptr<IGameReadiness> gameReadiness);
  ~AdPermissionController() override;

  bool HasPermission(EAdTarget target) override;
  void UsePermission(EAdTarget target) override;
  void RefundPermission(EAdTarget target) override;
  void ResetPermission(EAdTarget target) override;
  void SetWatched(EAdTarget target, std::int32_t amount) override;
  void SetAvailable(EAdTarget target, std::int32_t amount) override;
  AdPermitionStatus GetPermissionStatus(EAdTarget target) override;

  // Waits, a frame at a time, for the settings and the ready game, then fills every configured target.
  void Initialize() override;
  void Dispose() override;
  bool IsReady() const { return _ready; }

  // Restores one view per whole `recoverySeconds` elapsed since `LastShowTime`, up to `maxCount`, moving
  // the anchor forward by every elapsed period; a clock gone back resets the anchor to `now`. Answers the
  // views restored.
  static std::int32_t Refill(AdPermissionData& data, engine::DateTime now, std::int32_t recoverySeconds,
                             std::int32_t maxCount);

 private:
  bool IsAlwaysPermitted(EAdTarget target) const;
  // The row and stored record of the target, or false with the no-data error for `operation`.
  bool Lookup(EAdTarget target, const char* operation, const AdRewardSettingsData*& row, AdPermissionData& data);
  engine::Task<> InitializeWhenReady();
  void InitializePermissions();
  void OnUtcDay();

  std::vector<EAdTarget> _alwaysPermitted{EAdTarget::Achievement, EAdTarget::DailyFinalReward};
  std::shared_ptr<IRewardAdSettingsProvider> _settings;
  std::shared_ptr<IAdRewardsStorage> _storage;
  std::shared_ptr<ITimeProvider> _timeProvider;
  std::shared_ptr<IGameReadiness> _gameReadiness;
  engine::rx::CompositeDisposable _disposables;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  bool _started = false;
  bool _ready = false;
};
