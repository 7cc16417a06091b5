/*
 * Drives the static Economy interface against a real storage and checks balances, analytics
 * payloads, redraw events and play events, including their order. A change is written to the
 * storage first, then reported per currency, then announced for redrawing, and a gain is announced
 * once more as an addition. The fixture writes these steps into one journal, with "Saved" marking
 * the storage write, while play events are kept in a separate log. The Economy events are static,
 * so each test must remove its handlers again.
 */
#include "economy/currency/Economy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/currency/EconomyModel.h"
#include "economy/tests/EconomyTestSupport.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "playerdata/ModelType.h"
#include "tests/support/Harness.h"

namespace economy_tests {

using EconomyTests::EconomyWorld;
using EconomyTests::PlayEventLog;
using Entry = PlayEventLog::Entry;

// Spend play events carry the item type's number, while Collect events carry the Collectable
// number, which is 2 for roubles. The two must not be mixed up in expectations.
constexpr std::int32_t kRub = static_cast<std::int32_t>(EItemType::RUB);

// Records what the economy raises, in one journal, and leaves the class-level events as it found them.
class EconomyTest : public ::testing::Test {
 protected:
  // Handlers are registered with the fixture as key, so TearDown can remove them together. World
  // is a member and is complete by now, so nothing from its construction reaches the journal.
  void SetUp() override {
    Economy::OnCurrencyEvent.Subscribe(this, [this](const CurrencyEvent& e) {
      journal.push_back("CurrencyEvent " + Text(e.before) + "->" + Text(e.after) + (e.draw ? "" : " nodraw"));
    });
    Economy::OnCurrencyAdded.Subscribe(
        this, [this](EItemType type, std::int32_t amount, const CurrencyOpArgs&) {
          journal.push_back("CurrencyAdded " + engine::Enum::ToString(type) + " " + std::to_string(amount));
        });
    Economy::OnRublesChange.Subscribe(this, [this](const RublesDetails& d) {
      rubles.push_back(d);
      journal.push_back("Rubles");
    });
    Economy::OnUsdChange.Subscribe(this, [this](const USDDetails& d) {
      usd.push_back(d);
      journal.push_back("Usd");
    });
    Economy::OnSeedsChange.Subscribe(this, [this](const SeedsDetails& d) {
      seeds.push_back(d);
      journal.push_back("Seeds");
    });
    Economy::OnTicketsChange.Subscribe(this, [this](const TicketsDetails& d) {
      tickets.push_back(d);
      journal.push_back("Tickets");
    });
    // Aggregated reports go to their own list and not into the journal, so they never affect the
    // checks on order.
    Economy::OnRublesChangeAggregated.Subscribe(this,
                                                [this](const RublesDetails& d) { aggregated.push_back(d); });
    world.data->OnDataChanged().Subscribe(this, [this](IPlayerDataStorage&) { journal.push_back("Saved"); });
  }
  // The events outlive the fixture, and a handler left behind would run in a later test with a
  // dangling pointer. Removing by key also takes out the extra handlers that some tests add under
  // the same key.
  void TearDown() override {
    Economy::OnCurrencyEvent.UnsubscribeAll(this);
    Economy::OnCurrencyAdded.UnsubscribeAll(this);
    Economy::OnRublesChange.UnsubscribeAll(this);
    Economy::OnUsdChange.UnsubscribeAll(this);
    Economy::OnSeedsChange.UnsubscribeAll(this);
    Economy::OnTicketsChange.UnsubscribeAll(this);
    Economy::OnRublesChangeAggregated.UnsubscribeAll(this);
  }

  static std::string Text(Currency c) {
    return engine::Enum::ToString(c.type) + " " + std::to_string(c.amount);
  }
  // Writes straight to the storage, past Economy. The journal gets a "Saved" line but no payload
  // or redraw event, which is why tests usually call Forget afterwards.
  void SetBalance(EItemType type, std::int32_t amount) { world.storage->SetCurrency({type, amount}); }
  // Clears the journal and the play events but keeps the payload lists, which go on growing
  // through a test. Checks on those lists therefore use back() or a running count.
  void Forget() {
    journal.clear();
    events.entries.clear();
  }

