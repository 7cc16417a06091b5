/*
 * Drives a real OffersController and a real OffersStateStorage against in-memory tables,
 * conditions and timers, with game time moved by hand through TimeManager's debug offset. A test
 * fills the World's rows, conditions and saved runs first, then calls Start, which subscribes to
 * the three events before Initialize so that whatever happens during initialization is recorded
 * too. Advance moves the clock and lets the timers signal their expiry, while RefreshOffers and
 * the harness's frame loop reach the refresh path. Results are read from the saved state, the
 * ordered event list and the timers' end times.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/IUniversalConditionsController.h"
#include "core/ITimeProvider.h"
#include "core/TimeManager.h"
#include "engine/LogCapture.h"
#include "engine/rx/Subject.h"
#include "features/offers/IOffersDataProvider.h"
#include "features/offers/OffersController.h"
#include "features/offers/OffersStateStorage.h"
#include "tests/support/Harness.h"

namespace offers_controller_tests {

using engine::TimeSpan;

// The keyed lookups answer false and leave their out parameter untouched, so the controller under
// test has just the two lists to work from.
class Rows final : public IOffersDataProvider {
 public:
  bool IsReady() const override { return ready; }
  const std::vector<OfferGroupConfigData>& Groups() const override { return groups; }
  const std::vector<OfferConfigData>& Offers() const override { return offers; }
  bool TryGetOfferBySku(const std::string&, OfferConfigData&) const override { return false; }
  bool TryGetOfferPriceBySku(const std::string&, float&) const override { return false; }
  bool TryGetGroup(const std::string&, OfferGroupConfigData&) const override { return false; }
  bool ready = true;
  std::vector<OfferGroupConfigData> groups;
  std::vector<OfferConfigData> offers;
};

// Every listed id holds; an id not listed does not. A throw makes the next check fail with an error.
class Conditions final : public IUniversalConditionsController {
 public:
  bool IsConditionSatisfied(std::string_view id) override {
    if (throwNext) {
      // Cleared before the throw, so exactly one check fails and the following refresh runs
      // normally.
      throwNext = false;
      throw std::runtime_error("conditions broke");
    }
    return holding.count(std::string(id)) > 0;
  }
  bool IsAllConditionsSatisfied(const std::vector<std::string>& ids) override {
    for (const auto& id : ids)
      if (!IsConditionSatisfied(id)) return false;
    // An empty list does not hold here, although the loop alone would let it pass. The
    // blank-condition cases can therefore start an offer only if the controller itself treats "no
    // conditions" as satisfied.
    return !ids.empty();
  }
  std::set<std::string> holding;
  bool throwNext = false;
};

// Named timers over the game clock; Tick fires the expiry of every timer that ran out, once.
class Timers final : public ITimeProvider {
 public:
  struct Timer {
    engine::DateTime end;
    // Held by shared_ptr so that Tick can keep signalling this subject even after a handler has
    // replaced the timer in the map.
    std::shared_ptr<engine::rx::Subject<engine::rx::Unit>> expired;
    bool fired = false;
  };
  void TryStartEvent(const std::string& key, engine::DateTime start, TimeSpan duration) override {
    // A timer that has not run out is kept and the new start and duration are ignored: with 50 of
    // 60 minutes left, a second start still leaves 50. An expired one is replaced with a new
    // subject and a cleared fired flag, so subscribers of the old subject do not hear the new
    // timer.
    if (const auto found = timers.find(key); found != timers.end() && !IsExpired(key)) return;
    timers[key] = Timer{start + duration, std::make_shared<engine::rx::Subject<engine::rx::Unit>>(), false};
  }
  bool TryLoadEvent(const std::string& key, bool& isExpired) override {
    // The return value tells whether the timer exists, the out parameter whether it ran out. An
    // unknown key gives false for both, while IsExpired answers true for it.
    if (!timers.count(key)) {
      isExpired = false;
      return false;
    }
    isExpired = IsExpired(key);
    return true;
  }
  bool OnePerDayEventUsed(const std::string&) const override { return false; }
  void MarkOnePerDayEventUsed(const std::string&) override {}
  TimeLeft GetTimeLeft(const std::string& key) override {
    const auto found = timers.find(key);
    // A snapshot taken at the call: the property does not count down afterwards, and it is
    // negative once the end has passed. An unknown key gives zero.
    const TimeSpan left = found == timers.end() ? TimeSpan::Zero() : found->second.end - TimeManager::UtcNow();
    return std::make_shared<engine::rx::ReactiveProperty<TimeSpan>>(left);
  }
  engine::rx::Observable<engine::rx::Unit> OnEventExpired(const std::string& key) override {
    const auto found = timers.find(key);
    // An unknown key gets a stream that nothing raises, so the timer has to be started before its
    // expiry is subscribed to.
    if (found == timers.end()) return engine::rx::Subject<engine::rx::Unit>().AsObservable();
    return found->second.expired->AsObservable();
  }
  bool IsExpired(const std::string& key) const override {
    const auto found = timers.find(key);
    // A timer counts as expired only strictly after its end, which is why the tests step past it,
    // for example 61 minutes for a 60-minute offer.
    return found == timers.end() || TimeManager::UtcNow() > found->second.end;
  }
  engine::DateTime GetEndTime(const std::string& key) const override { return timers.at(key).end; }
  std::string FormatTimerString(TimeSpan) const override { return {}; }
  std::string FormatTimerString(float) const override { return {}; }
  void Tick() {
    // Due subjects are collected first and signalled after the loop, because a handler may start
    // an offer again and so change the timers map while it is being walked.
    std::vector<std::shared_ptr<engine::rx::Subject<engine::rx::Unit>>> due;
    for (auto& [key, timer] : timers) {
      if (timer.fired || TimeManager::UtcNow() < timer.end) continue;
      timer.fired = true;
      due.push_back(timer.expired);
    }
    for (const auto& subject : due) subject->OnNext();
  }
  std::map<std::string, Timer> timers;
};

OfferGroupConfigData Group(std::string id, std::int32_t afterShowM = 0, std::int32_t afterBuyM = 0,
                           std::string conditions = {}) {
  OfferGroupConfigData group;
  group.OfferGroupID = std::move(id);
  group.OfferGroupCooldownAfterShowM = afterShowM;
  group.OfferGroupCooldownAfterBuyM = afterBuyM;
  group.Conditions = std::move(conditions);
  return group;
}

// The id doubles as the SKU and the row is active, so a test that needs an inactive row has to
// switch it off itself.
OfferConfigData Offer(std::string id, std::string group, std::int32_t durationM = 60, std::int32_t max = 0,
                      std::string conditions = {}) {
  OfferConfigData offer;
  offer.OfferID = std::move(id);
  offer.SKUID = offer.OfferID;
  offer.IsActive = true;
  offer.OfferGroupID = std::move(group);
  offer.OfferDurationM = durationM;
  offer.OfferBuyAmountMax = max;
  offer.Conditions = std::move(conditions);
  return offer;
}

// One controller over fake tables, timers and conditions and the real offers' save, on a running frame loop.
struct World {
  World() {
    harness.Boot();
    // The offset is static and shared by every test in the process, so it is zeroed on both
    // construction and destruction; otherwise one test's Advance would shift the next test's
    // clock.
    TimeManager::SetDebugOffset(TimeSpan::Zero());
  }
  ~World() {
    // Members are destroyed in reverse order, so events would go before the controller whose
    // handlers write to it. Disposing here happens while the whole World still stands.
    if (controller) controller->Dispose();
    TimeManager::SetDebugOffset(TimeSpan::Zero());
  }
  OffersController& Start() {
    controller = std::make_shared<OffersController>(rows, state, conditions, timers, nullptr);
    controller->OnOfferStarted().Subscribe(this, [this](const ActiveOfferModel& o) { events.push_back("started " + o.OfferID); });
    controller->OnOfferEnded().Subscribe(this, [this](const ActiveOfferModel& o) { events.push_back("ended " + o.OfferID); });
    controller->OnOfferPurchased().Subscribe(this, [this](const ActiveOfferModel& o) { events.push_back("purchased " + o.OfferID); });
    controller->Initialize();
    return *controller;
  }
  void Advance(TimeSpan by) {
    // The clock moves before Tick, so an offer restarted by an expiry handler gets its full
    // duration counted from the new time.
    TimeManager::SetDebugOffset(TimeManager::DebugOffset() + by);
    timers->Tick();
  }
  std::vector<std::string> Running() const {
    std::vector<std::string> ids;
    for (const auto& offer : state->ActiveOffers()) ids.push_back(offer->OfferID);
    return ids;
  }
  // Puts a run straight into the state, as if left by an earlier session. It starts no timer, so a
  // test that wants the run to have time left must add one under "Offer_" plus the id.
  void SaveRun(const std::string& offerId, const std::string& groupId) {
    auto run = std::make_shared<ActiveOfferModel>();
    run->OfferID = offerId;
    run->OfferGroupID = groupId;
    state->AddActiveOffer(run);
  }
  // Takes the full timer key, such as "Offer_a" or "OfferGroupCooldown_G", and throws if that
  // timer was never started.
  TimeSpan TimeLeft(const std::string& key) const { return timers->timers.at(key).end - TimeManager::UtcNow(); }

  // Declared first, so it is built before the other members and outlives them.
  testing_support::Harness harness;
  std::shared_ptr<Rows> rows = std::make_shared<Rows>();
  std::shared_ptr<OffersStateStorage> state = std::make_shared<OffersStateStorage>();
  std::shared_ptr<Conditions> conditions = std::make_shared<Conditions>();
  std::shared_ptr<Timers> timers = std::make_shared<Timers>();
  std::shared_ptr<OffersController> controller;
  std::vector<std::string> events;
};

using Ids = std::vector<std::string>;

// A show cooldown shorter than the offer lets the expired offer start again at once with a fresh timer; a
// longer one keeps the group empty until it ends.
TEST(OffersControllerTest, AShowCooldownShorterThanTheOfferRestartsItAtExpiryALongerOneRests) {
  struct Case {
    std::int32_t afterShowM;
    Ids runningAtExpiry;
    Ids runningAfterCooldown;
  };
  // The show cooldown counts from the start of the offer. With 30 minutes it is long over when the
  // offer expires, so minute 61 already shows a new run; with 120 the group still rests at minute
  // 61 and is free at minute 121.
  for (const Case& c : {Case{30, {"a"}, {"a"}}, Case{120, {}, {"a"}}}) {
    World w;
    w.rows->groups = {Group("G", c.afterShowM)};
    w.rows->offers = {Offer("a", "G", 60)};
    w.Start();
    EXPECT_EQ(w.TimeLeft("Offer_a"), TimeSpan::FromMinutes(60));
    w.Advance(TimeSpan::FromMinutes(61));
    EXPECT_EQ(w.Running(), c.runningAtExpiry) << c.afterShowM;
    // In the resting case the old timer is still in the map with a negative time left, so only a
    // restarted run is checked for a fresh hour.
    if (!c.runningAtExpiry.empty()) {
      EXPECT_EQ(w.TimeLeft("Offer_a"), TimeSpan::FromMinutes(60));
    }
    w.Advance(TimeSpan::FromMinutes(60));
    // Advance fires timers but does not run the frame loop, so the refresh that fills a rested
    // group is called directly.
    w.controller->RefreshOffers();
    EXPECT_EQ(w.Running(), c.runningAfterCooldown) << c.afterShowM;
  }
}

TEST(OffersControllerTest, APurchaseNeitherRestartsNorLengthensARunningShowCooldown) {
  World w;
  // The two cooldowns differ widely so that a mix-up shows: after 10 minutes the timer must read
  // 50, not 60 from a restart or 600 from the purchase cooldown.
  w.rows->groups = {Group("G", 60, 600)};
  // A limit of 5 keeps the run active after one purchase, so there is still a run whose own count
  // can be read below.
  w.rows->offers = {Offer("a", "G", 1440, 5)};
  w.Start();
  w.Advance(TimeSpan::FromMinutes(10));
  ASSERT_TRUE(w.controller->TryPurchaseOffer("a"));
  EXPECT_EQ(w.TimeLeft("OfferGroupCooldown_G"), TimeSpan::FromMinutes(50));
  EXPECT_EQ(w.state->OfferPurchaseCounts().at("a"), 1);
  EXPECT_EQ(w.state->ActiveOffers().front()->PurchaseCount, 1);
}

TEST(OffersControllerTest, ALimitOfOneEndsTheRunAfterThePurchaseAndStartsTheNextOffer) {
  World w;
  w.rows->groups = {Group("G")};
  w.rows->offers = {Offer("a", "G", 60, 1), Offer("b", "G", 60, 1)};
  w.Start();
  w.events.clear();
  ASSERT_TRUE(w.controller->TryPurchaseOffer("a"));
  // The order matters to listeners: the purchase is announced while the run is not yet reported as
  // ended, and the group is freed before its next offer starts.
  EXPECT_EQ(w.events, (Ids{"purchased a", "ended a", "started b"}));
  EXPECT_EQ(w.Running(), Ids{"b"});
  w.controller->RefreshOffers();
  EXPECT_EQ(w.Running(), Ids{"b"});
}

// The run counts its own purchases while the lifetime count refuses: one earlier purchase of three lets two
// more through, the run goes on, and a third is refused.
TEST(OffersControllerTest, AnEarlierPurchaseCountsAgainstTheLifetimeLimitButNotTheRun) {
  World w;
  w.rows->groups = {Group("G")};
  w.rows->offers = {Offer("a", "G", 60, 3)};
  w.state->SetOfferPurchaseCount("a", 1);
  w.Start();
  EXPECT_TRUE(w.controller->TryPurchaseOffer("a"));
  EXPECT_TRUE(w.controller->TryPurchaseOffer("a"));
  EXPECT_EQ(w.Running(), Ids{"a"});
  EXPECT_FALSE(w.controller->TryPurchaseOffer("a"));
  // The lifetime count goes from 1 to 3 and meets the limit, while the run's own count stops at 2,
  // below it. That is why the third purchase is refused with the run still active.
  EXPECT_EQ(w.state->OfferPurchaseCounts().at("a"), 3);
  EXPECT_EQ(w.state->ActiveOffers().front()->PurchaseCount, 2);
  EXPECT_FALSE(w.controller->TryPurchaseOffer("missing"));
}

TEST(OffersControllerTest, ADurationOfZeroRunsADay) {
  World w;
  w.rows->groups = {Group("G")};
  w.rows->offers = {Offer("a", "G", 0)};
  w.Start();
  // Zero falls back to 1440 minutes instead of giving an offer that expires at once.
  EXPECT_EQ(w.TimeLeft("Offer_a"), TimeSpan::FromMinutes(1440));
  engine::DateTime opened;
  EXPECT_TRUE(w.state->TryGetOfferFirstOpenUtc("a", opened));
}

TEST(OffersControllerTest, BlankConditionPiecesHoldAndAnUnknownIdBlocks) {
  struct Case {
    std::string groupConditions;
    std::string offerConditions;
    bool starts;
  };
  // Conditions are comma-separated and both the group's and the offer's must hold. Blank pieces
  // are skipped, so "known, " asks only for "known", while "known,unknown" fails on its second
  // piece.
  for (const Case& c : {Case{", ,", " , ", true}, Case{"", "known", true}, Case{"known, ", "", true},
                        Case{"unknown", "", false}, Case{"", "known,unknown", false}}) {
    World w;
    w.conditions->holding = {"known"};
    w.rows->groups = {Group("G", 0, 0, c.groupConditions)};
    w.rows->offers = {Offer("a", "G", 60, 0, c.offerConditions)};
    w.Start();
    EXPECT_EQ(w.Running().size(), c.starts ? 1u : 0u) << "'" << c.groupConditions << "' '" << c.offerConditions << "'";
  }
}

// Saved runs whose rows are gone, whose group is gone or with empty tables end in the first refresh; a row
// without a group never starts.
TEST(OffersControllerTest, SavedRunsWithoutTheirRowsEndAndARowWithoutAGroupNeverStarts) {
  {
    World w;
    w.rows->groups = {Group("G")};
    w.rows->offers = {Offer("kept", "G", 60), Offer("orphan", "", 60)};
    w.SaveRun("gone", "G");
    // An hour is left on this timer, so the run ends because its row is missing and not because
    // its time ran out.
    w.timers->TryStartEvent("Offer_gone", TimeManager::UtcNow(), TimeSpan::FromHours(1));
    w.Start();
    EXPECT_EQ(w.Running(), Ids{"kept"});
    // Ending the stale run first frees group G, which lets "kept" start within the same refresh.
    EXPECT_EQ(w.events, (Ids{"ended gone", "started kept"}));
  }
  {
    World w;
    w.SaveRun("a", "G");
    w.SaveRun("b", "H");
    w.Start();
    EXPECT_TRUE(w.Running().empty());
  }
}

TEST(OffersControllerTest, AnOfferStartedAgainBeforeItsTimerRanOutKeepsItsTime) {
  World w;
  w.conditions->holding = {"ok"};
  w.rows->groups = {Group("G")};
  w.rows->offers = {Offer("a", "G", 60, 0, "ok")};
  w.Start();
  w.Advance(TimeSpan::FromMinutes(10));
  // Withdrawing the condition ends the run at the next refresh, but its timer goes on counting,
  // and the later start picks that timer up again.
  w.conditions->holding.clear();
  w.controller->RefreshOffers();
  EXPECT_TRUE(w.Running().empty());
  w.conditions->holding = {"ok"};
  w.controller->RefreshOffers();
  EXPECT_EQ(w.Running(), Ids{"a"});
  EXPECT_EQ(w.TimeLeft("Offer_a"), TimeSpan::FromMinutes(50));
  // The one signal of that timer ends the run once, and the run it starts keeps going.
  w.events.clear();
  // 10 and 51 minutes make 61, past the original end at 60. Both runs used the same timer subject,
  // so a subscription left over from the first run could show up here as an extra event.
  w.Advance(TimeSpan::FromMinutes(51));
  EXPECT_EQ(w.events, (Ids{"ended a", "started a"}));
  EXPECT_EQ(w.TimeLeft("Offer_a"), TimeSpan::FromMinutes(60));
}

TEST(OffersControllerTest, ForcingARunningOfferChangesNothingForcingAnotherEndsItsGroupFirst) {
  World w;
  // The 600-minute cooldown is running and "never" does not hold, so a plain refresh could not
  // start b; forcing passes over both.
  w.rows->groups = {Group("G", 600)};
  w.rows->offers = {Offer("a", "G", 60), Offer("b", "G", 60, 0, "never")};
  w.Start();
  w.events.clear();
  EXPECT_TRUE(w.controller->TryForceActivateOffer("a"));
  EXPECT_TRUE(w.events.empty());
  EXPECT_TRUE(w.controller->TryForceActivateOffer("b"));
  EXPECT_EQ(w.events, (Ids{"ended a", "started b"}));
  EXPECT_EQ(w.Running(), Ids{"b"});
  EXPECT_FALSE(w.controller->TryForceActivateOffer(""));
  EXPECT_FALSE(w.controller->TryForceActivateOffer("missing"));
}

// An error inside one refresh is logged with where it was, and the ten-second loop goes on.
TEST(OffersControllerTest, AFailedRefreshIsLoggedAndTheLoopGoesOn) {
  World w;
  w.conditions->holding = {"ok"};
  // "later" does not hold yet, so nothing starts in Start and a run seen at the end must come from
  // the loop.
  w.rows->groups = {Group("G", 0, 0, "later")};
  w.rows->offers = {Offer("a", "G", 60)};
  w.Start();
  engine::LogCapture log;
  // Armed after Start, so the error strikes the periodic refresh and not the initial one. Running
  // 10.5 seconds steps just past one ten-second period.
  w.conditions->throwNext = true;
  w.harness.RunFor(10.5);
  EXPECT_TRUE(log.ContainsPart("[OffersController] the periodic refresh failed at 'G': conditions broke"));
  w.conditions->holding.insert("later");
  // RefreshOffers is not called here, so only a loop that survived the error can start the offer.
  w.harness.RunFor(10.5);
  EXPECT_EQ(w.Running(), Ids{"a"});
}

TEST(OffersControllerTest, TheShopListsActiveShopRowsInTableOrder) {
  World w;
  // The groups table is left empty, so the shop list is shown not to depend on a row's group
  // existing.
  w.rows->offers = {Offer("a", "G"), Offer("b", "G"), Offer("c", "G")};
  w.rows->offers[0].AvailableInShop = true;
  w.rows->offers[1].AvailableInShop = true;
  w.rows->offers[1].IsActive = false;
  w.rows->offers[2].AvailableInShop = true;
  w.Start();
  const auto shop = w.controller->GetAvailableShopOffers();
  ASSERT_EQ(shop.size(), 2u);
  EXPECT_EQ(shop[0].OfferID, "a");
  EXPECT_EQ(shop[1].OfferID, "c");
}

}  // namespace offers_controller_tests
