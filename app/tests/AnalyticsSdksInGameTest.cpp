/*
 * Boots the game with analytics keys in its settings and checks, from the journal kept in the
 * run's data folder, which SDK calls were made and in which order. Both tests take the same road:
 * a launch that leaves a hero chosen, a second boot that stops at the consent popup, a tap that
 * agrees, and a wait for a log line that comes late in the start. After that they make sandbox
 * purchases before and after the console command p_analytics_on and compare the journal. The
 * settings are shared by the whole process, so the fixture installs them before a boot and takes
 * them away afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "core/ServiceLocator.h"
#include "economy/rewards/ILootboxController.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "features/shop/IShopPurchaseController.h"
#include "features/shop/IShopPurchasesHandler.h"
#include "platform/AnalyticsDetails.h"
#include "sdk/core/SdkSettings.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"
#include "tests/support/AnalyticsJournal.h"
#include "tests/support/ModalPopupInput.h"
#include "tests/support/SourceTree.h"

namespace analytics_sdks_in_game_test {

using testing_support::ModalPopupInput;
using Which = ModalPopupInput::Which;
using Strings = std::vector<std::string>;

// Runs with the shipped build settings and, as a build with its vendor accounts would have them, keys for
// the mobile analytics and the game analytics of this platform.
class AnalyticsSdksInGameTest : public BootedGameRuns {
 protected:
  // Has to run before Boot, which starts the game on whatever settings are current. The parse
  // accepts comments in the shipped JSON and throws on a missing or malformed file, so a test
  // never goes on with half its settings.
  AnalyticsSdksInGameTest() {
    std::ifstream in(testing_support::ShippedDataFolder() + "/settings/sdk.json");
    const auto shipped = nlohmann::json::parse(in, nullptr, true, true);
    nlohmann::json keys;
    keys["analytics"]["metrics"]["apiKey"] = "00000000-1111-2222-3333-444444444444";
    // Keyed by the name of the platform the test runs on, so the same code supplies keys on each
    // platform.
    keys["analytics"]["gamestats"][engine::Application::PlatformName()] = {{"gameKey", "test-game-key"},
                                                                         {"secretKey", "test-secret-key"}};
    sdk::SdkSettings::SetCurrent(sdk::SdkSettings::FromJson(shipped, keys));
  }
  // The current settings outlive the fixture; without this reset the test keys would leak into
  // later tests of the process.
  ~AnalyticsSdksInGameTest() override { sdk::SdkSettings::SetCurrent(nullptr); }

  // "sdk.op" of every journal line, the cloud's events and user properties with their names.
  Strings Journal() const {
    // Reads the journal afresh on each call and returns a snapshot, so call it again after an
    // action. A "cloud.user_property" line named "is_tester" becomes "cloud.user_property
    // is_tester"; other operations stay bare.
    Strings ops;
    for (const nlohmann::json& line : testing_support::AnalyticsJournalLines(data.Path())) {
      std::string op = testing_support::JournalOp(line);
      if (op == "cloud.event" || op == "cloud.user_property") op += " " + line.value("name", "");
      ops.push_back(op);
    }
    return ops;
  }
  // A missing line yields lines.size(), which compares as later than any line present; callers
  // must rule that value out before they trust an order.
  static std::size_t IndexOf(const Strings& lines, const std::string& line) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == line) return i;
    return lines.size();
  }
  // Matches whole entries: "cloud.event" would not count "cloud.event purchase".
  static std::size_t CountOf(const Strings& lines, const std::string& line) {
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
  }
  // Hands the purchase straight to the dispatcher, without the store, so the sandbox flag alone
  // decides what is tested.
  static void SandboxPurchase() {
    Analytics::Data::PurchaseIAPDetails purchase;
    purchase.LocalizedPrice = 0.99;
    purchase.IsoCurrencyCode = "USD";
    purchase.ProductId = "bucks_50";
    purchase.OrderId = "sandbox-order";
    purchase.IsSandbox = true;
    ServiceLocator::Instance()->Get<IAnalyticsEventDispatcher>()->LogPurchase(purchase);
  }
};

// After the player agrees, the five SDKs start in their order, the events held back reach the cloud after its
// check, and a sandbox purchase reaches the SDKs only once payment analytics is switched on.
TEST_F(AnalyticsSdksInGameTest, TheAgreementStartsTheFiveSdksInOrderAndPaymentAnalyticsLetsSandboxPurchasesThrough) {
  LaunchOnceWithAHeroChosen();
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(h->RunUntil([] { return ModalPopupInput::Settled(); }, 600)) << log.Dump();
  // The event controllers subscribe on the first frame of the ready game; this event waits for the agreement.
  h->RunFrames(2);
  const auto lootboxes = Service<ILootboxController>();
  ASSERT_TRUE(lootboxes);
  lootboxes->OpenLootbox("Common_Case_1", EMechanicName::Shop, EMechanicDetail::Lootbox);
  h->RunFrames(2);
  ModalPopupInput input(*h);
  // Confirm is tried only when there was no Ok to tap, so the test works with either button on the
  // popup.
  ASSERT_TRUE(input.Tap(Which::Ok) || input.Tap(Which::Confirm));
  ASSERT_TRUE(h->RunUntil([&] { return log.Contains("[UserAuthenticationController] TryInitAudienceNetwork"); }, 600))
      << log.Dump();
  h->RunFrames(5);

  const Strings journal = Journal();
  const std::size_t cloud = IndexOf(journal, "cloud.user_property is_tester");
  const std::size_t first = IndexOf(journal, "attribution1.start");
  const std::size_t second = IndexOf(journal, "attribution2.init");
  const std::size_t metrics = IndexOf(journal, "metrics.activate");
  const std::size_t stats = IndexOf(journal, "gamestats.initialize");
  // With the strict chain below, this one bound proves that all five entries exist: cloud < first
  // < second < metrics < stats < size leaves no room for a missing one, whose index would be size.
  ASSERT_LT(stats, journal.size()) << testing::PrintToString(journal) << log.Dump();
  EXPECT_LT(cloud, first);
  EXPECT_LT(first, second);
  EXPECT_LT(second, metrics);
  EXPECT_LT(metrics, stats);
  // Event names follow the operation, so the first event is found by its prefix; the trailing
  // blank keeps other operations out.
  std::size_t firstEvent = journal.size();
  for (std::size_t i = 0; i < journal.size(); ++i)
    if (journal[i].rfind("cloud.event ", 0) == 0) {
      firstEvent = i;
      break;
    }
  ASSERT_LT(firstEvent, journal.size()) << "the events of the start reach the cloud" << testing::PrintToString(journal);
  EXPECT_GT(firstEvent, stats) << "held back until the SDKs have started and the cloud's check has answered";
  EXPECT_EQ(CountOf(journal, "attribution1.init"), 1u);
  EXPECT_FALSE(log.ContainsPart("Least form")) << log.Dump();

  auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
  ASSERT_TRUE(console);
  // The command answers in the log, not in its result; the Russian line expected here says that
  // payment analytics is off, the later one that it is on.
  ASSERT_TRUE(console->Execute("p_analytics_status").ok);
  EXPECT_TRUE(log.Contains("[AnalyticsCheats]: Аналитика платежей: выключена")) << log.Dump();
  SandboxPurchase();
  h->RunFrames(2);
  EXPECT_EQ(CountOf(Journal(), "gamestats.business"), 0u) << "a sandbox purchase is held back";

  ASSERT_TRUE(console->Execute("p_analytics_on").ok);
  ASSERT_TRUE(console->Execute("p_analytics_status").ok);
  EXPECT_TRUE(log.Contains("[AnalyticsCheats]: Аналитика платежей: включена")) << log.Dump();
  SandboxPurchase();
  h->RunFrames(2);
  const Strings after = Journal();
  // One, not two: the purchase made while the switch was off is not sent afterwards, only the
  // second one arrives.
  EXPECT_EQ(CountOf(after, "gamestats.business"), 1u) << testing::PrintToString(after);
  EXPECT_EQ(CountOf(after, "attribution2.event"), 1u) << "the tracker's purchase revenue";
  Quit(*h);
}

// A store purchase of the agreed player goes to the providers' purchase channel and as the "purchase" event;
// the local store's orders are test orders, held back until payment analytics lets sandbox events through.
TEST_F(AnalyticsSdksInGameTest, AStorePurchaseReachesThePurchaseChannelOnlyOnceSandboxEventsAreLetThrough) {
  LaunchOnceWithAHeroChosen();
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(h->RunUntil([] { return ModalPopupInput::Settled(); }, 600)) << log.Dump();
  ModalPopupInput input(*h);
  ASSERT_TRUE(input.Tap(Which::Ok) || input.Tap(Which::Confirm));
  ASSERT_TRUE(h->RunUntil([&] { return log.Contains("[UserAuthenticationController] TryInitAudienceNetwork"); }, 600))
      << log.Dump();
  const auto handler = Service<IShopPurchasesHandler>();
  const auto shop = Service<IShopPurchaseController>();
  ASSERT_TRUE(handler && shop);
  ASSERT_TRUE(h->RunUntil([&] { return handler->IsReady(); }, 600));
  // Each store row sells once.
  const auto buy = [&](const std::string& id) {
    // Empty means no answer yet, so a refusal and a timeout can be told apart while waiting; both
    // end as false. The callback shares ownership because it may still fire after the wait has
    // given up and this lambda has returned.
    auto outcome = std::make_shared<std::optional<bool>>();
    shop->Purchase(id, [outcome](bool ok) { *outcome = ok; }, EMechanicName::Shop, EMechanicDetail::Shop);
    h->PumpRealTime([outcome] { return outcome->has_value(); }, 10);
    h->RunFrames(2);
    return outcome->value_or(false);
  };
  // Filters the cloud's events by name and reads them anew on each call, like Journal().
  const auto purchases = [this] {
    std::vector<nlohmann::json> found;
    for (nlohmann::json& line : testing_support::CloudAnalyticsEvents(data.Path()))
      if (line.value("name", "") == "purchase") found.push_back(std::move(line));
    return found;
  };
  ASSERT_TRUE(buy("bucks_50")) << log.Dump();
  EXPECT_EQ(CountOf(Journal(), "gamestats.business"), 0u) << "a test order is held back";
  EXPECT_TRUE(purchases().empty());

  ASSERT_TRUE(ServiceLocator::Instance()->Get<engine::console::DebugConsole>()->Execute("p_analytics_on").ok);
  // Another row than before, since bucks_50 is already sold. The different id also shows below
  // that the event sent belongs to this order and not to the one held back.
  ASSERT_TRUE(buy("bucks_100")) << log.Dump();
  const Strings after = Journal();
  EXPECT_EQ(CountOf(after, "gamestats.business"), 1u) << testing::PrintToString(after);
  EXPECT_EQ(CountOf(after, "attribution2.event"), 1u) << "the tracker's purchase revenue";
  const std::vector<nlohmann::json> sent = purchases();
  // Must stop the test on failure, because the checks below index sent[0].
  ASSERT_EQ(sent.size(), 1u) << testing::PrintToString(after);
  EXPECT_EQ(testing_support::EventParameter(sent[0], "OrderName"), "bucks_100");
  EXPECT_EQ(testing_support::EventParameter(sent[0], "store"), "StorePurchasing");
  EXPECT_EQ(testing_support::EventParameter(sent[0], "window_id"), "shop") << sent[0].dump();
  Quit(*h);
}

}  // namespace analytics_sdks_in_game_test