  EconomyWorld world;
  PlayEventLog events;
  std::vector<std::string> journal;
  std::vector<RublesDetails> rubles, aggregated;
  std::vector<USDDetails> usd;
  std::vector<SeedsDetails> seeds;
  std::vector<TicketsDetails> tickets;
};

TEST_F(EconomyTest, APaymentSpendsStoresReportsRedrawsAndCollectsInThatOrderDownToZero) {
  // The payment of 70 is larger than the balance of 50. The balance stops at 0, while
  // RublesCurrent and both play events keep the full 70.
  SetBalance(EItemType::RUB, 50);
  Forget();
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::Map;
  args.MechanicDetail = EMechanicDetail::Kiosk;
  args.ObjectName = "kiosk_3";
  args.ObjectLevel = 2;
  args.draw = false;
  const auto written = world.data->OnDataChanged().Subscribe([this](IPlayerDataStorage&) {
    // The play event of the payment is out before the balance is written.
    EXPECT_EQ(events.entries.size(), 1u);
  });
  Economy::Add(CurrencyContainer::RUB(-70), args);
  // The extra handler expects exactly one play event at the time of the write, which holds for
  // this payment alone, so it is removed before the gain below.
  world.data->OnDataChanged().Unsubscribe(written);

  EXPECT_EQ(Economy::Get(EItemType::RUB).amount, 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"Saved", "Rubles", "CurrencyEvent RUB 50->RUB 0 nodraw"}));
  // A payment leaves two play events: Spend with the positive amount, then Collect with the signed
  // one.
  EXPECT_EQ(events.entries, (std::vector<Entry>{{"Spend", kRub, 70}, {"Collect", 2, -70}}));
  ASSERT_EQ(rubles.size(), 1u);
  EXPECT_EQ(rubles[0].GetSpent, "Spent");
  EXPECT_EQ(rubles[0].MechanicName, "Map");
  EXPECT_EQ(rubles[0].MechanicDetail, "Kiosk");
  EXPECT_EQ(rubles[0].ObjectName, "kiosk_3");
  EXPECT_EQ(rubles[0].RublesCurrent, -70);
  EXPECT_EQ(rubles[0].RublesBalance, 0);
  EXPECT_EQ(rubles[0].ObjectLevel, 2);

  Forget();
  // A gain is also added to the rouble total of the current district, here district 0, so 100
  // becomes 130.
  world.balances->Set(EMapValueKind::TotalRubs, 0, 100);
  Economy::Add(CurrencyContainer::RUB(30));
  // A gain ends with CurrencyAdded, a line that the payment above does not have.
  EXPECT_EQ(journal, (std::vector<std::string>{"Saved", "Rubles", "CurrencyEvent RUB 0->RUB 30",
                                               "CurrencyAdded RUB 30"}));
  EXPECT_EQ(rubles.back().GetSpent, "Get");
  EXPECT_EQ(world.balances->Get(EMapValueKind::TotalRubs, 0), 130);
  EXPECT_EQ(events.entries, (std::vector<Entry>{{"Collect", 2, 30}}));
}

// A batch holds the redraw events of its payments: a run of one currency, direction and draw flag goes out
// as one event at the outermost batch's end, while the balances, payloads and play events happen at once.
TEST_F(EconomyTest, ABatchRaisesOneCurrencyEventForARunOfLikeChangesAtItsEnd) {
  SetBalance(EItemType::RUB, 100);
  SetBalance(EItemType::USD, 10);
  Forget();
  {
    // Batches nest, and closing the inner one raises nothing. Its two payments wait with the rest
    // and merge into one event from 100 to 50.
    Economy::CurrencyEventBatch outer;
    {
      Economy::CurrencyEventBatch inner;
      Economy::Add(CurrencyContainer::RUB(-20));
      Economy::Add(CurrencyContainer::RUB(-30));
    }
    EXPECT_EQ(Economy::Get(EItemType::RUB).amount, 50);
    Economy::Add(CurrencyContainer::USD(-4));
    // This payment does not join the earlier rouble run, because the dollar payment lies between
    // them. Merging across it would change the order of events.
    Economy::Add(CurrencyContainer::RUB(-5));
    Economy::Add(CurrencyContainer::RUB(7));  // a gain does not join a run of payments
    // The payloads are not held back: there is one for each of the four rouble changes, -20, -30,
    // -5 and 7.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Rubles"), 4);
    EXPECT_TRUE(std::none_of(journal.begin(), journal.end(),
                             [](const std::string& line) { return line.rfind("CurrencyEvent", 0) == 0; }))
        << "nothing is redrawn before the outer batch ends";
    // Clearing just before the closing brace leaves in the journal exactly what the end of the
    // batch raises.
    Forget();
  }
  // Each event starts at the balance where the previous event of that currency ended: 100 to 50,
  // 50 to 45, then 45 to 52.
  EXPECT_EQ(journal, (std::vector<std::string>{"CurrencyEvent RUB 100->RUB 50", "CurrencyEvent USD 10->USD 6",
                                               "CurrencyEvent RUB 50->RUB 45",
                                               "CurrencyEvent RUB 45->RUB 52"}));
  Forget();
  Economy::Add(CurrencyContainer::RUB(-2));
  EXPECT_EQ(journal.back(), "CurrencyEvent RUB 52->RUB 50") << "without a batch the event goes out at once";
}

