#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "economy/rewards/ILootboxController.h"
#include "engine/LogCapture.h"
#include "features/shop/IPremiumService.h"
#include "platform/IUserSettingsStorage.h"
#include "tests/support/AnalyticsJournal.h"
#include "tests/support/ModalPopupInput.h"

namespace analytics_in_game_test {

using testing_support::ModalPopupInput;
using Which = ModalPopupInput::Which;
using Strings = std::vector<std::string>;

class AnalyticsInGameTest : public BootedGameRuns {
 protected:
  // The journal's lines, each as "op name" (the user property's or event's name, the consent's analytics
  // storage status).
  Strings Journal() const {
    Strings lines;
    for (const nlohmann::json& line : testing_support::AnalyticsJournalLines(data.Path())) {
      if (line.value("sdk", "") != "cloud") continue;
      const std::string op = line.value("op", "");
      if (op == "consent")
        lines.push_back("consent " + line["consent"].value("AnalyticsStorage", "?"));
      else if (op == "event" || op == "user_property")
        lines.push_back(op + " " + line.value("name", ""));
      else
        lines.push_back(op);
    }
    return lines;
  }
  static std::size_t IndexOf(const Strings& lines, const std::string& line) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == line) return i;
    return lines.size();
  }
  // The "Subscription" parameter of each lootbox event the cloud analytics got, in order.
  Strings LootboxSubscriptions() const {
    Strings values;
    for (const nlohmann::json& line : testing_support::CloudAnalyticsEvents(data.Path())) {
      if (line.value("name", "") != "Lootbox") continue;
      const nlohmann::json value = testing_support::EventParameter(line, "Subscription");
      values.push_back(value.is_null() ? "(none)" : value.is_string() ? value.get<std::string>() : value.dump());
    }
    return values;
  }
  static void OpenLootbox() {
    const auto lootboxes = ServiceLocator::Instance()->Get<ILootboxController>();
    ASSERT_TRUE(lootboxes);
    lootboxes->OpenLootbox("Common_Case_1", EMechanicName::Shop, EMechanicDetail::Lootbox);
  }
};

// Nothing reaches the analytics before the player agrees; the agreement starts the cloud SDK, hands it the
// consent and the player's ids, and the events held back go out in order before the live ones. The next
// launch starts the analytics without asking again.
TEST_F(AnalyticsInGameTest, EventsWaitForTheAgreementThenReachTheCloudAnalyticsInOrder) {
  LaunchOnceWithAHeroChosen();
  {
    engine::LogCapture log;
    auto h = Boot(start);
    ASSERT_TRUE(h->RunUntil([] { return ModalPopupInput::Settled(); }, 600)) << log.Dump();
    // The event controllers subscribe on the first frame of the ready game.
    h->RunFrames(2);
    OpenLootbox();
    h->RunFrames(3);
    for (const std::string& line : Journal()) EXPECT_NE(line.rfind("event", 0), 0u) << "before consent: " << line;

    ModalPopupInput input(*h);
    ASSERT_TRUE(input.Tap(Which::Ok) || input.Tap(Which::Confirm));
    EXPECT_TRUE(h->RunUntil([&] { return log.Contains("[UserAuthenticationController] TryInitAudienceNetwork"); }, 600))
        << log.Dump();
    h->RunFrames(3);
    OpenLootbox();
    EXPECT_TRUE(log.Contains("[AnalyticsSDKStateController]: Initialize CloudStateController")) << log.Dump();
    EXPECT_TRUE(log.Contains("[AnalyticsSDKStateController]: Setup consents for CloudStateController")) << log.Dump();

    const Strings journal = Journal();
    const std::size_t consent = IndexOf(journal, "consent Granted");
    const std::size_t tester = IndexOf(journal, "user_property is_tester");
    const std::size_t bundle = IndexOf(journal, "user_property bundle_code");
    const std::size_t customer = IndexOf(journal, "user_property customer_id");
    ASSERT_LT(consent, journal.size()) << testing::PrintToString(journal);
    EXPECT_LT(tester, bundle);
    EXPECT_LT(bundle, consent) << "the SDK starts before it gets the consent";
    EXPECT_LT(consent, customer);
    Strings events;
    for (std::size_t i = 0; i < journal.size(); ++i)
      if (journal[i] == "event Lootbox") {
        EXPECT_GT(i, customer) << "events go out after the SDKs have the player";
        events.push_back(journal[i]);
      }
    EXPECT_EQ(events, (Strings{"event Lootbox", "event Lootbox"})) << "the held one, then the live one"
                                                                   << testing::PrintToString(journal);
    Quit(*h);
  }
  engine::LogCapture log;
  auto h = Boot(start);
  EXPECT_TRUE(h->RunUntil([&] { return log.Contains("[UserAuthenticationController] TryInitAudienceNetwork"); }, 600))
      << log.Dump();
  EXPECT_FALSE(ModalPopupInput::Shown()) << "the stored agreement is not asked again";
  const auto settings = ServiceLocator::Instance()->Get<IUserSettingsStorage>();
  ASSERT_TRUE(settings);
  EXPECT_TRUE(settings->IsConsentGiven());
  Quit(*h);
}

// The common block of an event names the premium subscription while premium runs, and nothing before it
// starts or after it ends.
TEST_F(AnalyticsInGameTest, TheSubscriptionParameterNamesThePremiumPackWhilePremiumRuns) {
  LaunchOnceWithAHeroChosen();
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(h->RunUntil([] { return ModalPopupInput::Settled(); }, 600)) << log.Dump();
  ModalPopupInput input(*h);
  ASSERT_TRUE(input.Tap(Which::Ok) || input.Tap(Which::Confirm));
  ASSERT_TRUE(h->RunUntil([&] { return log.Contains("[UserAuthenticationController] TryInitAudienceNetwork"); }, 600))
      << log.Dump();
  h->RunFrames(3);
  OpenLootbox();

  const auto premium = Service<IPremiumService>();
  ASSERT_TRUE(premium);
  ASSERT_TRUE(premium->ApplyDate(EPremiumSource::Admin, TimeManager::UtcNow().AddHours(2), "premium_gift", false, true));
  OpenLootbox();

  // Premium ends while the app is away.
  h->Background(2 * 3600 + 60);
  h->RunFor(2);
  ASSERT_FALSE(premium->IsActive());
  OpenLootbox();
  h->RunFrames(3);
  // The shop's premium pack sells the subscription "premiumpack_1".
  EXPECT_EQ(LootboxSubscriptions(), (Strings{"", "premiumpack_1", ""})) << log.Dump();
  Quit(*h);
}

}  // namespace analytics_in_game_test
