/*
 * Registers console commands that look up the controller they need at each call and pass the
 * request on. Nothing is kept between calls, so the controllers need not exist when the commands
 * are registered; a service missing at call time ends in an error log and no action. Tickets and
 * tiles are changed directly at their controllers, while opening, closing and restarting go
 * through the hub and its checks.
 */
#include "features/minigames/MinigameHubCheats.h"

#include <string>

#include "core/DevCommands.h"
#include "core/ServiceLocator.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "features/minigames/IMinigameHubController.h"
#include "features/minigames/IMinigameTicketsController.h"
#include "features/minigames/IMinigameTileController.h"

namespace {

constexpr const char* kHubCheatsTag = "[MinigameHubCheats]";

template <typename T>
std::shared_ptr<T> ServiceOrError(const char* command, const char* name) {
  // The result may be null after the error is logged, so each caller tests it before use.
  auto service = LocatedService<T>();
  if (!service) engine::Log::Error(std::string(kHubCheatsTag) + " " + command + ": " + name + " не найден");
  return service;
}

}  // namespace

MinigameHubCheats::MinigameHubCheats(std::shared_ptr<engine::console::DebugConsole> console,
                                     std::shared_ptr<GameConfigSO> config) {
  // The lines below use the console without a check and rely on this gate to rule out a missing
  // one.
  if (!DevCommandsAllowed(console, config)) return;
  console->Add("minigames_add_tickets", "Добавляет всех видов билетов по n", &MinigameHubCheats::AddTickets,
               {{"amount"}});
  console->Add("minigames_remove_tickets", "Удаляет все виды билетов", &MinigameHubCheats::RemoveTickets);
  console->Add("minigames_shuffle_tiles", "Заменяет некоторые тайлы с шансом миниигры", &MinigameHubCheats::ShuffleTiles);
  console->Add("minigames_reset_time", "Сбрасывает таймер выдачи билетов на указанное время",
               &MinigameHubCheats::ResetTime, {{"hours", "0"}, {"minutes", "0"}, {"seconds", "0"}});
  // The four open commands bind their type in a lambda, so they take no argument from the console.
  console->Add("thimbles_start_no_bid", "Запускает мини-игру 'Напёрстки' без ставки",
               [] { OpenMinigame(EMinigameType::ThimblesNoBid); });
  console->Add("thimbles_start_bid", "Запускает мини-игру 'Напёрстки' со ставкой",
               [] { OpenMinigame(EMinigameType::ThimblesBid); });
  console->Add("lottery_open", "Запускает мини-игру 'Лотерея'", [] { OpenMinigame(EMinigameType::Lottery); });
  console->Add("fw_open", "Запускает мини-игру 'Колесо Фортуны'", [] { OpenMinigame(EMinigameType::FortuneWheel); });
  console->Add("minigames_close", "Закрывает активную мини-игру", &MinigameHubCheats::CloseMinigame);
  console->Add("minigames_restart", "Перезапускает текущую мини-игру", &MinigameHubCheats::RestartMinigame);
}

void MinigameHubCheats::AddTickets(std::int32_t amount) {
  const auto tickets = ServiceOrError<IMinigameTicketsController>("minigames_add_tickets", "IMinigameTicketsController");
  if (!tickets) return;
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::Cheat;
  args.FireEvent = false;
  tickets->AddTicket(amount, &args);
}

void MinigameHubCheats::RemoveTickets() {
  const auto tickets =
      ServiceOrError<IMinigameTicketsController>("minigames_remove_tickets", "IMinigameTicketsController");
  if (!tickets) return;
  // The whole balance goes in one call; with 0 held, no call is made.
  const std::int32_t held = tickets->GetTickets();
  if (held > 0) tickets->RemoveTicket(held);
}

void MinigameHubCheats::ShuffleTiles() {
  const auto tiles = ServiceOrError<IMinigameTileController>("minigames_shuffle_tiles", "IMinigameTileController");
  if (tiles) tiles->CreateTiles();
}

void MinigameHubCheats::ResetTime(std::int32_t hours, std::int32_t minutes, std::int32_t seconds) {
  const auto tickets = ServiceOrError<IMinigameTicketsController>("minigames_reset_time", "IMinigameTicketsController");
  if (!tickets) return;
  const engine::TimeSpan span(hours, minutes, seconds);
  // Adding the span to midnight and keeping only the time of day wraps it: 25 hours 30 minutes
  // becomes 1:30, and exactly 24 hours becomes zero.
  tickets->SetTimeBeforeNextTicket((engine::DateTime::Today() + span).TimeOfDay());
  tickets->StartTimer();
}

void MinigameHubCheats::OpenMinigame(EMinigameType type) {
  // All four open commands log under the one label "open", so an error does not tell which was
  // typed.
  const auto hub = ServiceOrError<IMinigameHubController>("open", "IMinigameHubController");
  // The true makes the hub add a ticket before its own check, so a start works even with 0 held.
  if (hub) hub->Open(type, "Cheat", true);
}

void MinigameHubCheats::CloseMinigame() {
  const auto hub = ServiceOrError<IMinigameHubController>("minigames_close", "IMinigameHubController");
  if (hub) hub->Close();
}

void MinigameHubCheats::RestartMinigame() {
  const auto hub = ServiceOrError<IMinigameHubController>("minigames_restart", "IMinigameHubController");
  // Unlike the open commands, a restart adds no ticket: the hub refuses when no game is active or
  // no ticket is held.
  if (hub) hub->Retry();
}