TEST_F(EconomyTest, ZeroAmountsAreSkippedAndEveryTypeIsAnOpenBalance) {
  Forget();
  // An entry that is present but zero must cause no write, no report and no play event.
  CurrencyContainer nothing;
  nothing.Set({EItemType::RUB, 0});
  Economy::Add(nothing);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(events.entries.empty());

  // This type has no payload event of its own, so the journal goes from the write straight to the
  // redraw. It still collects, with entity 0.
  Economy::Add(CurrencyContainer::BPexp(10));
  EXPECT_EQ(Economy::Get(EItemType::BPexp).amount, 10);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"Saved", "CurrencyEvent BPexp 0->BPexp 10", "CurrencyAdded BPexp 10"}));
  EXPECT_EQ(events.entries, (std::vector<Entry>{{"Collect", 0, 10}}));
}

TEST_F(EconomyTest, CreditsPastTheLargestAmountKeepItInsteadOfWrappingToAWipedBalance) {
  engine::LogCapture log;
  // 2147483642 + 10 does not fit in 32 bits. A wrapped sum would be negative and then be floored
  // to 0, so the credit stops at INT_MAX and one warning is logged.
  SetBalance(EItemType::USD, INT_MAX - 5);
  Economy::Add(CurrencyContainer::USD(10));
  EXPECT_EQ(Economy::Get(EItemType::USD).amount, INT_MAX);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1u) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("[Economy] USD 2147483642 + 10 passes the largest amount")) << log.Dump();
  // INT_MAX plus INT_MIN is -1, which is floored to 0. The Collect event still carries INT_MIN
  // unchanged, as its negation would not fit the type.
  Economy::Add(CurrencyContainer::USD(INT_MIN));
  EXPECT_EQ(Economy::Get(EItemType::USD).amount, 0);
  EXPECT_EQ(events.entries.back(), (Entry{"Collect", 1, INT_MIN}));
}

TEST_F(EconomyTest, WithFireEventOffOnlyThePerCurrencyPayloadsAreSilent) {
  CurrencyOpArgs args;
  // FireEvent silences the payloads for analytics. The write, the redraw, the addition event and
  // the play event go on as usual.
  args.FireEvent = false;
  Forget();
  Economy::Add(CurrencyContainer::USD(5), args);
  Economy::Add(CurrencyContainer::Seeds(4), args);
  Economy::Add(CurrencyContainer::RUB(3), args);
  EXPECT_TRUE(usd.empty());
  EXPECT_TRUE(seeds.empty());
  EXPECT_TRUE(rubles.empty());
  EXPECT_EQ(journal,
            (std::vector<std::string>{"Saved", "CurrencyEvent USD 0->USD 5", "CurrencyAdded USD 5", "Saved",
                                      "CurrencyEvent Seeds 0->Seeds 4", "CurrencyAdded Seeds 4", "Saved",
                                      "CurrencyEvent RUB 0->RUB 3", "CurrencyAdded RUB 3"}));
  EXPECT_EQ(events.entries, (std::vector<Entry>{{"Collect", 1, 5}, {"Collect", 6, 4}, {"Collect", 2, 3}}));
}

