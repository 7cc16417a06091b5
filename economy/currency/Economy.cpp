/*
 * Applies balance changes to the economy storage and announces them. Buy turns a price into
 * negative deltas and passes them to Add, which hands each entry to AddEntry; that writes the
 * balance and then raises the per-currency event, the general currency event, the credit event and
 * the collect play event, in that order. The static events go out through Raise, so a failing
 * handler does not stop a change halfway. An open CurrencyEventBatch holds back general currency
 * events only, while the storage is written at once.
 */
#include "economy/currency/Economy.h"

#include <cstdlib>
#include <exception>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "economy/currency/IDistrictRublesCounter.h"
#include "economy/currency/IEconomyStorage.h"
#include "economy/currency/ISessionTicketsCounter.h"
#include "engine/Exception.h"
#include "engine/HeldNotices.h"
#include "engine/Log.h"
#include "core/playevents/PlayEvent.h"

engine::Ref<Economy> Economy::inst;
engine::Event<const CurrencyEvent&> Economy::OnCurrencyEvent;
engine::Event<EItemType, std::int32_t, const CurrencyOpArgs&> Economy::OnCurrencyAdded;
engine::Event<const USDDetails&> Economy::OnUsdChange;
engine::Event<const RublesDetails&> Economy::OnRublesChange;
engine::Event<const RublesDetails&> Economy::OnRublesChangeAggregated;
engine::Event<const SeedsDetails&> Economy::OnSeedsChange;
engine::Event<const TicketsDetails&> Economy::OnTicketsChange;

namespace {

// Looked up on each call, so a newly bound storage is picked up; without one, balance reads and
// nonzero changes end in this exception.
std::shared_ptr<IEconomyStorage> Storage() {
  auto storage = LocatedService<IEconomyStorage>();
  if (!storage) throw engine::InvalidOperation("[Economy] No economy storage is bound.");
  return storage;
}

// Raises an event for each of its handlers on its own: one that throws is logged, and the rest of the
// change goes on.
template <class... Args, class... Values>
void Raise(const engine::Event<Args...>& event, const char* name, Values&&... values) {
  event.RaiseGuarded(
      [name] {
        try {
          // Rethrows the exception being handled to learn its type. This works only while
          // RaiseGuarded calls the lambda from inside a catch block; with no active exception, a
          // bare throw ends the program.
          throw;
        } catch (const std::exception& e) {
          engine::Log::Error(std::string("[Economy] A handler of ") + name + " failed: " + e.what());
        } catch (...) {
          engine::Log::Error(std::string("[Economy] A handler of ") + name + " failed.");
        }
      },
      std::forward<Values>(values)...);
}

template <class Details>
void FillTexts(Details& details, std::int32_t amount, const CurrencyOpArgs& args) {
  // Zero counts as "Spent". AddEntry returns before this for zero, but RubChangedAggregated passes
  // any amount through.
  details.GetSpent = amount > 0 ? "Get" : "Spent";
  details.MechanicName = args.MechanicNameText();
  details.MechanicDetail = args.MechanicDetailText();
  details.ObjectName = args.ObjectName;
}

// old + amount, floored at zero. Summed in 64 bits: a credit past the 32-bit range keeps the largest
// amount instead of wrapping negative, which the floor would turn into a wiped balance.
std::int32_t NewBalance(Currency old, std::int32_t amount) {
  const std::int64_t sum = static_cast<std::int64_t>(old.amount) + amount;
  if (sum > std::numeric_limits<std::int32_t>::max()) {
    engine::Log::Warning("[Economy] " + engine::Enum::ToString(old.type) + " " + std::to_string(old.amount) +
                         " + " + std::to_string(amount) +
                         " passes the largest amount; the balance is kept at " +
                         std::to_string(std::numeric_limits<std::int32_t>::max()) + ".");
    return std::numeric_limits<std::int32_t>::max();
  }
  return sum < 0 ? 0 : static_cast<std::int32_t>(sum);
}

// The currency events held back by the open batches, in the order they were raised: a change of the
// currency, draw flag and direction of the one held last joins it, from its balance before to the new
// balance after.
engine::HeldNotices<CurrencyEvent>& HeldEvents() {
  static engine::HeldNotices<CurrencyEvent> held(
      engine::HeldNotices<CurrencyEvent>::JoinWith::Last,
      [](CurrencyEvent& last, const CurrencyEvent& change) {
        // With 100 to 90 held last, a change from 90 to 70 joins it as 100 to 70. A following gain
        // to 75 has the other direction and stays an event of its own. An unchanged amount counts
        // as not spending.
        const bool lastSpends = last.after.amount < last.before.amount;
        const bool sameDirection = lastSpends == (change.after.amount < change.before.amount);
        if (last.before.type != change.before.type || last.draw != change.draw || !sameDirection)
          return false;
        last.after = change.after;
        return true;
      },
      [](const CurrencyEvent& change) {
        // Asked again at delivery, since the subscribers present when the event was held may have
        // left by then.
        if (Economy::OnCurrencyEvent.HasSubscribers())
          Raise(Economy::OnCurrencyEvent, "OnCurrencyEvent", change);
      });
  return held;
}

}  // namespace

