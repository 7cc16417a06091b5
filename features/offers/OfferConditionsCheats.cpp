/*
 * Registers developer console commands that read or overwrite the saved values offer conditions
 * are compared with, and that start or inspect offers by hand. The constructor adds the commands
 * only where developer commands are allowed, and each command looks up its services when it runs.
 * Commands on purchase, fight, boss, interaction and streak values go through one guard that
 * demands five services together; those for offline time, offer state and forced activation look
 * up just what they use. Most commands write straight to storage and do not re-evaluate the
 * running offers, so a changed value starts or ends nothing by itself.
 */
#include "features/offers/OfferConditionsCheats.h"

#include <algorithm>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "core/DevCommands.h"
#include "core/IPlayerStatsStorage.h"
#include "core/ServiceLocator.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "fight/IFightStorage.h"
#include "features/offers/IOfferBattleConditionsStorage.h"
#include "core/IOfferFinanceConditionsStorage.h"
#include "features/offers/IOfferInteractionsStorage.h"
#include "features/offers/IOffersController.h"
#include "features/offers/IOffersStateStorage.h"
#include "features/offers/OfferConditionsStrategies.h"
#include "features/offers/ui/IOffersWindowController.h"

namespace {

constexpr const char* kOfferCheatsTag = "[OfferConditionsCheats] ";

// Filled per command on the stack, so the shared pointers keep the services alive for the length
// of that command and no longer.
struct OfferConditionServices {
  std::shared_ptr<IOfferFinanceConditionsStorage> finance;
  std::shared_ptr<IFightStorage> fight;
  std::shared_ptr<IOfferBattleConditionsStorage> battle;
  std::shared_ptr<IOfferInteractionsStorage> interactions;
  std::shared_ptr<IPlayerStatsStorage> stats;
};

// The five services of the guarded commands; false, with the error logged, when one is missing.
bool TryGetOfferConditionServices(OfferConditionServices& services) {
  // All five are looked up before the check, so one missing service refuses even a command that
  // needs only another. After a false answer some fields may be set and others null, so callers
  // must return without touching them.
  services.finance = LocatedService<IOfferFinanceConditionsStorage>();
  services.fight = LocatedService<IFightStorage>();
  services.battle = LocatedService<IOfferBattleConditionsStorage>();
  services.interactions = LocatedService<IOfferInteractionsStorage>();
  services.stats = LocatedService<IPlayerStatsStorage>();
  if (services.finance && services.fight && services.battle && services.interactions && services.stats) return true;
  engine::Log::Error(std::string(kOfferCheatsTag) + "OfferConditions storages instances are null");
  return false;
}

std::string OfferCheatsIso(engine::DateTime time) { return time.ToString("o"); }

// fmt would print a bool in lower case; this keeps the capitalised form in all the log blocks.
std::string OfferCheatsBool(bool value) { return value ? "True" : "False"; }

// Builds the text shared by the single-offer and all-offers logs. An id the storage does not know
// still gives a full block: count 0, IsPurchased False and FirstOpenUtc null.
std::string OfferStateBlock(const IOffersStateStorage& state, const std::string& offerId) {
  const auto& counts = state.OfferPurchaseCounts();
  const auto found = counts.find(offerId);
  // Uses find because the map is const and a missing entry simply means no purchases.
  const std::int32_t count = found == counts.end() ? 0 : found->second;
  engine::DateTime opened;
  const bool hasOpened = state.TryGetOfferFirstOpenUtc(offerId, opened);
  // IsPurchased is derived from the count, not stored: a count of 2 prints True, 0 prints False.
  return fmt::format("\n  OfferId='{0}'\n  PurchaseCount={1}\n  IsPurchased={2}\n  FirstOpenUtc={3}", offerId, count,
                     OfferCheatsBool(count > 0), hasOpened ? OfferCheatsIso(opened) : std::string("null"));
}

}  // namespace