TEST_F(EconomyTest, TicketGainsReportAndCountUnlessTheyRegeneratedOffline) {
  // Reads the statistic on each call, so every check sees the current count.
  const auto earned = [this] { return world.stats->GetStat(EPlayerStatInt::TicketsEarnedLastSession); };
  CurrencyContainer ticket = CurrencyContainer::Currency({EItemType::MinigameHubTickets, 3});

  // Losing a ticket is neither reported nor counted. The balance stays at 0, which the final total
  // of 9 from three gains of 3 confirms.
  Economy::Add(CurrencyContainer::Currency({EItemType::MinigameHubTickets, -1}));
  EXPECT_TRUE(tickets.empty());
  EXPECT_EQ(earned(), 0);

  Economy::Add(ticket);
  ASSERT_EQ(tickets.size(), 1u);
  // Unlike the rouble payload, the one for tickets leaves GetSpent unset.
  EXPECT_EQ(tickets[0].GetSpent, std::nullopt);
  EXPECT_EQ(tickets[0].TicketsCurrent, 3);
  EXPECT_EQ(tickets[0].TicketsBalance, 3);
  EXPECT_EQ(earned(), 3);

  // Mechanic and detail together mark tickets that regenerated offline. They are credited and
  // reported, but the earned statistic stays at 3.
  CurrencyOpArgs offline;
  offline.MechanicName = EMechanicName::Regeneration;
  offline.MechanicDetail = EMechanicDetail::Offline;
  EXPECT_TRUE(Economy::IsTicketsOfflineRegeneration(offline));
  Economy::Add(ticket, offline);
  EXPECT_EQ(tickets.size(), 2u);
  EXPECT_EQ(tickets[1].MechanicName, "Regeneration");
  EXPECT_EQ(tickets[1].MechanicDetail, "Offline");
  EXPECT_EQ(earned(), 3);

  // The reverse of the offline case: no report goes out, yet the statistic rises from 3 to 6.
  CurrencyOpArgs silent;
  silent.FireEvent = false;
  Economy::Add(ticket, silent);
  EXPECT_EQ(tickets.size(), 2u);
  EXPECT_EQ(earned(), 6) << "the statistic counts whatever FireEvent says";
  EXPECT_EQ(Economy::Get(EItemType::MinigameHubTickets).amount, 9);

  // A caller can send a ready payload of its own; it reaches the handlers with the amount it was
  // given.
  TicketsDetails summary;
  summary.TicketsCurrent = 12;
  Economy::RaiseTicketsChange(summary);
  EXPECT_EQ(tickets.back().TicketsCurrent, 12);
}

TEST_F(EconomyTest, EachTypeCollectsAsItsKind) {
  struct Case {
    EItemType type;
    Collectable kind;
  };
  // Types without a kind of their own map to None, but adding them still publishes a Collect
  // event. The amount has to be non-zero, since a zero entry would be skipped.
  for (const Case& c : std::vector<Case>{{EItemType::RUB, Collectable::RUB},
                                         {EItemType::USD, Collectable::USD},
                                         {EItemType::Seeds, Collectable::Seeds},
                                         {EItemType::Ads, Collectable::None},
                                         {EItemType::Energy, Collectable::Energy},
                                         {EItemType::Exp, Collectable::None},
                                         {EItemType::RareShards, Collectable::None}}) {
    SCOPED_TRACE(engine::Enum::ToString(c.type));
    EXPECT_EQ(Economy::ToCollectable(c.type), c.kind);
    Forget();
    Economy::Add(CurrencyContainer::Currency({c.type, 2}));
    ASSERT_FALSE(events.entries.empty());
    EXPECT_EQ(events.entries.back(), (Entry{"Collect", static_cast<std::int32_t>(c.kind), 2}));
  }
}

TEST_F(EconomyTest, RoublesCountTowardsTheCurrentDistrictOnlyWhenItHasATotal) {
  // District 2 is current and has no total yet. District 0 gets one to prove that the gain neither
  // falls back to another district nor creates a missing total.
  world.districts->SetDistrictIndex(2);
  world.balances->Set(EMapValueKind::TotalRubs, 0, 7);
  world.balanceChanges = 0;
  Economy::Add(CurrencyContainer::RUB(40));
  EXPECT_EQ(world.balanceChanges, 0);
  EXPECT_FALSE(world.balances->ContainsKey(EMapValueKind::TotalRubs, 2));

  world.balances->Set(EMapValueKind::TotalRubs, 2, 10);
  // Reset after the setup, so that the count covers just the three Add calls below.
  world.balanceChanges = 0;
  Economy::Add(CurrencyContainer::RUB(40));
  Economy::Add(CurrencyContainer::USD(40));
  Economy::Add(CurrencyContainer::RUB(-5));
  // The rouble gain alone counts, taking the total from 10 to 50. Dollars and rouble payments
  // leave it as it is.
  EXPECT_EQ(world.balanceChanges, 1);
  EXPECT_EQ(world.balances->Get(EMapValueKind::TotalRubs, 2), 50);
  EXPECT_EQ(world.balances->Get(EMapValueKind::TotalRubs, 0), 7);
}

