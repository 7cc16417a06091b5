/*
 * Debug console commands for testing the pass: changing experience, opening the screen, claiming,
 * unlocking, buying a level, ending a season and printing the state. The constructor registers
 * them in dev mode only, and each command looks up the services it needs when it runs, so nothing
 * is held between calls. Experience goes through Economy, and the unlocks go through the purchase
 * handler. A missing service makes some commands do nothing or return an empty string, while
 * others report or throw.
 */
#include "features/passes/dromakpass/DromakPassCheats.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "core/ServiceLocator.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "features/passes/dromakpass/IDromakPassController.h"
#include "features/passes/dromakpass/IDromakPassDataProvider.h"
#include "features/passes/dromakpass/IDromakPassScreenController.h"
#include "features/passes/dromakpass/IDromakPassSeasonDataProvider.h"
#include "features/passes/dromakpass/IDromakPassStorage.h"
#include "features/shop/IPurchaseResultHandler.h"
#include "startup/foundation/GameConfigSO.h"

namespace {

// Gives null when there is no locator yet, so callers test the result before using it.
template <class T>
std::shared_ptr<T> PassService() {
  ServiceLocator* locator = ServiceLocator::Instance();
  return locator ? locator->Get<T>() : nullptr;
}

// Both experience commands book their changes under the Error mechanic, which names no real
// feature as the source.
CurrencyOpArgs CheatArgs() {
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::Error;
  args.MechanicDetail = EMechanicDetail::Error;
  return args;
}

// Hands a product of the pass to the controller as bought outside the shop, and logs `done`.
std::string Unlock(const ShopData& product, const char* done) {
  // The controller is reached through its purchase interface, so the unlock takes the purchase
  // path and not a separate one. If the controller is missing or lacks that interface, the result
  // is empty and nothing is logged.
  const auto handler = std::dynamic_pointer_cast<IPurchaseResultHandler>(PassService<IDromakPassController>());
  if (!handler) return {};
  handler->HandlePurchasedItem(product.Sku, false);
  engine::Log::Info(done);
  return done;
}

}  // namespace

DromakPassCheats::DromakPassCheats(std::shared_ptr<engine::console::DebugConsole> console,
                                   std::shared_ptr<GameConfigSO> config) {
  // Without a console, a config or dev mode no command is registered at all.
  if (!console || !config || !config->IsDevMode()) return;
  console->Add("bpexp_add", "Добавляет опыт пропуска дромака (BPexp)", &DromakPassCheats::Cmd_AddExp, {{"amount"}});
  console->Add("bpexp_set", "Устанавливает точное количество опыта пропуска дромака", &DromakPassCheats::Cmd_SetExp,
               {{"amount"}});
  console->Add("dromakpass_open", "Открывает экран пропуска дромака", &DromakPassCheats::Cmd_Open);
  console->Add("dromakpass_claimall", "Собирает все доступные награды", &DromakPassCheats::Cmd_ClaimAll);
  console->Add("dromakpass_unlock_regular", "Разблокирует обычный премиум пропуск", &DromakPassCheats::Cmd_UnlockRegular);
  console->Add("dromakpass_unlock_plus", "Разблокирует Пропуск Реального Дромака (PassPlus)",
               &DromakPassCheats::Cmd_UnlockPlus);
  console->Add("dromakpass_unlock_upgrade", "Апгрейдит премиум пропуск до Пропуска Реального Дромака (PassPlus)",
               &DromakPassCheats::Cmd_UnlockUpgrade);
  console->Add("dromakpass_season_end",
               "Конец сезона пропуска: сейв помечается прошлым сезоном, и смена сезона идёт штатной проверкой "
               "старта. restart — проверка при следующем запуске (дождаться записи сейва), now — та же проверка "
               "сразу в этой сессии",
               &DromakPassCheats::Cmd_SeasonEnd, {{"mode"}});
  console->Add("dromakpass_info",
               "Состояние пропуска дромака: сезон, прогресс, уровень, купленные линии, несобранное "
               "([DromakPassCheats] info ...)",
               &DromakPassCheats::Cmd_Info);
  console->Add("dromakpass_buy_level", "Покупает следующий уровень пропуска дромака за USD",
               &DromakPassCheats::Cmd_BuyLevel);
}

// The amount is passed on with its sign, with no range check here.
void DromakPassCheats::Cmd_AddExp(std::int32_t amount) { Economy::Add(CurrencyContainer::BPexp(amount), CheatArgs()); }

// Economy is given a difference, not a target: with a balance of 120, setting 500 adds 380 and
// setting 50 adds -70.
void DromakPassCheats::Cmd_SetExp(std::int32_t amount) {
  const std::int32_t balance = Economy::Get(EItemType::BPexp).amount;
  if (balance == amount) return;
  // The subtraction is done in 64 bits because it can leave the 32-bit range: 2147483647 minus -1
  // is 2147483648, which the clamp cuts to 2147483647.
  const std::int64_t delta = static_cast<std::int64_t>(amount) - balance;
  const auto credit = static_cast<std::int32_t>(std::clamp<std::int64_t>(delta, INT32_MIN, INT32_MAX));
  Economy::Add(CurrencyContainer::BPexp(credit), CheatArgs());
}