OfferConditionsCheats::OfferConditionsCheats(std::shared_ptr<engine::console::DebugConsole> console,
                                             std::shared_ptr<GameConfigSO> config) {
  // Returning here leaves the console without any of the commands below, so this check must stay
  // ahead of the first Add.
  if (!DevCommandsAllowed(console, config)) return;
  console->Add("oc_dump", "Logs every value the offers' segments compare", &OfferConditionsCheats::Dump);
  console->Add("oc_avg", "Sets the average store purchase", &OfferConditionsCheats::SetAvgCheck, {{"value"}});
  console->Add("oc_max", "Sets the largest store purchase", &OfferConditionsCheats::SetMaxCheck, {{"value"}});
  console->Add("oc_dalp", "Sets the days since the last store purchase", &OfferConditionsCheats::SetDaysAfterLastPurchase,
               {{"days"}});
  console->Add("oc_firstpay", "Marks a first store purchase as made", &OfferConditionsCheats::SetFirstPurchase);
  console->Add("oc_purchase", "Records a store purchase of that price over the given window of recent prices",
               &OfferConditionsCheats::RecordPurchase, {{"price"}, {"window", "3"}});
  console->Add("oc_streak", "Sets the daily streak", &OfferConditionsCheats::SetStreak, {{"days"}});
  console->Add("oc_totaldays", "Sets the number of play days", &OfferConditionsCheats::SetTotalDays, {{"days"}});
  console->Add("oc_lose", "Sets the lost fights in a row", &OfferConditionsCheats::SetLoseStreak, {{"fights"}});
  console->Add("oc_boss_attempts", "Sets the tries against the current boss, and its map id unless -1",
               &OfferConditionsCheats::SetBossAttempts, {{"attempts"}, {"bossMapId", "-1"}});
  console->Add("oc_nonbuy", "Sets the last shop offer shown and not bought", &OfferConditionsCheats::SetOfferIdNonBuy,
               {{"offerId"}});
  console->Add("oc_buy", "Sets the last shop row bought", &OfferConditionsCheats::SetOfferIdBuy, {{"offerId"}});
  console->Add("offer", "Starts the offer whatever its conditions and opens its window",
               &OfferConditionsCheats::ActivateAndShowOffer, {{"offerId"}});
  console->Add("reset_purchases", "Forgets every store purchase the offers' segments count",
               &OfferConditionsCheats::ResetPurchases);
  console->Add("offline_time", "Makes the last opening that many days and a day ago", &OfferConditionsCheats::SetOfflineDays,
               {{"days"}});
  console->Add("oc_offer_get_days", "Records the offer's first opening that many days ago, unless one is recorded",
               &OfferConditionsCheats::SetOfferGetDays, {{"offerId"}, {"daysAgo"}});
  console->Add("oc_offer_state", "Logs the offer's purchases and first opening", &OfferConditionsCheats::LogOfferState,
               {{"offerId"}});
  console->Add("oc_offer_state_all", "Logs the purchases and first opening of every offer that has one",
               &OfferConditionsCheats::LogAllOfferStates);
}

// Prints one snapshot of the values the guarded setters change, so it can confirm their effect.
// The placeholders are numbered, so the arguments must stay in the order of the text:
// CurrentBossMapId is {11} and therefore comes last, apart from the attempts at {7}.
void OfferConditionsCheats::Dump() {
  OfferConditionServices s;
  if (!TryGetOfferConditionServices(s)) return;
  engine::Log::Info(fmt::format(
      "[OfferConditions]\n  AvgCheck={0}\n  MaxCheck={1}\n  DaysAfterLastPurchase={2}\n  MadeFirstPurchase={3}\n"
      "  CurrentDaysStreak={4}\n  TotalPlayDays={5}\n  LoseStreakVovurido={6}\n  AttemptsOnCurrentBoss={7}\n"
      "  OfferIdNonBuy='{8}'\n  OfferIdBuy='{9}'\n  LastLoginUtc={10}\n  CurrentBossMapId={11}",
      s.finance->AvgCheck(), s.finance->MaxCheck(), s.finance->DaysAfterLastPurchase(),
      OfferCheatsBool(s.finance->IsFirstPurchaseMade()), s.stats->GetStat(EPlayerStatInt::CurrentDaysStreak),
      s.stats->GetStat(EPlayerStatInt::GameEntersCount), s.fight->LostFightsStreak(), s.battle->AttemptsOnCurrentBoss(),
      s.interactions->OfferIdNonBuy(), s.interactions->OfferIdBuy(),
      OfferCheatsIso(s.stats->GetStat(EPlayerStatDateTime::LastTimeOpen)), s.battle->CurrentBossMapId()));
}

// Overwrites the average alone; the maximum and the list of recent prices stay as they were, so
// the three need not agree afterwards.
void OfferConditionsCheats::SetAvgCheck(float value) {
  OfferConditionServices s;
  if (TryGetOfferConditionServices(s)) s.finance->SetAvgCheck(value);
}

void OfferConditionsCheats::SetMaxCheck(float value) {
  OfferConditionServices s;
  if (TryGetOfferConditionServices(s)) s.finance->SetMaxCheck(value);
}