void Economy::Init() {
  inst = this;
  // A nonzero handle means the refresh is already subscribed, so a repeated Init updates `inst`
  // without subscribing twice.
  if (refresh_) return;
  storage_ = Storage();
  refresh_ = storage_->OnModelUpdated().Subscribe([] { Economy::Refresh(); });
}

void Economy::OnDestroy() {
  // The handle belongs to the storage seen in Init, so that kept pointer is used instead of a new
  // lookup. Zeroing the handle lets a later Init subscribe again.
  if (refresh_ && storage_) storage_->OnModelUpdated().Unsubscribe(refresh_);
  refresh_ = 0;
  storage_.reset();
}

Currency Economy::Get(EItemType type) {
  return Storage()->GetCurrency(type);
}

void Economy::Add(const CurrencyContainer& value, const CurrencyOpArgs& args) {
  // The entries are taken first: a handler may read (and so extend) the container.
  const std::vector<Currency> entries = value.dict.Values();
  for (const Currency& entry : entries) AddEntry(entry, args);
}

// The events carry the requested delta beside the resulting balance, and the two need not agree:
// paying 80 from a balance of 50 stores 0 and reports RublesCurrent -80 with RublesBalance 0.
void Economy::AddEntry(Currency entry, const CurrencyOpArgs& args) {
  const EItemType type = entry.type;
  const std::int32_t amount = entry.amount;
  if (amount == 0) return;
  const auto storage = Storage();
  const Currency old = storage->GetCurrency(type);

  // Triggered before the storage is written, so a listener that reads the balance here still gets
  // the old one.
  if (amount < 0) {
    PlayEvent_Spend spend;
    spend.entity = type;
    // The absolute value of the smallest amount saturates.
    spend.amount = amount == std::numeric_limits<std::int32_t>::min()
                       ? std::numeric_limits<std::int32_t>::max()
                       : -amount;
    MEvent::Trigger(spend);
  }

  const std::int32_t balance = NewBalance(old, amount);
  // Written before the events below, so their handlers can read the new balance.
  storage->SetCurrency({old.type, balance});

  // FireEvent silences only the events in this switch; the currency event, OnCurrencyAdded and the
  // collect event go out regardless. The subscriber checks save building texts nobody reads.
  switch (type) {
    case EItemType::RUB:
      if (args.FireEvent && OnRublesChange.HasSubscribers()) {
        RublesDetails details;
        FillTexts(details, amount, args);
        details.RublesCurrent = amount;
        details.RublesBalance = balance;
        details.ObjectLevel = args.ObjectLevel;
        Raise(OnRublesChange, "OnRublesChange", details);
      }
      break;
    case EItemType::USD:
      if (args.FireEvent && OnUsdChange.HasSubscribers()) {
        USDDetails details;
        FillTexts(details, amount, args);
        details.UsdCurrent = amount;
        details.UsdBalance = balance;
        Raise(OnUsdChange, "OnUsdChange", details);
      }
      break;
    case EItemType::Seeds:
      if (args.FireEvent && OnSeedsChange.HasSubscribers()) {
        SeedsDetails details;
        FillTexts(details, amount, args);
        details.SeedsCurrent = amount;
        details.SeedsBalance = balance;
        details.UnitRarity = args.UnitRarity;
        details.UnitRank = args.UnitRank;
        details.UnitLevel = args.UnitLevel;
        Raise(OnSeedsChange, "OnSeedsChange", details);
      }
      break;
    case EItemType::MinigameHubTickets:
      // Spent tickets raise no ticket event. As only gains get past this line, GetSpent is left
      // unset.
      if (amount < 1) break;
      if (args.FireEvent && OnTicketsChange.HasSubscribers()) {
        TicketsDetails details;
        details.MechanicName = args.MechanicNameText();
        details.MechanicDetail = args.MechanicDetailText();
        details.ObjectName = args.ObjectName;
        details.TicketsCurrent = amount;
        details.TicketsBalance = balance;
        Raise(OnTicketsChange, "OnTicketsChange", details);
      }
      // Independent of FireEvent: tickets earned quietly still count for the session, those
      // regenerated offline do not.
      if (!IsTicketsOfflineRegeneration(args)) {
        if (const auto counter = LocatedService<ISessionTicketsCounter>()) counter->AddTicketsEarned(amount);
      }
      break;
    default:
      break;
  }

  if (OnCurrencyEvent.HasSubscribers()) {
    CurrencyEvent change;
    change.before = old;
    change.after = {old.type, balance};
    change.draw = args.draw;
    // Hold takes the event over while a batch is open; when it returns false, the event goes out
    // right away.
    if (!HeldEvents().Hold(change)) Raise(OnCurrencyEvent, "OnCurrencyEvent", change);
  }

  if (amount > 0) {
    // Not held by batches, and it carries the requested amount even if the balance was capped.
    Raise(OnCurrencyAdded, "OnCurrencyAdded", type, amount, args);
    if (type == EItemType::RUB)
      if (const auto counter = LocatedService<IDistrictRublesCounter>()) counter->AddRublesEarned(amount);
  }

  // The bus is static and always present. Payments publish their negative delta too.
  PlayEvent_Collect collect;
  // A type without a matching Collectable member is published as None, still with its amount.
  collect.entity = ToCollectable(type);
  collect.amount = amount;
  MEvent::Trigger(collect);
}

