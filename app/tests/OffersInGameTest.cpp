#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/json/Json.h"
#include "features/offers/IOffersController.h"

namespace offers_in_game_test {

using OffersInGameTest = BootedGameRuns;

std::vector<std::string> RunningOfferIds(const IOffersController& offers) {
  std::vector<std::string> ids;
  for (const auto& offer : offers.ActiveOffers()) ids.push_back(offer->OfferID);
  return ids;
}

bool SavedRunOf(const engine::Json& saved, const std::string& offerId) {
  const engine::Json* runs = engine::json::Find(saved, "ActiveOffers");
  if (!runs || !runs->is_array()) return false;
  for (const auto& run : *runs) {
    const engine::Json* id = engine::json::Find(run, "OfferID");
    if (id && id->is_string() && id->get<std::string>() == offerId) return true;
  }
  return false;
}

// Two tries at the boss make the gambler's segment: the next refresh starts its offer for a day. The console
// starts the mega pack for a first payer; both runs and the segment saves are kept, and the next
// launch goes on with them.
TEST_F(OffersInGameTest, ABossTriedTwiceStartsTheGamblerOfferAndTheRunsOutliveTheLaunch) {
  {
    engine::LogCapture log;
    auto h = Boot(start);
    const auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
    const auto offers = ServiceLocator::Instance()->Get<IOffersController>();
    ASSERT_TRUE(console && offers);
    EXPECT_TRUE(RunningOfferIds(*offers).empty()) << "no segment holds for a new player";
    ASSERT_TRUE(console->Execute("oc_boss_attempts 2").ok);
    ASSERT_TRUE(console->Execute("oc_dump").ok);
    EXPECT_TRUE(log.ContainsPart("  AttemptsOnCurrentBoss=2\n")) << log.Dump();
    ASSERT_TRUE(h->RunUntil([&] { return !RunningOfferIds(*offers).empty(); }, 60 * 12)) << log.Dump();
    EXPECT_EQ(RunningOfferIds(*offers), std::vector<std::string>{"offer_gambler"});
    EXPECT_GT(offers->GetOfferTimeLeft("offer_gambler")->Value(), engine::TimeSpan::FromHours(23.9));

    ASSERT_TRUE(console->Execute("oc_firstpay").ok);
    ASSERT_TRUE(console->Execute("oc_purchase 4.99").ok);
    ASSERT_TRUE(console->Execute("offer offer_megapack").ok);
    EXPECT_EQ(RunningOfferIds(*offers), (std::vector<std::string>{"offer_gambler", "offer_megapack"}));
    h->RunFor(11);
    EXPECT_EQ(RunningOfferIds(*offers), (std::vector<std::string>{"offer_gambler", "offer_megapack"}))
        << "the mega pack's segment holds for a first payer of a small check";
    Quit(*h);
  }
  const engine::Json state = ReadSave("OffersStateModel");
  EXPECT_TRUE(SavedRunOf(state, "offer_gambler")) << engine::json::Write(state);
  EXPECT_TRUE(SavedRunOf(state, "offer_megapack")) << engine::json::Write(state);
  const engine::Json battle = ReadSave("OfferBattleConditionsModel");
  EXPECT_EQ(engine::json::Write(*engine::json::Find(battle, "AttemptsOnCurrentBoss")), "2");
  const engine::Json finance = ReadSave("OfferFinanceConditionsModel");
  EXPECT_EQ(engine::json::Write(*engine::json::Find(finance, "IsFirstPurchaseMade")), "true");

  auto h = Boot(start + engine::TimeSpan::FromHours(1));
  const auto offers = ServiceLocator::Instance()->Get<IOffersController>();
  ASSERT_TRUE(offers);
  EXPECT_EQ(RunningOfferIds(*offers), (std::vector<std::string>{"offer_gambler", "offer_megapack"}));
  EXPECT_LT(offers->GetOfferTimeLeft("offer_gambler")->Value(), engine::TimeSpan::FromHours(23.1));
  Quit(*h);
}

}  // namespace offers_in_game_test
