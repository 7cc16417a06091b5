#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/IMiscInfoDataProvider.h"
#include "engine/DateTime.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/liveops/bots/IBotFactories.h"
#include "features/liveops/bots/IBotsController.h"
#include "features/liveops/bots/IBotsDataProviders.h"
#include "features/liveops/bots/IBotsStorage.h"
#include "player/IGameReadiness.h"
#include "player/IPlayerTimeTrackingController.h"
#include "startup/foundation/Initializables.h"

// Drives the bots. One wait wakes the loop when the earliest enabled bot is due; an update measures the
// time since the last one on the game clock (in full up to the soft cap, reduced beyond it) and draws one
// gain per period it covers. Time before the game is ready, and while the game was closed, counts
// nothing. Once the game is ready, saved bots without a catch-up target get one drawn from their group.
class BotsController final : public IBotsController, public IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IBotsStorage, IBotFactory, IBotsCommonDataProvider, IBotRandom, IMiscInfoDataProvider,
                                  engine::di::Optional<IGameReadiness>,
                                  engine::di::Optional<IPlayerTimeTrackingController>>;
  using Interfaces = engine::di::Implements<IBotsController, IInitializable, engine::IDisposable>;

  BotsController(std::shared_ptr<IBotsStorage> storage, std::shared_ptr<IBotFactory> factory,
                 std::shared_ptr<IBotsCommonDataProvider> common, std::shared_ptr<IBotRandom> random,
                 std::shared_ptr<IMiscInfoDataProvider> misc, std::shared_ptr<IGameReadiness> readiness,
                 std::shared_ptr<IPlayerTimeTrackingController> timeTracking);
  ~BotsController() override;

  engine::Event<const std::string&>& OnBotPointsChanged() override { return _onPointsChanged; }
  engine::Event<>& OnBotsBatchUpdated() override { return _onBatchUpdated; }
  std::optional<std::string> CreateBot(const std::string& eventId, const std::string& groupId,
                                       std::int32_t goalProgress, const std::vector<std::string>* nameExceptions,
                                       const std::vector<std::string>* avatarExceptions) override;
  void RemoveBot(const std::string& botId) override;
  void SetBotUpdatesEnabled(const std::string& botId, bool enabled) override;
  void ProcessPlayerProgress(const std::string& eventId, std::int32_t playerProgress) override;
  std::int32_t GetBotPoints(const std::string& botId) const override;
  std::string GetBotIconPath(const std::string& botId) const override;
  std::string GetBotNicknameKey(const std::string& botId) const override;

  void Initialize() override;
  void Dispose() override;

  // The update pass: elapsed time since the last one applied to every enabled bot.
  void UpdateBots();
  // Whether the loop has a wake-up pending.
  bool HasPendingWait() const { return _pending != nullptr; }

 private:
  static engine::Task<> WaitForReady(BotsController* self, IGameReadiness* readiness,
                                     engine::CancellationToken token);
  static engine::Task<> WaitAndUpdate(BotsController* self, double seconds, engine::CancellationToken token);

  void OnGameReady();
  void RollMissingDynamicTargets();
  void RestartAutoUpdateLoop();
  void ScheduleNextUpdate();
  void CancelPending();
  // True when the bot's points changed.
  bool ApplyDeltaToBot(Bot& bot, double elapsedSeconds);
  float GetDynamicProgress(const Bot& bot, std::int32_t playerProgress) const;
  std::string GetIdForGroup(const std::string& groupId) const;
  std::vector<std::string> BotIds() const;
  void OnServerTimeCorrected(engine::TimeSpan delta, bool wasVerified);

  std::shared_ptr<IBotsStorage> _storage;
  std::shared_ptr<IBotFactory> _factory;
  std::shared_ptr<IBotsCommonDataProvider> _common;
  std::shared_ptr<IBotRandom> _random;
  std::shared_ptr<IMiscInfoDataProvider> _misc;
  std::shared_ptr<IGameReadiness> _readiness;
  std::shared_ptr<IPlayerTimeTrackingController> _timeTracking;
  engine::Event<const std::string&> _onPointsChanged;
  engine::Event<> _onBatchUpdated;
  std::optional<engine::DateTime> _lastUpdateTime;
  std::unique_ptr<engine::CancellationTokenSource> _pending;
  std::unique_ptr<engine::CancellationTokenSource> _lifetime;
  engine::SubscriptionToken _offsetToken{};
  engine::SubscriptionToken _correctionToken{};
  engine::SubscriptionToken _closeToken{};
};