void OfferConditionsCheats::SetDaysAfterLastPurchase(int days) {
  OfferConditionServices s;
  if (TryGetOfferConditionServices(s)) s.finance->SetDaysAfterLastPurchase(days);
}

// Only sets the flag, without a price or a day count. ResetPurchases is the command that clears it
// again.
void OfferConditionsCheats::SetFirstPurchase() {
  OfferConditionServices s;
  if (TryGetOfferConditionServices(s)) s.finance->SetIsFirstPurchaseMade(true);
}

// Goes through the purchase strategy instead of setting fields one by one, so the strategy decides
// which finance values a purchase of this price changes.
void OfferConditionsCheats::RecordPurchase(float price, int window) {
  OfferConditionServices s;
  if (TryGetOfferConditionServices(s)) OfferIapPurchaseStrategy::RecordPurchase(*s.finance, price, window);
}

void OfferConditionsCheats::SetStreak(int days) {
  OfferConditionServices s;
  if (TryGetOfferConditionServices(s)) s.stats->SetStat(EPlayerStatInt::CurrentDaysStreak, days);
}

void OfferConditionsCheats::SetTotalDays(int days) {
  OfferConditionServices s;
  if (TryGetOfferConditionServices(s)) s.stats->SetStat(EPlayerStatInt::GameEntersCount, days);
}

void OfferConditionsCheats::SetLoseStreak(int fights) {
  OfferConditionServices s;
  if (TryGetOfferConditionServices(s)) s.fight->SetLostFightsStreak(fights);
}

// With -1, the value registered beside the bossMapId argument, only the attempts change and the
// stored map id stays. For example, attempts 4 with map id 7 stores both, while attempts 4 with -1
// stores just the 4.
void OfferConditionsCheats::SetBossAttempts(int attempts, int bossMapId) {
  OfferConditionServices s;
  if (!TryGetOfferConditionServices(s)) return;
  if (bossMapId != -1) s.battle->SetCurrentBossMapId(bossMapId);
  s.battle->SetAttemptsOnCurrentBoss(attempts);
}

// The id is stored without checking that such an offer exists; an empty one clears the value.
void OfferConditionsCheats::SetOfferIdNonBuy(const std::string& offerId) {
  OfferConditionServices s;
  if (TryGetOfferConditionServices(s)) s.interactions->SetOfferIdNonBuy(offerId);
}

void OfferConditionsCheats::SetOfferIdBuy(const std::string& offerId) {
  OfferConditionServices s;
  if (TryGetOfferConditionServices(s)) s.interactions->SetOfferIdBuy(offerId);
}

// Works in two steps, activation and then display, and stops at the first that fails. Forcing an
// offer bypasses its conditions, limit and group cooldown, and also ends the offers already
// running in its group.
void OfferConditionsCheats::ActivateAndShowOffer(const std::string& offerId) {
  if (offerId.empty()) {
    engine::Log::Error(std::string(kOfferCheatsTag) + "Не указан OfferID.");
    return;
  }
  const auto controller = LocatedService<IOffersController>();
  if (!controller) {
    engine::Log::Error(std::string(kOfferCheatsTag) + "IOffersController недоступен.");
    return;
  }
  if (!controller->TryForceActivateOffer(offerId)) {
    engine::Log::Error(std::string(kOfferCheatsTag) + "Не удалось активировать оффер '" + offerId + "'.");
    return;
  }
  const auto window = LocatedService<IOffersWindowController>();
  if (!window) {
    // Only a warning, because the offer is already active at this point and stays so without its
    // window.
    engine::Log::Warning(std::string(kOfferCheatsTag) +
                         "IOffersWindowController недоступен, оффер активирован без показа окна.");
    return;
  }
  // Forget starts the task without waiting, so the command returns before the window has finished
  // showing.
  window->TryShowOfferAsync(offerId, false, "cheat_offer").Forget();
}

// Clears the finance values only. Purchase counts per offer live in IOffersStateStorage and are
// kept, so an offer's lifetime limit still counts earlier purchases.
void OfferConditionsCheats::ResetPurchases() {
  OfferConditionServices s;
  if (!TryGetOfferConditionServices(s)) return;
  s.finance->SetAvgCheck(0);
  s.finance->SetMaxCheck(0);
  s.finance->SetDaysAfterLastPurchase(0);
  // The recent prices have to go with the average, or a later recorded purchase could still be
  // worked out from old ones.
  s.finance->SetRecentPurchaseChecks({});
  s.finance->SetIsFirstPurchaseMade(false);
  engine::Log::Info(std::string(kOfferCheatsTag) +
                    "Покупки очищены: never_purchased=true, avg_check=0, max_check=0, days_from_last_purchase=0.");
}

