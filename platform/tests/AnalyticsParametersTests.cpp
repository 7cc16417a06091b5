/*
 * Checks how analytics parameters are built from a shared cache and a subscription source, and
 * when an event controller starts and stops listening. The parameter fixture binds two fakes in a
 * container and puts a service locator over it; the parameter objects take no cache argument, so
 * the locator must be alive when they are built. Tests flatten the resulting list to text and
 * compare it in order. The controller tests run frames through a harness, flip a readiness flag
 * and count the subscribe and unsubscribe calls made by the base class.
 */
#include "platform/AnalyticsParameters.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/globalization/CultureInfo.h"
#include "platform/AbstractEventController.h"
#include "platform/ICommonCachedDataProvider.h"
#include "platform/IGameLoadState.h"
#include "platform/IPremiumSubscriptionSource.h"
#include "tests/support/Harness.h"
#include "tests/support/NullAnalyticsDispatcher.h"

namespace analytics_parameters_tests {

using Strings = std::vector<std::string>;

class FakeCommonData final : public ICommonCachedDataProvider {
 public:
  AnalyticCommonData GetAnalyticCommonData() override {
    // Counting the calls lets a test tell a fresh read per parameter from one snapshot reused for
    // several.
    ++reads;
    return data;
  }
  engine::Event<>& CachedLevelChanged() override { return levelChanged; }
  engine::DateTime GetUserCreationDate() override { return {}; }
  AnalyticCommonData data;
  engine::Event<> levelChanged;
  int reads = 0;
};

class FakeSubscription final : public IPremiumSubscriptionSource {
 public:
  std::optional<std::string> SubscriptionId() const override { return "premium.monthly"; }
};

// "Key=value" of each parameter, with the value's kind for the typed ones.
Strings Described(const std::vector<AnalyticsParameter>& parameters) {
  Strings found;
  for (const auto& p : parameters) {
    // The prefix keeps an integer apart from the same digits held as text: 7 as an int32 gives
    // "i:7", the string "7" gives "7". A null value gives "null" here and skips ToString below,
    // while an empty string leaves nothing after the equals sign.
    std::string kind = p.Value.Is<std::int32_t>() ? "i:" : p.Value.Is<bool>() ? "b:" : p.Value.IsNull() ? "null" : "";
    found.push_back(p.Key + "=" + kind + (p.Value.IsNull() ? "" : p.Value.ToString(engine::CultureInfo::Invariant())));
  }
  return found;
}

class AnalyticsParametersTest : public ::testing::Test {
 protected:
  AnalyticsParametersTest() {
    // The numbers differ from one another, so two fields swapped by the builder change the
    // expected text.
    cache->data.PlayerLevel = 7;
    cache->data.AreaNum = 3;
    cache->data.LapNum = 2;
    cache->data.Power = 1500;
    cache->data.BalanceEnergy = 40;
    cache->data.MinigameTickets = 5;
    cache->data.BalanceAuthority = 90;
    cache->data.BalanceSoft = 12000;
    cache->data.BalanceHard = 30;
    cache->data.Seeds = 8;
    // The bindings are made after the locator member already exists, because members are
    // initialised before the constructor body runs. The container shares the fake, so a test can
    // change cache->data later without binding again.
    container.Bind<ICommonCachedDataProvider>().FromInstance(cache);
    container.Bind<IPremiumSubscriptionSource>().FromInstance(std::make_shared<FakeSubscription>());
  }

