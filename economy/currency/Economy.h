#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/playevents/Collectable.h"
#include "economy/currency/Currency.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/CurrencyDetails.h"
#include "economy/currency/CurrencyEvent.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "engine/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class IEconomyStorage;

// The one door through which balances change. Operations and events are class-level; the instance, a
// component of the game scene, only anchors the storage subscription that redraws counters when a loaded
// or restored model replaces the balances. The services are looked up through the service locator at
// each use: the economy storage, and where present the session's ticket count and the current district's
// rouble total, which the player and the districts keep (ISessionTicketsCounter, IDistrictRublesCounter).
//
// Every balance is floored at zero and has no other bound than the 32-bit range: a credit that would pass
// it keeps the largest amount, with a warning. A handler that throws is logged and the other handlers,
// the remaining steps and the remaining entries still run, so a payment of several currencies is never
// left half made.
class Economy : public engine::Component {
 public:
  // Set by Init, empty once the instance is destroyed.
  static engine::Ref<Economy> inst;

  // Every balance change, refresh and display-only redraw.
  static engine::Event<const CurrencyEvent&> OnCurrencyEvent;
  // Every gain: type, amount, context.
  static engine::Event<EItemType, std::int32_t, const CurrencyOpArgs&> OnCurrencyAdded;
  static engine::Event<const USDDetails&> OnUsdChange;
  static engine::Event<const RublesDetails&> OnRublesChange;
  static engine::Event<const RublesDetails&> OnRublesChangeAggregated;
  static engine::Event<const SeedsDetails&> OnSeedsChange;
  // Ticket gains and the start-up summary of the tickets earned.
  static engine::Event<const TicketsDetails&> OnTicketsChange;

  // Sets `inst` and redraws every counter whenever the storage's model is replaced. Called once, by the
  // game start-up stage "postload_economy_init".
  void Init();

  // The stored currency of the type; a missing type is stored as zero on the way, without a save.
  static Currency Get(EItemType type);
  // Applies every non-zero amount as a delta, in the container's order.
  static void Add(const CurrencyContainer& value, const CurrencyOpArgs& args);
  static void Add(const CurrencyContainer& value) { Add(value, CurrencyOpArgs()); }
  // Pays a price (its amounts negated) with the purchase context; does not test affordability.
  static void Buy(const CurrencyContainer& value, std::shared_ptr<BuyItemInfo> itemInfo,
                  bool fireEvent = true);
  // Every non-zero amount is covered by its balance; true for an empty price.
  static bool CanBuy(const CurrencyContainer& value);
  // Credits each non-zero entry through the currency particles, which may clear `args.draw`. Defined in
  // ui/particles/EconomyParticles.cpp, beside the particle layer it uses.
  static void AddWithParticles(const CurrencyContainer& value, CurrencyOpArgs& args,
                               std::optional<engine::Vector3> position = std::nullopt);
  // Redraws a counter without touching any balance.
  static void RaiseFakeEvent(Currency currency);
  // Redraws every counter: one event per stored currency, in storage order.
  static void Refresh();
  // Reports an already applied rouble amount as one payload; no balance changes.
  static void RubChangedAggregated(std::int32_t amount, const CurrencyOpArgs& args);
  static void RaiseTicketsChange(const TicketsDetails& details);
  // Mechanic Regeneration with detail Offline.
  static bool IsTicketsOfflineRegeneration(const CurrencyOpArgs& args);

  // The kind a collect play event counts for an item type.
  static Collectable ToCollectable(EItemType type);

  // Held over a run of payments (a held buy-all pays one kiosk after another): the OnCurrencyEvent of the
  // run's changes go out when the outermost batch ends, a change of the same currency, direction and draw
  // flag as the one held last joining it (from its balance before to the new balance after). Everything else
  // about a change (the balance, the payload events, the play events) happens at once.
  class CurrencyEventBatch {
   public:
    CurrencyEventBatch();
    ~CurrencyEventBatch();
    CurrencyEventBatch(const CurrencyEventBatch&) = delete;
    CurrencyEventBatch& operator=(const CurrencyEventBatch&) = delete;
  };

 protected:
  void OnDestroy() override;

 private:
  static void AddEntry(Currency entry, const CurrencyOpArgs& args);

  std::shared_ptr<IEconomyStorage> storage_;
  engine::SubscriptionToken refresh_ = 0;
};