void DromakPassCheats::Cmd_Open() {
  if (const auto screen = PassService<IDromakPassScreenController>()) screen->OpenDromakPassScreen();
}

void DromakPassCheats::Cmd_ClaimAll() {
  if (const auto screen = PassService<IDromakPassScreenController>()) screen->ClaimAllRewards();
}

std::string DromakPassCheats::Cmd_UnlockRegular() {
  const auto controller = PassService<IDromakPassController>();
  if (!controller) return {};
  return Unlock(controller->GetPremiumShopData(), "Обычный премиум пропуск разблокирован!");
}

std::string DromakPassCheats::Cmd_UnlockPlus() {
  const auto provider = PassService<IDromakPassDataProvider>();
  // The controller is checked here as well, so the product is not even requested when nothing
  // could receive it.
  if (!provider || !PassService<IDromakPassController>()) return {};
  return Unlock(provider->GetPassPlusShopData(), "Пропуск Реального Дромака разблокирован!");
}

std::string DromakPassCheats::Cmd_UnlockUpgrade() {
  const auto provider = PassService<IDromakPassDataProvider>();
  if (!provider || !PassService<IDromakPassController>()) return {};
  return Unlock(provider->GetUpgradeShopData(), "Премиум пропуск апгрейден до Пропуска Реального Дромака!");
}

// Makes the save look as if it belonged to an earlier season, so that the season check sees a
// change. All the checks that throw come before the save is touched, so a wrong mode or a missing
// season leaves it as it was.
std::string DromakPassCheats::Cmd_SeasonEnd(const std::string& mode) {
  if (mode != "restart" && mode != "now") throw engine::ArgumentError("mode: restart|now, got " + mode);
  const auto seasons = PassService<IDromakPassSeasonDataProvider>();
  const auto season = seasons ? seasons->GetCurrentSeason() : std::nullopt;
  if (!season) throw engine::InvalidOperation("Нет активного сезона пропуска — смене сезона не с чего начаться");
  const auto storage = PassService<IDromakPassStorage>();
  if (!storage) throw engine::InvalidOperation("DromakPassStorage не найден!");
  // The suffix guarantees an id different from the current one: season "s5" is stored as
  // "s5_qa_prev".
  const std::string last = season->EventID + "_qa_prev";
  storage->SetLastSeasonEventId(last);
  const std::string line =
      "[DromakPassCheats] season_end mode=" + mode + " last=" + last + " current=" + season->EventID;
  engine::Log::Info(line);
  // In restart mode the command stops at the mark. In now mode the check runs after the line is
  // logged, so the line shows the state before the change; without a controller only the mark is
  // made.
  if (mode == "now")
    if (const auto controller = PassService<IDromakPassController>()) controller->CheckSeason();
  return line;
}

// Builds one line of key=value pairs, logs it and returns the same text. Only the controller is
// required: without a season its id and end print as "-", and without storage the last id stays
// empty.
std::string DromakPassCheats::Cmd_Info() {
  const auto controller = PassService<IDromakPassController>();
  if (!controller) return "DromakPassController не найден!";
  const auto seasons = PassService<IDromakPassSeasonDataProvider>();
  const auto season = seasons ? seasons->GetCurrentSeason() : std::nullopt;
  const auto storage = PassService<IDromakPassStorage>();
  std::string end = season ? season->EndDate : std::string("-");
  // Pairs are separated by spaces, so a space inside the end date would split its value in two.
  std::replace(end.begin(), end.end(), ' ', 'T');
  // Flags print as 1 or 0, where fmt would write a bool as true or false.
  const auto flag = [](bool value) { return value ? 1 : 0; };
  const std::string line =
      "[DromakPassCheats] info season=" + (season ? season->EventID : std::string("-")) + " end=" + end +
      " last=" + (storage ? storage->LastSeasonEventId() : std::string()) + " " +
      fmt::format("unlocked={0} progress={1} level={2} ", flag(controller->IsUnlocked()), controller->Progress(),
                  controller->CurrentLevel()) +
      fmt::format("regular={0} plus={1} claimable={2} ", flag(controller->HasRegularPass()),
                  flag(controller->HasPremiumPass()), flag(controller->CanClaimReward())) +
      fmt::format("infinite={0} pending_prev={1}", controller->GetInfiniteRewardCount(),
                  flag(controller->HasPreviousSeasonRewardsToShow()));
  engine::Log::Info(line);
  return line;
}

std::string DromakPassCheats::Cmd_BuyLevel() {
  const auto controller = PassService<IDromakPassController>();
  if (!controller) {
    engine::Log::Error("DromakPassController не найден!");
    return "DromakPassController не найден!";
  }
  // TryBuyLevel fills in the price through this reference, and it is read only after a successful
  // purchase.
  std::int32_t cost = 0;
  if (controller->TryBuyLevel(cost)) {
    const std::string line = fmt::format("Уровень успешно куплен за {0} USD!", cost);
    engine::Log::Info(line);
    return line;
  }
  // The call answers only false, without a reason, so the message names both likely causes.
  const std::string warning =
      "Не удалось купить уровень. Возможно, недостаточно USD или достигнут максимальный уровень.";
  engine::Log::Warning(warning);
  return warning;
}