TEST_F(EconomyTest, CanBuyNeedsEveryNonZeroAmountAndBuyPaysWithThePurchaseContext) {
  SetBalance(EItemType::USD, 4);
  // The zero rouble part asks for nothing, so the dollars decide: 4 is too little for 5, and
  // exactly 5 is enough.
  CurrencyContainer price = CurrencyContainer::RUB_USD(0, 5);
  EXPECT_FALSE(Economy::CanBuy(price));
  SetBalance(EItemType::USD, 5);
  EXPECT_TRUE(Economy::CanBuy(price));
  EXPECT_TRUE(Economy::CanBuy(CurrencyContainer::None()));
  // A negative price is always covered, even with no seeds in the wallet.
  EXPECT_TRUE(Economy::CanBuy(CurrencyContainer::Seeds(-3)));

  SetBalance(EItemType::RUB, 20);
  auto item = std::make_shared<BuyItemInfo>();
  item->purchaseItemID = "business_7";
  item->MechanicName = EMechanicName::Map;
  item->MechanicDetail = EMechanicDetail::Business;
  item->ObjectLevel = 3;
  std::shared_ptr<BuyItemInfo> seen;
  // A purchase is not a gain, so any call of this handler fails the test. Both extra handlers use
  // the fixture as key and are removed in TearDown.
  Economy::OnCurrencyAdded.Subscribe(this, [&](EItemType, std::int32_t, const CurrencyOpArgs&) { FAIL(); });
  Economy::OnCurrencyEvent.Subscribe(this, [&](const CurrencyEvent& e) { EXPECT_TRUE(e.draw); });
  // Buy does not check affordability itself. With 20 roubles and a price of 30 the balance goes to
  // 0 and the payload reports -30, so a caller that must refuse has to ask CanBuy first.
  Economy::Buy(CurrencyContainer::RUB(30), item);
  EXPECT_EQ(Economy::Get(EItemType::RUB).amount, 0);
  ASSERT_EQ(rubles.size(), 1u);
  EXPECT_EQ(rubles[0].RublesCurrent, -30);
  // The purchase item's ID becomes the ObjectName of the payload; the mechanic and the level are
  // carried over from the item.
  EXPECT_EQ(rubles[0].ObjectName, "business_7");
  EXPECT_EQ(rubles[0].MechanicDetail, "Business");
  EXPECT_EQ(rubles[0].ObjectLevel, 3);

  // The last argument turns off the payload but not the payment: 5 dollars minus 2 leaves 3.
  Economy::Buy(CurrencyContainer::USD(2), item, false);
  EXPECT_TRUE(usd.empty());
  EXPECT_EQ(Economy::Get(EItemType::USD).amount, 3);
  // The item supplies the context of the payment, so a null one is refused with an exception.
  EXPECT_THROW(Economy::Buy(CurrencyContainer::USD(1), nullptr), engine::ArgumentNull);
}

TEST_F(EconomyTest, FreeTextsReplaceTheMechanicNamesOneByOne) {
  struct Case {
    std::optional<std::string> from, goal;
    const char* name;
    const char* detail;
  };
  // From replaces the mechanic's name and Goal its detail, each independently of the other. An
  // unset text leaves the name of the enum value in place.
  for (const Case& c : std::vector<Case>{{std::nullopt, std::nullopt, "Map", "Kiosk"},
                                         {"Warehouse", std::nullopt, "Warehouse", "Kiosk"},
                                         {std::nullopt, "Upgrade", "Map", "Upgrade"},
                                         {"", "", "", ""}}) {
    CurrencyOpArgs args;
    args.MechanicName = EMechanicName::Map;
    args.MechanicDetail = EMechanicDetail::Kiosk;
    args.From = c.from;
    args.Goal = c.goal;
    Economy::Add(CurrencyContainer::Seeds(1), args);
    ASSERT_FALSE(seeds.empty());
    EXPECT_EQ(seeds.back().MechanicName, c.name);
    EXPECT_EQ(seeds.back().MechanicDetail, c.detail);
    // The aggregated report must resolve its texts by the same rule as a normal payment. It has
    // its own event and takes the amount from the caller without touching the wallet.
    Economy::RubChangedAggregated(-15, args);
    EXPECT_EQ(aggregated.back().MechanicName, c.name);
    EXPECT_EQ(aggregated.back().GetSpent, "Spent");
  }
  EXPECT_EQ(aggregated.back().RublesCurrent, -15);
  EXPECT_EQ(Economy::Get(EItemType::RUB).amount, 0) << "an aggregated report changes no balance";
}

