#pragma once

#include <map>
#include <memory>
#include <vector>

#include "economy/rewards/IRewardController.h"
#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "goals/IDailyManager.h"
#include "goals/dailies/IDailyHandler.h"
#include "goals/dailies/IDailyStorage.h"
#include "platform/AnalyticsDetails.h"

// Runs the pass quests of every period through their handlers: forwards their events, claims rewards, ticks
// the reset timers every frame and schedules the reset reminder when the app loses focus. A component of the
// game scene; others reach it through `Inst` (or `IDailyManager::Current`).
class DailyManager final : public engine::Component, public IDailyManager {
 public:
  // The manager of the last Init while it lives.
  static DailyManager* Inst() { return _inst; }

  engine::Event<const Analytics::Data::DailyDetails&> OnDailyDetailsChanged;

  void Construct(engine::di::Optional<IRewardController> rewardController,
                 engine::di::Optional<IDailyStorage> storage, engine::di::List<IDailyHandler> handlers);
  using InjectMethod = engine::di::Method<&DailyManager::Construct>;

  ~DailyManager() override;

  void Init() override;
  std::vector<DailyRef> GetDailies(EDailyType type) const override;
  std::vector<DailyRef> AllDailies() const;
  engine::TimeSpan GetTimeRemaining(EDailyType type) const override;
  engine::TimeSpan DailyTimeRemaining() const { return GetTimeRemaining(EDailyType::Common); }
  bool HasUnclaimedDailies() const override;
  // Pays a Completed task once; a task in any other state is refused with a warning.
  void ClaimRewards(const DailyRef& daily) override;
  // The progress callback of every task's tracker.
  void OnDailyUpdated(Daily& daily);

  // Tester operations: nothing happens unless the build's tester flag is set.
  void Add(EDailyType type, DailyRef daily);
  void Remove(EDailyType type, const DailyRef& daily);
  void UpdateDaily(const DailyRef& daily) override;
  void ForceReset(EDailyType type);
  void ForceResetIn(EDailyType type, engine::TimeSpan span);

 protected:
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override;

 private:
  IDailyHandler* Handler(EDailyType type) const;
  static bool IsTester();
  void Unsubscribe();

  static inline DailyManager* _inst = nullptr;

  std::shared_ptr<IRewardController> _rewardController;
  std::shared_ptr<IDailyStorage> _storage;
  std::vector<std::shared_ptr<IDailyHandler>> _handlerList;
  std::map<EDailyType, std::shared_ptr<IDailyHandler>> _handlers;
  std::map<EDailyType, IScheduledDailyHandler*> _scheduled;
  std::vector<IBackgroundNotifiableDailyHandler*> _notifiable;
  std::vector<std::pair<IDailyHandler*, std::pair<engine::SubscriptionToken, engine::SubscriptionToken>>> _tokens;
  engine::SubscriptionToken _modelToken = 0;
  bool _subscribedToModel = false;
};
