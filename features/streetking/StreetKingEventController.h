#pragma once

#include <memory>
#include <string>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/liveops/bots/IBotsController.h"
#include "features/liveops/calendar/IEventsCalendarController.h"
#include "features/streetking/IFightIntroSignal.h"
#include "features/streetking/IStreetKingEventController.h"
#include "features/streetking/IStreetKingEventParamsProvider.h"
#include "features/streetking/IStreetKingEventStorage.h"
#include "player/IGameReadiness.h"
#include "startup/foundation/Initializables.h"

class PlayEvent_EnemyDefeat;

// Runs the street-king league over the events calendar. A start of the configured event without a run
// opens one: the id, no points, and the configured count of rival bots made and enabled (a bot that
// cannot be made is skipped). Its completion or cancellation removes the bots and clears the run. While
// scoring, every defeated enemy is a point for the run and for the fight, and the rivals catch up on the
// run's total; each fight's intro starts its count anew.
class StreetKingEventController final : public IStreetKingEventController,
                                        public IInitializable,
                                        public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IStreetKingEventStorage, IStreetKingEventParamsProvider, IEventsCalendarController,
                                  IBotsController, engine::di::Optional<IFightIntroSignal>,
                                  engine::di::Optional<IGameReadiness>>;
  using Interfaces = engine::di::Implements<IStreetKingEventController, IInitializable, engine::IDisposable>;

  StreetKingEventController(std::shared_ptr<IStreetKingEventStorage> storage,
                            std::shared_ptr<IStreetKingEventParamsProvider> params,
                            std::shared_ptr<IEventsCalendarController> calendar, std::shared_ptr<IBotsController> bots,
                            std::shared_ptr<IFightIntroSignal> intro, std::shared_ptr<IGameReadiness> readiness);
  ~StreetKingEventController() override;

  std::int32_t GetPointsEarnedThisFight() const override;
  bool IsScoringActive() const override;

  void Initialize() override;
  void Dispose() override;

  // A fight's intro began: its points count from zero.
  void OnFightIntroStarted();
  void OnEnemyDefeated(const PlayEvent_EnemyDefeat& defeat);

 private:
  static engine::Task<> HookIntroWhenReady(StreetKingEventController* self, engine::CancellationToken token);

  void OnEventStarted(const std::string& eventId);
  void OnEventEnded(const std::string& eventId);
  void RemoveBots();
  void Unsubscribe();

  std::shared_ptr<IStreetKingEventStorage> _storage;
  std::shared_ptr<IStreetKingEventParamsProvider> _params;
  std::shared_ptr<IEventsCalendarController> _calendar;
  std::shared_ptr<IBotsController> _bots;
  std::shared_ptr<IFightIntroSignal> _intro;
  std::shared_ptr<IGameReadiness> _readiness;
  std::unique_ptr<engine::CancellationTokenSource> _lifetime;
  engine::Event<>* _introEvent = nullptr;
  engine::SubscriptionToken _introToken{};
  engine::SubscriptionToken _startedToken{};
  engine::SubscriptionToken _completedToken{};
  engine::SubscriptionToken _cancelledToken{};
  bool _subscribedToDefeats = false;
};