  std::shared_ptr<FakeCommonData> cache = std::make_shared<FakeCommonData>();
  engine::di::Container container;
  // Must stay declared after the container it is built from; destruction then runs in reverse and
  // the locator goes first.
  std::unique_ptr<ServiceLocator> locator = std::make_unique<ServiceLocator>(container);
};

TEST_F(AnalyticsParametersTest, TheCommonAndBalanceBlocksHoldTheCachesIntegersInTheirOrder) {
  AnalyticsParametersWithCommonData parameters;
  parameters.Add(AnalyticsParametersDirector::BuildBalanceParameters());
  EXPECT_EQ(Described(parameters.Parameters),
            (Strings{"LevelProfile=i:7", "MapNum=i:3", "LapNum=i:2", "Subscription=", "EnergyBalance=i:40",
                     "TicketsBalance=i:5", "PlayerPower=i:1500", "AuthorityBalance=i:90", "RublesBalance=i:12000",
                     "UsdBalance=i:30", "SeedsBalance=i:8"}));
  // Eleven entries and eleven reads: ten integers, plus one read for Subscription, which depends
  // on the premium flag in the cache.
  EXPECT_EQ(cache->reads, 11) << "every parameter reads the cache afresh";
}

TEST_F(AnalyticsParametersTest, TheSubscriptionIsThePremiumPacksIdForAPremiumPlayerOnly) {
  struct Case {
    bool premium;
    const char* expected;
  };
  for (const Case c : {Case{false, "Subscription="}, Case{true, "Subscription=premium.monthly"}}) {
    SCOPED_TRACE(c.premium);
    cache->data.IsPremium = c.premium;
    AnalyticsParametersContainer parameters;
    // AddSubscription runs first and hands its container on to AddIsPremium, which fixes the order
    // of the two entries.
    AnalyticsPlayerStatsBuilder::AddIsPremium(AnalyticsPlayerStatsBuilder::AddSubscription(parameters));
    EXPECT_EQ(Described(parameters.Parameters),
              (Strings{c.expected, std::string("IsPremium=b:") + (c.premium ? "True" : "False")}));
  }
}

TEST_F(AnalyticsParametersTest, ChainsFillOneListAndRepeatedKeysAreKept) {
  AnalyticsParametersContainer parameters;
  AnalyticsParametersContainer& chained =
      parameters.AddCustomParameter("OrderName", "taxi").AddCustomParameter("OrderName", "taxi").AddCustomParameter("n", 1);
  // Comparing addresses proves that the chain hands back the same container and not a copy.
  EXPECT_EQ(&chained, &parameters);
  // Source and target are the same list here. Three entries must become exactly six, so the append
  // has to cope with a list that grows while it is being read.
  parameters.Add(parameters);
  parameters.Add(AnalyticsParameter("none", engine::Value()));
  EXPECT_EQ(Described(parameters.Parameters), (Strings{"OrderName=taxi", "OrderName=taxi", "n=i:1", "OrderName=taxi",
                                                       "OrderName=taxi", "n=i:1", "none=null"}));
}

TEST_F(AnalyticsParametersTest, WithoutACacheEachKeyGoesOutNullAndOneErrorIsLogged) {
  // Has to come before the parameter objects, since they fill themselves on construction and would
  // otherwise still find the cache.
  locator.reset();
  engine::LogCapture log;
  AnalyticsParametersWithCommonData first;
  AnalyticsParametersWithCommonData second;
  EXPECT_EQ(Described(second.Parameters),
            (Strings{"LevelProfile=null", "MapNum=null", "LapNum=null", "Subscription=null"}));
  // The bound is "at most" because the error may already have been logged earlier in the same
  // process, which leaves a count of 0 here. Two objects with four null keys each still must not
  // give more than one.
  EXPECT_LE(log.Count(engine::LogType::Error), 1u) << "once per run at most";
}

class LoadState final : public IGameLoadState {
 public:
  bool IsGameReady() const override { return ready; }
  bool ready = false;
};

// Counts one fact while subscribed.
class CountingController final : public AbstractEventController {
 public:
  CountingController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher, std::shared_ptr<IGameLoadState> state)
      : AbstractEventController(std::move(dispatcher), std::move(state)) {}
  void Raise() {
    // Raising while unsubscribed is silent, so the dispatcher's list shows whether the
    // subscription is live.
    if (subscribed) AnalyticsEventDispatcher->LogEvent("fact");
  }
  int subscriptions = 0;
  int removals = 0;

 protected:
  void SubscribeToEvents() override {
    // Counted apart from the flag, because a second subscription would leave the flag unchanged
    // and go unnoticed.
    ++subscriptions;
    subscribed = true;
  }
  void UnsubscribeFromEvents() override {
    ++removals;
    subscribed = false;
  }

 private:
  bool subscribed = false;
};

class CountingDispatcher final : public testing_support::NullAnalyticsDispatcher {
 public:
  void LogEvent(const std::string& name) override { events.push_back(name); }
  Strings events;
};

TEST(AbstractEventControllerTest, SubscribesOnceTheGameIsReadyAndOnlyOnce) {
  testing_support::Harness h;
  h.Boot();
  auto dispatcher = std::make_shared<CountingDispatcher>();
  auto state = std::make_shared<LoadState>();
  CountingController controller(dispatcher, state);
  controller.Initialize();
  // A second call must not start a second wait; otherwise subscriptions would reach 2 once the
  // game is ready.
  controller.Initialize();
  h.RunFrames(3);
  controller.Raise();
  EXPECT_TRUE(dispatcher->events.empty()) << "a fact before the game is ready is not reported";
  state->ready = true;
  // Setting the flag does not subscribe by itself; frames have to run so that the pending wait can
  // see it.
  h.RunFrames(2);
  controller.Raise();
  EXPECT_EQ(dispatcher->events, Strings{"fact"});
  EXPECT_EQ(controller.subscriptions, 1);
  controller.Dispose();
  controller.Raise();
  EXPECT_EQ(controller.removals, 1);
  // Still 1: the raise after Dispose added nothing to the one reported before it.
  EXPECT_EQ(dispatcher->events.size(), 1u);
}

TEST(AbstractEventControllerTest, ADisposeBeforeTheGameIsReadyRemovesNothingAndNeverSubscribes) {
  testing_support::Harness h;
  h.Boot();
  auto state = std::make_shared<LoadState>();
  auto controller = std::make_unique<CountingController>(std::make_shared<CountingDispatcher>(), state);
  controller->Initialize();
  controller->Dispose();
  // Dispose does not call the unsubscribe hook when the subscribe hook never ran, so the two stay
  // paired.
  EXPECT_EQ(controller->removals, 0);
  // Turning ready after Dispose shows that the abandoned wait does not subscribe late.
  state->ready = true;
  h.RunFrames(2);
  EXPECT_EQ(controller->subscriptions, 0);
  // Gone while waiting: the wait ends without reaching it.
  auto waiting = std::make_unique<CountingController>(std::make_shared<CountingDispatcher>(), std::make_shared<LoadState>());
  waiting->Initialize();
  waiting.reset();
  // There is no expectation to check here: a wait that still used the destroyed controller would
  // touch freed memory in these frames.
  h.RunFrames(2);
}

}  // namespace analytics_parameters_tests