// Sets two stats that must agree: the last opening and the number of days offline.
void OfferConditionsCheats::SetOfflineDays(int days) {
  const auto stats = LocatedService<IPlayerStatsStorage>();
  if (!stats) {
    engine::Log::Error(std::string(kOfferCheatsTag) + "IPlayerStatsStorage недоступен.");
    return;
  }
  // Negative input counts as 0, which also keeps the last opening from landing in the future.
  days = std::max(0, days);
  // The extra day leaves that many full days between the last opening and today: 3 stores an
  // opening 4 days ago with DaysOffline 3, and 0 stores one day ago with DaysOffline 0.
  stats->SetStat(EPlayerStatDateTime::LastTimeOpen, engine::DateTime::UtcNow().AddDays(-(days + 1)));
  stats->SetStat(EPlayerStatInt::DaysOffline, days);
  engine::Log::Info(fmt::format("[OfferConditionsCheats] Offline установлен: {0} дн. LastTimeOpen={1}.", days,
                                OfferCheatsIso(stats->GetStat(EPlayerStatDateTime::LastTimeOpen))));
}

// Can only fill in a missing first opening, since the storage keeps an existing time. The log
// therefore reports the stored time next to the days asked for.
void OfferConditionsCheats::SetOfferGetDays(const std::string& offerId, int daysAgo) {
  const auto state = LocatedService<IOffersStateStorage>();
  if (!state) {
    engine::Log::Error(std::string(kOfferCheatsTag) + "IOffersStateStorage недоступен.");
    return;
  }
  if (offerId.empty()) {
    engine::Log::Error(std::string(kOfferCheatsTag) + "Не указан offerId.");
    return;
  }
  daysAgo = std::max(0, daysAgo);
  const engine::DateTime requested = engine::DateTime::UtcNow().AddDays(-daysAgo);
  state->SetOfferFirstOpenUtcIfAbsent(offerId, requested);
  // Read back after the write, because the stored time may be an older one that was kept.
  engine::DateTime stored;
  state->TryGetOfferFirstOpenUtc(offerId, stored);
  // Applied compares exact times. If an opening 10 days ago is already recorded and 3 is asked
  // for, the old time stays and Applied is False.
  engine::Log::Info(fmt::format("[OfferConditionsCheats] OfferGet state updated\n  OfferId='{0}'\n  DaysAgo={1}\n"
                                "  FirstOpenUtc={2}\n  Applied={3}",
                                offerId, daysAgo, OfferCheatsIso(stored), OfferCheatsBool(stored == requested)));
}

// Does not check that the id belongs to a configured offer, so a mistyped one logs the same block
// as an offer never opened or bought.
void OfferConditionsCheats::LogOfferState(const std::string& offerId) {
  const auto state = LocatedService<IOffersStateStorage>();
  if (!state) {
    engine::Log::Error(std::string(kOfferCheatsTag) + "IOffersStateStorage недоступен.");
    return;
  }
  if (offerId.empty()) {
    engine::Log::Error(std::string(kOfferCheatsTag) + "Не указан offerId.");
    return;
  }
  engine::Log::Info("[OfferConditionsCheats] OfferState" + OfferStateBlock(*state, offerId));
}

void OfferConditionsCheats::LogAllOfferStates() {
  const auto state = LocatedService<IOffersStateStorage>();
  if (!state) {
    engine::Log::Error(std::string(kOfferCheatsTag) + "IOffersStateStorage недоступен.");
    return;
  }
  // An offer may have a purchase count, a first opening or both. The set merges the two sources,
  // so each id is logged once, in sorted order.
  std::set<std::string> ids;
  for (const auto& [id, count] : state->OfferPurchaseCounts()) ids.insert(id);
  for (const auto& [id, opened] : state->OfferFirstOpenUtc()) ids.insert(id);
  if (ids.empty()) {
    engine::Log::Info("[OfferConditionsCheats] OfferState: empty.");
    return;
  }
  // Numbers the entries from 0 in that sorted order; the index is only a label for this log and
  // may shift when another offer gains state.
  int index = 0;
  for (const auto& id : ids)
    engine::Log::Info(fmt::format("[OfferConditionsCheats] OfferState[{0}]", index++) + OfferStateBlock(*state, id));
}