TEST_F(EconomyTest, AThrowingHandlerIsLoggedAndAPaymentOfSeveralCurrenciesStillCompletes) {
  engine::LogCapture log;
  SetBalance(EItemType::RUB, 100);
  SetBalance(EItemType::USD, 10);
  int calls = 0;
  // These handlers are added after those of the fixture, which therefore write to the journal
  // before anything throws.
  Economy::OnCurrencyEvent.Subscribe(this, [&](const CurrencyEvent&) {
    ++calls;
    throw std::runtime_error("counter view is gone");
  });
  Economy::OnRublesChange.Subscribe(this,
                                    [](const RublesDetails&) { throw std::runtime_error("sink down"); });
  Forget();
  Economy::Buy(CurrencyContainer::RUB_USD(60, 4), std::make_shared<BuyItemInfo>());

  EXPECT_EQ(Economy::Get(EItemType::RUB).amount, 40);
  EXPECT_EQ(Economy::Get(EItemType::USD).amount, 6);
  // The dollar payment still ran after the handler had failed on the roubles; otherwise the count
  // would be 1.
  EXPECT_EQ(calls, 2);
  // The handlers subscribed before the failing ones still heard both changes.
  EXPECT_EQ(journal, (std::vector<std::string>{"Saved", "Rubles", "CurrencyEvent RUB 100->RUB 40", "Saved",
                                               "Usd", "CurrencyEvent USD 10->USD 6"}));
  // Two play events, Spend and Collect, for each of the two payments.
  EXPECT_EQ(events.entries.size(), 4u);
  // Two errors come from the currency event, one per payment, and one from the rouble payload. The
  // dollar payload has no failing handler.
  EXPECT_EQ(log.Count(engine::LogType::Error), 3u) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[Economy] A handler of OnCurrencyEvent failed: counter view is gone"))
      << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Economy] A handler of OnRublesChange failed: sink down"))
      << log.Dump();
}

TEST_F(EconomyTest, AddWithParticlesCreditsEachEntryAtOnce) {
  CurrencyOpArgs args;
  // The dollar part is zero and must leave no trace, so two Collect events are expected and not
  // three.
  CurrencyContainer reward = CurrencyContainer::RUB_USD(5, 0);
  reward.Set({EItemType::Seeds, 2});
  Forget();
  Economy::AddWithParticles(reward, args);
  // The balances are complete as soon as the call returns, so callers need not wait for any
  // particles.
  EXPECT_EQ(Economy::Get(EItemType::RUB).amount, 5);
  EXPECT_EQ(Economy::Get(EItemType::Seeds).amount, 2);
  EXPECT_EQ(events.entries, (std::vector<Entry>{{"Collect", 2, 5}, {"Collect", 6, 2}}));
}

TEST_F(EconomyTest, InitRedrawsEveryCounterWhenTheModelIsReplacedUntilTheInstanceIsDestroyed) {
  testing_support::Harness harness;
  auto& economy = engine::GameObject::Create("Economy").AddComponent<Economy>();
  // Init subscribes the instance to the replacement of the model. Without it the notification
  // further down would redraw nothing.
  economy.Init();
  EXPECT_EQ(Economy::inst.get(), &economy);

  auto restored = std::make_shared<EconomyModel>();
  restored->Currencies = CurrencyContainer::RUB_USD(900, 12);
  restored->Currencies.Set({EItemType::Energy, 30});
  Forget();
  // Filling and notifying are separate steps, so nothing may be redrawn between them.
  world.data->SetDataSilent(ModelObject::Of(restored));
  EXPECT_TRUE(journal.empty()) << "a silent fill redraws nothing";
  world.data->NotifyModelUpdated();
  // A redraw repeats the current amount as both before and after. Views get the new value without
  // a change to animate, and there is one event per entry in the order of the model.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"CurrencyEvent RUB 900->RUB 900", "CurrencyEvent USD 12->USD 12",
                                      "CurrencyEvent Energy 30->Energy 30"}));

  Forget();
  // Sends the same kind of event for any given amount. The journal has no "Saved" line, so the
  // storage is not written.
  Economy::RaiseFakeEvent({EItemType::Seeds, 4});
  EXPECT_EQ(journal, (std::vector<std::string>{"CurrencyEvent Seeds 4->Seeds 4"}));

  // Destroying the object must clear inst and end the subscription. Otherwise the notification
  // below would still reach a destroyed component.
  engine::Object::DestroyImmediate(&economy.gameObject());
  EXPECT_FALSE(Economy::inst);
  Forget();
  world.data->NotifyModelUpdated();
  EXPECT_TRUE(journal.empty());
}

}  // namespace economy_tests
