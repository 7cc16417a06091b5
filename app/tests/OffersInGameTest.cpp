#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "features/offers/IOffersController.h"
#include "features/offers/ui/IOffersWidgetController.h"
#include "features/offers/ui/IOffersWindowController.h"
#include "features/offers/ui/OfferWindowView.h"
#include "features/offers/ui/OffersWidgetController.h"
#include "features/offers/ui/OffersWindowController.h"
#include "features/shop/IShopDataProvider.h"
#include "features/shop/ShopItemData.h"
#include "ui/ObservedButton.h"
#include "ui/popupqueue/IPopupQueueCooldownStorage.h"
#include "ui/widgetslots/SlotWidgetView.h"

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

OfferWindowView* OpenWindow() {
  const auto window =
      std::dynamic_pointer_cast<OffersWindowController>(ServiceLocator::Instance()->Get<IOffersWindowController>());
  OfferWindowView* view = window ? window->ActiveView() : nullptr;
  return view && view->gameObject().activeInHierarchy() ? view : nullptr;
}

SlotWidgetView* GamblerWidget() {
  const auto widgets =
      std::dynamic_pointer_cast<OffersWidgetController>(ServiceLocator::Instance()->Get<IOffersWidgetController>());
  SlotWidgetView* widget = widgets ? widgets->WidgetOf("offer_gambler") : nullptr;
  return widget && widget->gameObject().activeInHierarchy() ? widget : nullptr;
}

// The gambler's row among those the shop lists in its offers section; none while it lists none.
std::optional<ShopItemData> GamblerShopRow() {
  const auto shop = ServiceLocator::Instance()->Get<IShopDataProvider>();
  if (!shop) return std::nullopt;
  for (const ShopItemRow& row : shop->GetProductsBySection("Offers", false))
    if (row->Id == "offer_gambler") return *row;
  return std::nullopt;
}

// From a player's second launch, two tries at the boss start the gambler offer for a day at the next refresh,
// and the popup queue opens its window. Its widget takes the "Gambler" slot of the HUD with the day's
// countdown and a tap on it opens the window again; the shop lists the offer until the run ends, which takes
// the widget away and the shop's row with it.
TEST_F(OffersInGameTest, TheGamblerOffersWidgetAndTheQueueOpenItsWindowAndTheShopListsItUntilItEnds) {
  {
    auto h = Boot(start);
    Quit(*h);
  }
  {
    engine::LogCapture log;
    auto h = Boot(start + engine::TimeSpan::FromHours(1));
    const auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
    ASSERT_TRUE(console);
    EXPECT_FALSE(GamblerShopRow()) << "the shop lists no offer that does not run";
    // The calendar took the start of play's show; the player stays on the board past its cooldown.
    ServiceLocator::Instance()->Get<IPopupQueueCooldownStorage>()->SetCooldownEndTimeUtc(std::nullopt);
    ASSERT_TRUE(console->Execute("oc_boss_attempts 2").ok);
    ASSERT_TRUE(h->RunUntil([] { return OpenWindow() != nullptr; }, 60 * 15)) << "the queue's show\n" << log.Dump();
    EXPECT_EQ(OpenWindow()->_titleText->text(), "Gambler");
    Tap(*h, *OpenWindow()->_closeButton);
    ASSERT_TRUE(h->RunUntil([] { return OpenWindow() == nullptr; }, 120)) << "the close button closes it";

    ASSERT_TRUE(h->RunUntil([] { return GamblerWidget() != nullptr; }, 600)) << log.Dump();
    SlotWidgetView& widget = *GamblerWidget();
    ASSERT_TRUE(widget._timerText && widget._timerRoot);
    EXPECT_TRUE(widget._timerRoot->activeInHierarchy());
    const std::string left = widget._timerText->text();
    EXPECT_TRUE(left == "01d:00h" || left.rfind("23h:", 0) == 0) << left;
    std::shared_ptr<ActiveOfferModel> run;
    ASSERT_TRUE(ServiceLocator::Instance()->Get<IOffersController>()->TryGetActiveOffer("offer_gambler", run));
    EXPECT_EQ(run->OfferGroupID, "Gambler");
    Tap(*h, *widget._button);
    ASSERT_TRUE(h->RunUntil([] { return OpenWindow() != nullptr; }, 600)) << "a tap on the widget\n" << log.Dump();
    Tap(*h, *OpenWindow()->_closeButton);
    ASSERT_TRUE(h->RunUntil([] { return OpenWindow() == nullptr; }, 120));

    const std::optional<ShopItemData> row = GamblerShopRow();
    ASSERT_TRUE(row) << "the shop lists the running offer";
    EXPECT_EQ(row->EndDate.substr(0, 13), start.AddHours(25).ToString("yyyy-MM-dd HH")) << row->EndDate;

    // Without the tries the segment no longer holds: the next refresh ends the run, its widget goes and the
    // shop lists it no more.
    ASSERT_TRUE(console->Execute("oc_boss_attempts 0").ok);
    ASSERT_TRUE(h->RunUntil([] { return GamblerWidget() == nullptr; }, 60 * 15)) << log.Dump();
    EXPECT_FALSE(ServiceLocator::Instance()->Get<IOffersController>()->TryGetActiveOffer("offer_gambler", run));
    EXPECT_FALSE(GamblerShopRow()) << "the ended offer";
    Quit(*h);
  }
}

}  // namespace offers_in_game_test
