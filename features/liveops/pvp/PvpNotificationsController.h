#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "player/IGameReadiness.h"
#include "core/ILocalization.h"
#include "features/liveops/pvp/IPvpStorages.h"
#include "features/liveops/pvp/IPvpOfflineAttacks.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "engine/task/TaskFwd.h"
#include "startup/foundation/Initializables.h"


// Warns of the coming offline attacks by device notifications: each schedule change replaces the PvP
// attack notifications with one for each of the three earliest future attacks, and the end of the run
// clears them. The delay to an attack is measured on the game clock and applied to the device clock.
class PvpNotificationsController final : public IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IPvpRunController, IPvpOfflineAttacksController, IPvpOfflineAttackStorage,
                                  ILocalization, IGameReadiness>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  static constexpr const char* AttackTextKey = "PvP/pvp.push.under.attack";
  static constexpr int MaxNotifications = 3;

  PvpNotificationsController(std::shared_ptr<IPvpRunController> run,
                             std::shared_ptr<IPvpOfflineAttacksController> offlineAttacks,
                             std::shared_ptr<IPvpOfflineAttackStorage> storage,
                             std::shared_ptr<ILocalization> localization, std::shared_ptr<IGameReadiness> readiness);
  ~PvpNotificationsController() override;

  void Initialize() override;
  void Dispose() override;

 private:
  struct Services;
  static engine::Task<> RescheduleAsync(std::shared_ptr<Services> services);
  static void Clear();

  std::shared_ptr<Services> _services;
  engine::SubscriptionToken _scheduleToken = 0;
  engine::SubscriptionToken _finishedToken = 0;
  engine::SubscriptionToken _cancelledToken = 0;
};
