/*
 * Registers the developer console's commands and carries them out on the running game, the HUD or
 * the notification manager. The constructor does all the registering, and only with a console and
 * a configuration in developer mode. The commands are static and keep no state of their own: each
 * looks up its target when it is typed and skips the work if there is none. The notification
 * commands all end in Notify, which chooses between scheduling and forcing. Without the developer
 * surface the same methods are compiled with empty bodies, so the class looks the same to its
 * callers.
 */
#include "hud/dev/DevScreenCommands.h"

// Only in a developer build or one with the QA trace (cmake/DeveloperSurface.cmake).
#ifndef DROMAK_WITHOUT_DEVELOPER_SURFACE

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "board/Game.h"
#include "core/IPlayerStatsStorage.h"
#include "core/ServiceLocator.h"
#include "economy/currency/IEnergyController.h"
#include "engine/Application.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/console/DebugConsole.h"
#include "engine/scene/GameObject.h"
#include "hud/GameUI.h"
#include "platform/notifications/NotificationsManager.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/MButton.h"
#include "ui/OverlayUI.h"
#include "ui/UIScreenStack.h"

namespace dev_screen_commands {

// The one place where `force` is acted on. Without a manager the request is dropped silently.
void Notify(NotificationArgs args, bool force) {
  NotificationsManager* manager = NotificationsManager::Inst.get();
  if (!manager) return;
  if (force)
    manager->ForceNotification(args);
  else
    manager->ScheduleNotification(args);
}

// 10 stays 10, while 0 and -5 both become 1, so the result lies ahead of the moment it is
// computed.
engine::DateTime SecondsFromNow(int seconds) {
  return engine::DateTime::Now().AddSeconds(static_cast<double>(std::max(1, seconds)));
}

}  // namespace dev_screen_commands

DevScreenCommands::DevScreenCommands(std::shared_ptr<engine::console::DebugConsole> console,
                                     std::shared_ptr<GameConfigSO> config) {
  // They change the game's state at will and can crash it: only in a build for developers and testers.
  if (!console || !config || !config->IsDevMode()) return;
  console->Add("window_close_all",
               "Закрывает окна тайлов и экраны так же, как это делает ход героя (GameUI.CloseAllWindows)",
               &DevScreenCommands::Cmd_WindowCloseAll);
  console->Add("step", "Делает один шаг на игровом поле", &DevScreenCommands::Cmd_Step);
  // The same word is registered twice and told apart by its arguments: "step" alone takes one
  // step, "step 3" calls Cmd_Steps with 3.
  console->Add("step", "Делает X шагов на игровом поле", &DevScreenCommands::Cmd_Steps, {{"steps"}});
  console->Add("off", "Прячет консоль и QA-фичи (кнопки шага, дев-панель, ID и QA-кнопки в окнах) до перезапуска",
               &DevScreenCommands::Cmd_Off);
  console->Add("dice", "Бросит заданные значения костей", &DevScreenCommands::Cmd_Dice, {{"result"}});
  console->Add("energy_set", "Устанавливает значение энергии", &DevScreenCommands::Cmd_EnergySet, {{"energy"}});
  console->Add("perf_overlay", "Включает или выключает окно производительности", &DevScreenCommands::Cmd_PerfOverlay);
  console->Add("perf_overlay_mode",
               "Переключает наборы модулей окна производительности: частота кадров, частота кадров и память, всё "
               "(то же, что Ctrl+G)",
               &DevScreenCommands::Cmd_PerfOverlayMode);
  // The argument names follow the order of the method's parameters, so a change to one list needs
  // the same change in the other.
  console->Add("notification_set",
               "Отправляет уведомление на заданное местное время; с force=true без ограничений по времени и числу",
               &DevScreenCommands::Cmd_NotificationSet, {{"hours"}, {"minutes"}, {"text"}, {"force"}});
  console->Add("notification_in", "Отправляет уведомление через N секунд; с force=true без ограничений",
               &DevScreenCommands::Cmd_NotificationIn, {{"seconds"}, {"text"}, {"force"}});
  console->Add("offline_bonus_notif_in",
               "Тест оффлайн-бонус уведомления через N секунд (очищает предыдущие уведомления этого типа)",
               &DevScreenCommands::Cmd_OfflineBonusNotifIn, {{"seconds"}, {"text"}, {"force"}});
  console->Add("crash", "Нативный сбой категории abort: проверка отчётов о сбоях", &DevScreenCommands::Cmd_Crash);
  console->Add("b_id", "Показывает подпись приложения", &DevScreenCommands::Cmd_BundleId);
}

void DevScreenCommands::Cmd_WindowCloseAll() {
  if (GameUI* hud = GameUI::inst()) hud->CloseAllWindows(true);
}

void DevScreenCommands::Cmd_Step() {
  if (const engine::Ref<Game> game = Game::inst) game->MoveByOne();
}

void DevScreenCommands::Cmd_Steps(int steps) {
  if (const engine::Ref<Game> game = Game::inst) game->MoveBy(steps);
}

