/*
 * Keeps the device's notifications about coming PvP attacks in step with the stored attack
 * schedule. Each schedule change starts a detached flow that waits until the game and the
 * notifications manager are ready, clears the old notifications and, if the run is active,
 * schedules the nearest attacks anew. The end or cancel of a run just clears them. Handlers and
 * flows share the Services object instead of the controller, and its disposed flag tells waiting
 * flows to stop.
 */
#include "features/liveops/pvp/PvpNotificationsController.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "core/ILocalization.h"
#include "core/TimeManager.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/IPvpOfflineAttacks.h"
#include "features/liveops/pvp/IPvpStorages.h"
#include "platform/notifications/NotificationsManager.h"
#include "platform/notifications/NotificationsTypes.h"
#include "player/IGameReadiness.h"

// What a rescheduling reads; it outlives the controller while a flow still waits, and a disposed
// controller's flows stop at their next check.
struct PvpNotificationsController::Services {
  std::shared_ptr<IPvpRunController> run;
  std::shared_ptr<IPvpOfflineAttacksController> offlineAttacks;
  std::shared_ptr<IPvpOfflineAttackStorage> storage;
  std::shared_ptr<ILocalization> localization;
  std::shared_ptr<IGameReadiness> readiness;
  bool disposed = false;
};

PvpNotificationsController::PvpNotificationsController(std::shared_ptr<IPvpRunController> run,
                                                       std::shared_ptr<IPvpOfflineAttacksController> offlineAttacks,
                                                       std::shared_ptr<IPvpOfflineAttackStorage> storage,
                                                       std::shared_ptr<ILocalization> localization,
                                                       std::shared_ptr<IGameReadiness> readiness)
    : _services(std::make_shared<Services>(Services{std::move(run), std::move(offlineAttacks), std::move(storage),
                                                    std::move(localization), std::move(readiness)})) {}

PvpNotificationsController::~PvpNotificationsController() { Dispose(); }

void PvpNotificationsController::Initialize() {
  // A second call must not subscribe again, and a disposed controller stays off. Nothing is
  // scheduled here: the first flow starts with the first schedule change.
  if (_scheduleToken || _services->disposed) return;
  std::shared_ptr<Services> services = _services;
  _scheduleToken = services->offlineAttacks->OnScheduleChanged().Subscribe([services] {
    engine::Task<> flow = RescheduleAsync(services);
    flow.Forget();
  });
  _finishedToken = services->run->OnRunFinished().Subscribe([] { Clear(); });
  _cancelledToken = services->run->OnRunCancelled().Subscribe([] { Clear(); });
}

void PvpNotificationsController::Clear() {
  if (NotificationsManager* manager = NotificationsManager::Inst.get())
    manager->ClearNotificationsByType(NotificationType::PvpAttack);
}

engine::Task<> PvpNotificationsController::RescheduleAsync(std::shared_ptr<Services> services) {
  try {
    std::function<bool()> ready = [services] {
      // Disposal counts as ready so that the wait ends; the check right after it then leaves the
      // flow.
      if (services->disposed) return true;
      NotificationsManager* manager = NotificationsManager::Inst.get();
      return services->readiness && services->readiness->IsGameReady() && manager && manager->Current;
    };
    engine::Wait waiting = engine::WaitUntil(ready);
    co_await waiting;
    if (services->disposed) co_return;
    // Clears before the run check, so an inactive run ends with no notifications. Nothing is
    // awaited from here on, so on one thread two flows can't interleave, and the later one
    // replaces the earlier one's set.
    Clear();
    if (!services->run->IsRunActive()) co_return;
    const engine::DateTime now = TimeManager::UtcNow();
    const std::string text = services->localization ? services->localization->Get(AttackTextKey) : AttackTextKey;
    std::vector<engine::DateTime> coming;
    for (const engine::DateTime& at : services->storage->GetScheduledAttacks())
      if (at > now) coming.push_back(at);
    // Sorted before the cut, so that the nearest attacks are the ones kept.
    std::sort(coming.begin(), coming.end());
    if (coming.size() > static_cast<std::size_t>(MaxNotifications)) coming.resize(MaxNotifications);
    // Attack times are UTC while the notification takes device time, so only the remaining span is
    // carried over: at 12:00 UTC and 15:00 on the device, an attack at 13:30 UTC is set for 16:30.
    const engine::DateTime deviceNow = engine::DateTime::Now();
    for (const engine::DateTime& at : coming) {
      NotificationsManager* manager = NotificationsManager::Inst.get();
      if (!manager) co_return;
      NotificationArgs args;
      args.Text = text;
      args.Type = NotificationType::PvpAttack;
      args.DateTime = deviceNow + (at - now);
      manager->ScheduleNotification(args);
    }
  } catch (const std::exception& e) {
    // The flow is detached and has no caller to receive an exception, so it is logged here.
    engine::Log::Error(std::string("[PvpNotificationsController] Rescheduling failed: ") + e.what());
  }
}

// Can be called repeatedly, which matters because the destructor calls it too. The flag is set
// first, so flows still waiting see it at their next check.
void PvpNotificationsController::Dispose() {
  if (_services->disposed) return;
  _services->disposed = true;
  if (_scheduleToken) _services->offlineAttacks->OnScheduleChanged().Unsubscribe(_scheduleToken);
  if (_finishedToken) _services->run->OnRunFinished().Unsubscribe(_finishedToken);
  if (_cancelledToken) _services->run->OnRunCancelled().Unsubscribe(_cancelledToken);
  _scheduleToken = _finishedToken = _cancelledToken = 0;
}
