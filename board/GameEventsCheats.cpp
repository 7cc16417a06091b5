/*
 * Console commands are registered once in the constructor and run as static functions that look up
 * the current GameEventManager at each call. Each command reports a missing manager as its error,
 * then passes the request on to the manager, which decides whether an event starts. The result
 * text covers only problems found here; a refusal inside the manager shows up in the log.
 */
#include "board/GameEventsCheats.h"

#include <algorithm>

#include "board/GameEventManager.h"
#include "board/events/GameEventInfoData.h"
#include "board/events/GameEventTypes.h"
#include "board/events/IEventsDataProvider.h"
#include "core/DevCommands.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"

namespace {

constexpr const char* kNoEventManager = "[GameEventsCheats]: GameEventManager.inst is null.";

// Logs the line and also hands it back, so a command can report and return in one statement.
std::string GameEventsCheatError(std::string line) {
  engine::Log::Error(line);
  return line;
}

// Starts the goods-price events of one direction and impact; the manager's absence is the error.
std::string StartWarehouseEvents(EGameEventImpact impact, bool isSell) {
  GameEventManager* manager = GameEventManager::inst();
  if (!manager) return GameEventsCheatError(kNoEventManager);
  manager->GenerateAllWarehouseEvent(impact, isSell);
  return {};
}

}  // namespace

GameEventsCheats::GameEventsCheats(std::shared_ptr<engine::console::DebugConsole> console,
                                   std::shared_ptr<GameConfigSO> config) {
  // When the check refuses, no command is added at all. The handlers are static, so the console
  // keeps no pointer to this object.
  if (!DevCommandsAllowed(console, config)) return;
  console->Add("jail_chance",
               "Эмулирует попадание в тюрьму через тайл случая: запускает ивент MoveTo->Jail через систему ивентов",
               &GameEventsCheats::Cmd_JailChance);
  // Called without an argument, the command takes "0" and generates a one-off event.
  console->Add("event_random", "Генерирует игровой event. 0 - once, 1 - lap", &GameEventsCheats::Cmd_EventRandom,
               {{"eventType", "0"}});
  console->Add("event", "Проигрывает указанный ивент", &GameEventsCheats::Cmd_Event, {{"id"}});
  // Good and bad are judged from the player's side: a good sale event raises the selling price,
  // while a good purchase event lowers the buying price.
  console->Add("event_sell_good", "Повысить цену на продажу товаров", &GameEventsCheats::Cmd_SellGood);
  console->Add("event_sell_bad", "Понизить цену на продажу товаров", &GameEventsCheats::Cmd_SellBad);
  console->Add("event_buy_good", "Понизить цену на покупку товаров", &GameEventsCheats::Cmd_BuyGood);
  console->Add("event_buy_bad", "Повысить цену на покупку товаров", &GameEventsCheats::Cmd_BuyBad);
}

// Takes the first MoveTo row with an argument containing "Jail" and gives it straight to
// CreateGameEvent, so neither the queue nor the row's own availability check is involved. The
// template's check still applies, and its refusal is not returned as an error.
std::string GameEventsCheats::Cmd_JailChance() {
  GameEventManager* manager = GameEventManager::inst();
  if (!manager) return GameEventsCheatError(kNoEventManager);
  const auto rows = LocatedService<IEventsDataProvider>();
  if (rows) {
    for (const auto& info : rows->AllEvents()) {
      if (!info || info->EventSubtype() != "MoveTo") continue;
      const auto& args = info->Args();
      if (std::none_of(args.begin(), args.end(),
                       [](const std::string& arg) { return arg.find("Jail") != std::string::npos; }))
        continue;
      manager->CreateGameEvent(info);
      return {};
    }
  }
  return GameEventsCheatError("[GameEventsCheats]: MoveTo->Jail event not found in config.");
}

// The number is cast to the enum as it is, so 0 or 1 should be passed. A forced event of that type
// waiting at the head of the queue is played before any random pick.
std::string GameEventsCheats::Cmd_EventRandom(std::int32_t eventType) {
  GameEventManager* manager = GameEventManager::inst();
  if (!manager) return GameEventsCheatError(kNoEventManager);
  manager->GenerateGameEvent(static_cast<EGameEventType>(eventType)).Forget();
  return {};
}

std::string GameEventsCheats::Cmd_Event(std::int32_t id) {
  GameEventManager* manager = GameEventManager::inst();
  if (!manager) return GameEventsCheatError(kNoEventManager);
  // An unknown id does nothing and an unavailable one is logged by the manager; the command
  // returns no error text in either case.
  manager->GenerateGameEvent(id);
  return {};
}

// The second argument picks the price: true for selling, false for buying.
std::string GameEventsCheats::Cmd_SellGood() { return StartWarehouseEvents(EGameEventImpact::Good, true); }
std::string GameEventsCheats::Cmd_SellBad() { return StartWarehouseEvents(EGameEventImpact::Bad, true); }
std::string GameEventsCheats::Cmd_BuyGood() { return StartWarehouseEvents(EGameEventImpact::Good, false); }
std::string GameEventsCheats::Cmd_BuyBad() { return StartWarehouseEvents(EGameEventImpact::Bad, false); }