void DevScreenCommands::Cmd_Dice(int result) {
  // The roll is a tap on ROLL: while the roll takes no tap (a tutorial holding the screen, a window over the
  // board) nothing is rolled, and a forced sum stored before (the tutorial's) is put back, not replaced.
  ServiceLocator* locator = ServiceLocator::Instance();
  const auto stats = locator ? locator->Get<IPlayerStatsStorage>() : nullptr;
  // The -1 only fills the variable when there is no stats storage; in that case nothing is written
  // back either, so it never reaches a save from here.
  const std::int32_t before = stats ? stats->GetStat(EPlayerStatInt::ForcedDiceValue) : -1;
  // Stored before the press, because the roll that the press starts has to find it. With 4 stored
  // earlier, "dice 7" puts 7 in its place and presses; if the press is refused, 4 returns.
  if (const engine::Ref<Game> game = Game::inst) game->SetForcedDiceValue(result);
  GameUI* hud = GameUI::inst();
  // Evaluated from left to right, so the button is touched only when both the HUD and the button
  // exist. A missing one counts as not rolled and leads to the restore below.
  const bool rolled = hud && hud->rollButton && UIScreenStack::Press(hud->rollButton->gameObject());
  if (!rolled && stats) stats->SetStat(EPlayerStatInt::ForcedDiceValue, before);
}

// The locator itself can be missing, so it is tested before the controller is asked for.
void DevScreenCommands::Cmd_EnergySet(int energy) {
  ServiceLocator* locator = ServiceLocator::Instance();
  if (!locator) return;
  if (const auto controller = locator->Get<IEnergyController>()) controller->SetEnergy(energy, nullptr);
}

void DevScreenCommands::Cmd_PerfOverlay() {
  if (const engine::Ref<Game> game = Game::inst) game->ToggleFrameRateMonitor();
}

void DevScreenCommands::Cmd_PerfOverlayMode() {
  if (const engine::Ref<Game> game = Game::inst) game->CycleFrameRateMonitorMode();
}

void DevScreenCommands::Cmd_NotificationSet(int hours, int minutes, const std::string& text, bool force) {
  NotificationArgs args;
  args.Text = text;
  // Counted from today's midnight: 18 and 30 give 18:30 today, and 25 and 0 give 1:00 tomorrow. A
  // time that has already passed today is not moved to the next day.
  args.DateTime = engine::DateTime::Today().AddHours(hours).AddMinutes(minutes);
  dev_screen_commands::Notify(std::move(args), force);
}

void DevScreenCommands::Cmd_NotificationIn(int seconds, const std::string& text, bool force) {
  NotificationArgs args;
  args.Text = text;
  args.DateTime = dev_screen_commands::SecondsFromNow(seconds);
  dev_screen_commands::Notify(std::move(args), force);
}

void DevScreenCommands::Cmd_OfflineBonusNotifIn(int seconds, const std::string& text, bool force) {
  // Fetched here although Notify does so too, because the clearing below needs the manager first.
  NotificationsManager* manager = NotificationsManager::Inst.get();
  if (!manager) return;
  // Cleared before the new one is handed over; the other way round, the new notification would be
  // removed with the old ones. The type set below has to match the type cleared here, or repeated
  // calls would pile up.
  manager->ClearNotificationsByType(NotificationType::OfflineBonus);
  NotificationArgs args;
  args.Type = NotificationType::OfflineBonus;
  args.Text = text;
  args.DateTime = dev_screen_commands::SecondsFromNow(seconds);
  dev_screen_commands::Notify(std::move(args), force);
}

void DevScreenCommands::Cmd_Off() {
  // A copy without the tester flag for the rest of this run; the settings file is not touched, so a new
  // start brings everything back.
  if (GameConfigSO::inUse) {
    // The configuration is replaced and not edited, so whoever already holds the old object still
    // sees the tester flag. The HUD and the overlay are therefore told directly below.
    auto copy = std::make_shared<GameConfigSO>(*GameConfigSO::inUse);
    copy->IAmTester = false;
    GameConfigSO::inUse = copy;
  }
  if (GameUI* hud = GameUI::inst()) hud->EnableDebugFeatures(false);
  if (OverlayUI* overlay = OverlayUI::Current()) overlay->EnableDebugFeatures(false);
}

void DevScreenCommands::Cmd_Crash() {
  engine::Log::Error("[DevScreen]: crash requested");
  // abort ends the process at once without running destructors, so a message still in a buffer
  // would be lost without this flush.
  engine::Log::Flush();
  std::abort();
}

void DevScreenCommands::Cmd_BundleId() {
  engine::Log::Info("Bundle ID: " + engine::Application::Identifier());
}

#else

// A player build registers none of them; the commands do nothing.
DevScreenCommands::DevScreenCommands(std::shared_ptr<engine::console::DebugConsole>, std::shared_ptr<GameConfigSO>) {}
// The signatures have to follow the class declaration: a command added there needs an empty body
// here as well, or a player build that refers to it will not link.
void DevScreenCommands::Cmd_WindowCloseAll() {}
void DevScreenCommands::Cmd_Step() {}
void DevScreenCommands::Cmd_Steps(int) {}
void DevScreenCommands::Cmd_Dice(int) {}
void DevScreenCommands::Cmd_EnergySet(int) {}
void DevScreenCommands::Cmd_PerfOverlay() {}
void DevScreenCommands::Cmd_PerfOverlayMode() {}
void DevScreenCommands::Cmd_NotificationSet(int, int, const std::string&, bool) {}
void DevScreenCommands::Cmd_NotificationIn(int, const std::string&, bool) {}
void DevScreenCommands::Cmd_OfflineBonusNotifIn(int, const std::string&, bool) {}
void DevScreenCommands::Cmd_Off() {}
void DevScreenCommands::Cmd_Crash() {}
void DevScreenCommands::Cmd_BundleId() {}

#endif  // DROMAK_WITHOUT_DEVELOPER_SURFACE