// Does not compare the price with the balance, and AddEntry floors at zero, so a caller that must
// refuse an unaffordable purchase has to ask CanBuy first.
void Economy::Buy(const CurrencyContainer& value, std::shared_ptr<BuyItemInfo> itemInfo, bool fireEvent) {
  if (!itemInfo) throw engine::ArgumentNull("itemInfo");
  const CurrencyContainer price = value.Invert();
  CurrencyOpArgs args;
  args.itemInfo = itemInfo;
  // The fields are copied although itemInfo travels along, because the analytics texts and details
  // are read from the arguments themselves.
  args.ObjectName = itemInfo->purchaseItemID;
  args.MechanicName = itemInfo->MechanicName;
  args.MechanicDetail = itemInfo->MechanicDetail;
  args.ObjectLevel = itemInfo->ObjectLevel;
  args.UnitRarity = itemInfo->UnitRarity;
  args.UnitRank = itemInfo->UnitRank;
  args.UnitLevel = itemInfo->UnitLevel;
  args.From = itemInfo->From;
  args.Goal = itemInfo->Goal;
  args.FireEvent = fireEvent;
  args.draw = true;
  Add(price, args);
}

// Each entry is checked against its own balance, and one shortfall refuses the whole price. An
// empty or all-zero price can be bought.
bool Economy::CanBuy(const CurrencyContainer& value) {
  const std::vector<Currency> entries = value.dict.Values();
  for (const Currency& entry : entries) {
    if (entry.amount == 0) continue;
    if (Get(entry.type).amount < entry.amount) return false;
  }
  return true;
}

// Open here and Close in the destructor tie the batch to a scope, so it is also closed when an
// exception leaves that scope.
Economy::CurrencyEventBatch::CurrencyEventBatch() { HeldEvents().Open(); }

Economy::CurrencyEventBatch::~CurrencyEventBatch() { HeldEvents().Close(); }

// Equal before and after amounts make counters redraw without a change. It bypasses the held
// events, so it goes out at once even inside a batch.
void Economy::RaiseFakeEvent(Currency currency) {
  if (!OnCurrencyEvent.HasSubscribers()) return;
  CurrencyEvent change;
  change.before = currency;
  change.after = currency;
  change.draw = true;
  Raise(OnCurrencyEvent, "OnCurrencyEvent", change);
}

void Economy::Refresh() {
  // Taken first: a handler may read a type the storage does not hold yet.
  const std::vector<Currency> stored = Storage()->GetCurrencyValues().Values();
  for (const Currency& currency : stored) RaiseFakeEvent(currency);
}

// Reports a rouble sum without changing the balance, which is read as it stands now; the changes
// behind the sum must already have been added. Adding 10 and 20 with FireEvent off and then
// passing 30 here gives one event instead of two.
void Economy::RubChangedAggregated(std::int32_t amount, const CurrencyOpArgs& args) {
  RublesDetails details;
  FillTexts(details, amount, args);
  details.RublesCurrent = amount;
  details.RublesBalance = Get(EItemType::RUB).amount;
  details.ObjectLevel = args.ObjectLevel;
  Raise(OnRublesChangeAggregated, "OnRublesChangeAggregated", details);
}

// Raises the event alone: no balance changes and no tickets are counted as earned.
void Economy::RaiseTicketsChange(const TicketsDetails& details) {
  Raise(OnTicketsChange, "OnTicketsChange", details);
}

bool Economy::IsTicketsOfflineRegeneration(const CurrencyOpArgs& args) {
  return args.MechanicName == EMechanicName::Regeneration && args.MechanicDetail == EMechanicDetail::Offline;
}

Collectable Economy::ToCollectable(EItemType type) {
  switch (type) {
    case EItemType::RUB:
      return Collectable::RUB;
    case EItemType::USD:
      return Collectable::USD;
    case EItemType::Seeds:
      return Collectable::Seeds;
    case EItemType::Energy:
      return Collectable::Energy;
    default:
      return Collectable::None;
  }
}
