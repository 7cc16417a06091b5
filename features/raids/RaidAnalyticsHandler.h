#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "core/playevents/EFightResult.h"
#include "platform/AbstractEventController.h"

class IGameLoadState;
class IRaidAnalyticsEventSender;
class IRaidController;
class IRaidFightManager;
class IRaidStorage;
class IRaidSystemController;

// Decides when the raid's analytics events are sent: once the game has loaded it reports a battle the app was
// closed in, then follows the raid's start, its battles and their results.
class RaidAnalyticsHandler final : public AbstractEventController {
 public:
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, IGameLoadState, IRaidAnalyticsEventSender,
                                  IRaidController, IRaidFightManager, IRaidSystemController, IRaidStorage>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  RaidAnalyticsHandler(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                       std::shared_ptr<IGameLoadState> gameLoadState,
                       std::shared_ptr<IRaidAnalyticsEventSender> eventSender,
                       std::shared_ptr<IRaidController> raidController,
                       std::shared_ptr<IRaidFightManager> raidFightManager,
                       std::shared_ptr<IRaidSystemController> raidSystemController,
                       std::shared_ptr<IRaidStorage> raidStorage);
  ~RaidAnalyticsHandler() override;

 protected:
  void SubscribeToEvents() override;
  void UnsubscribeFromEvents() override;

 private:
  void ReportAbandonedBattle();
  void OnStatusChanged();
  void OnBattleStarted();
  void OnBattleFinished(EFightResult result);

  std::shared_ptr<IRaidAnalyticsEventSender> _eventSender;
  std::shared_ptr<IRaidController> _raidController;
  std::shared_ptr<IRaidFightManager> _raidFightManager;
  std::shared_ptr<IRaidSystemController> _raidSystemController;
  std::shared_ptr<IRaidStorage> _raidStorage;
};
