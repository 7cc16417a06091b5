/*
 * Tests two controllers that react to offers starting, being bought and ending. The auto-show one
 * announces started offers and opens a window when its turn comes; the shop sync one enables,
 * disables and dates the shop rows that belong to offers. Both listen to the same running-offers
 * double: a test puts a run into it, raises an event, and then looks at the windows asked for, the
 * rows written or the screen rebuilt. Disposal has to end the listening in both.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "features/offers/OffersAutoShowController.h"
#include "features/offers/OffersShopSyncController.h"
#include "features/offers/tests/OffersTestDoubles.h"
#include "features/offers/ui/IOffersWindowController.h"
#include "features/shop/IShopUiController.h"
#include "features/shop/ShopItemData.h"
#include "tests/support/Harness.h"
#include "tests/support/ShopStubs.h"

namespace {

using offers_test_doubles::OfferRows;
using offers_test_doubles::RunningOffers;

// Keeps every show it is asked for; a show ends when the test closes it.
class AskedWindows final : public IOffersWindowController {
 public:
  struct Show {
    std::string offerId;
    bool waitForClose;
    std::string mechanicDetail;
  };
  engine::Event<const std::string&, const std::string&, const std::string&>& OnOfferShowed() override {
    return showed;
  }
  engine::Task<bool> TryShowOfferAsync(const std::string& offerId, bool waitForClose,
                                       const std::string& mechanicDetail) override {
    shows.push_back({offerId, waitForClose, mechanicDetail});
    // Every show waits on the same completion source, so one result ends them all.
    return closed.Task();
  }
  std::vector<Show> shows;
  engine::TaskCompletionSource<bool> closed;
  engine::Event<const std::string&, const std::string&, const std::string&> showed;
};

// Builds an active offer row; a duration of 0 minutes stands for a row that gives none.
OfferConfigData ShopOffer(const std::string& id, int durationMinutes, bool inShop = true) {
  OfferConfigData row;
  row.OfferID = id;
  row.IsActive = true;
  row.OfferDurationM = durationMinutes;
  row.AvailableInShop = inShop;
  return row;
}

// The type a turn is given is an offer's id, and the same id is what subscribers hear when that
// offer starts.
TEST(OffersAutoShowControllerTest, EveryStartedOfferIsAnnouncedAndATurnShowsOnlyARunningOfferOfItsType) {
  const auto offers = std::make_shared<RunningOffers>();
  const auto windows = std::make_shared<AskedWindows>();
  OffersAutoShowController autoShow(offers, windows);
  EXPECT_EQ(autoShow.FeatureId(), "OffersSystem");
  EXPECT_EQ(autoShow.Type(), "");
  std::vector<std::string> announced;
  autoShow.OnBecameAvailable().Subscribe([&](const std::string& type) { announced.push_back(type); });
  offers->started.Raise(*offers->Run("offer_gambler", "Gambler"));
  // A run without an id still raises the event but must not be announced, as the list after it
  // shows.
  ActiveOfferModel nameless;
  offers->started.Raise(nameless);
  EXPECT_EQ(announced, std::vector<std::string>{"offer_gambler"});

  // A row without a type, and an offer that ended before its turn, show nothing.
  for (const char* type : {"", "offer_marathon"}) {
    autoShow.SetType(type);
    // With nothing to show the task has to be finished already on return; nobody would close a
    // window to end it.
    engine::Task<bool> show = autoShow.ShowAutoAsync();
    ASSERT_TRUE(show.IsCompleted()) << type;
    EXPECT_FALSE(show.Result()) << type;
  }
  EXPECT_TRUE(windows->shows.empty());

  autoShow.SetType("offer_gambler");
  // The turn asks the window to wait for its close, so the task stays open until the source is
  // completed below.
  engine::Task<bool> show = autoShow.ShowAutoAsync();
  ASSERT_EQ(windows->shows.size(), 1u);
  EXPECT_EQ(windows->shows[0].offerId, "offer_gambler");
  EXPECT_TRUE(windows->shows[0].waitForClose);
  EXPECT_EQ(windows->shows[0].mechanicDetail, "auto");
  EXPECT_FALSE(show.IsCompleted()) << "the turn lasts until the window closes";
  // The result passes straight through to the turn, which is finished as soon as this call
  // returns.
  windows->closed.TrySetResult(true);
  ASSERT_TRUE(show.IsCompleted());
  EXPECT_TRUE(show.Result());

  autoShow.Dispose();
  offers->started.Raise(*offers->Run("offer_megapack", "Megapack"));
  EXPECT_EQ(announced.size(), 1u) << "nothing is announced after disposal";
}

// Shop rows by id, every update kept.
class SyncedShopRows final : public ShopDataProviderStub {
 public:
  // Replaces the whole row, so a field the controller failed to carry over would be lost here and
  // show up in the checks. The ids are kept in the order written.
  void UpdateShopItemData(const std::string& id, const ShopItemData& row) override {
    rows[id] = row;
    updates.push_back(id);
  }
  // A disabled row is found only on request. The fixture's rows start disabled, so a controller
  // that did not ask for disabled rows could never switch them on.
  bool TryGetItemData(std::string_view id, ShopItemData& row, bool includeDisabled) const override {
    const auto found = rows.find(std::string(id));
    if (found == rows.end() || (!includeDisabled && !found->second.IsEnabled)) return false;
    row = found->second;
    return true;
  }
  std::map<std::string, ShopItemData> rows;
  std::vector<std::string> updates;
};

// Counts builds and shows, which is how the tests see whether the shop was redrawn.
class SyncedShopScreen final : public IShopUiController {
 public:
  bool IsVisible() const override { return visible; }
  bool IsReady() const override { return true; }
  void Initialize() override { ++builds; }
  void Show() override { ++shows; }
  void Hide() override {}
  std::vector<std::shared_ptr<ShopProductUiData>> GetAllProductsUiData() const override { return {}; }
  std::optional<TutorialFocusTarget> GetPlaceHolderView(EPlaceHolder, const std::string&) override {
    return std::nullopt;
  }
  bool visible = false;
  int builds = 0;
  int shows = 0;
};

// Sets up four shop offers, each for one path: a full day's run of 1440 minutes, a row without a
// duration, one not sold in the shop, and one with no shop row. The clock is fixed at noon so that
// end dates can be compared as exact texts.
class OffersShopSyncControllerTest : public ::testing::Test {
 protected:
  OffersShopSyncControllerTest() {
    harness.clock().SetUtcNow(now);
    rows->rows = {ShopOffer("offer_gambler", 1440), ShopOffer("offer_megapack", 0), ShopOffer("offer_hidden", 60, false),
                  ShopOffer("offer_rowless", 60)};
    for (const char* id : {"offer_gambler", "offer_megapack", "offer_hidden"}) {
      ShopItemData row;
      row.Id = id;
      // These table dates lie far from the fixed clock, so any date the controller writes stands
      // out.
      row.StartDate = "2026-01-01 00:00:00";
      row.EndDate = "2026-12-31 00:00:00";
      shop->rows[id] = row;
    }
  }
  // Called by the test and not by the constructor, because initializing already syncs the rows:
  // runs that should count at start must be added first.
  std::unique_ptr<OffersShopSyncController> Make() {
    auto sync = std::make_unique<OffersShopSyncController>(
        offers, rows, shop, engine::di::Lazy<IShopUiController>([s = screen] { return std::shared_ptr<IShopUiController>(s); }));
    sync->Initialize();
    return sync;
  }
  // Indexing adds an empty row for an unknown id, so ask only for ids that have a row; asking for
  // "offer_rowless" would give it one.
  const ShopItemData& Row(const std::string& id) { return shop->rows[id]; }

  testing_support::Harness harness;
  const engine::DateTime now{2026, 3, 10, 12, 0, 0, 0, engine::DateTimeKind::Utc};
  std::shared_ptr<RunningOffers> offers = std::make_shared<RunningOffers>();
  std::shared_ptr<OfferRows> rows = std::make_shared<OfferRows>();
  std::shared_ptr<SyncedShopRows> shop = std::make_shared<SyncedShopRows>();
  std::shared_ptr<SyncedShopScreen> screen = std::make_shared<SyncedShopScreen>();
};

// At start the rows of the shop's offers follow whether each runs, keeping the table's dates; an offer not
// sold in the shop, or without a shop row, changes nothing.
TEST_F(OffersShopSyncControllerTest, AtStartRunningOffersRowsAreEnabledWithoutNewDates) {
  offers->Run("offer_gambler", "Gambler");
  offers->Run("offer_hidden", "Hidden");
  // Switched on beforehand without a run, to show that the start also turns rows off.
  shop->rows["offer_megapack"].IsEnabled = true;
  const auto sync = Make();
  EXPECT_TRUE(Row("offer_gambler").IsEnabled);
  EXPECT_FALSE(Row("offer_megapack").IsEnabled);
  EXPECT_FALSE(Row("offer_hidden").IsEnabled);
  for (const char* id : {"offer_gambler", "offer_megapack"}) {
    EXPECT_EQ(Row(id).StartDate, "2026-01-01 00:00:00") << id;
    EXPECT_EQ(Row(id).EndDate, "2026-12-31 00:00:00") << id;
  }
  // Only the two offers that are both sold in the shop and have a row are written, in the order of
  // the offer table.
  EXPECT_EQ(shop->updates, (std::vector<std::string>{"offer_gambler", "offer_megapack"}));
  EXPECT_EQ(screen->builds, 0);
}

// Each start, purchase and end dates the row from now: to the timer's end while the run goes on, over a full
// run (a day when the row gives none) once it has ended.
TEST_F(OffersShopSyncControllerTest, StartsPurchasesAndEndsDateTheRowFromNow) {
  const auto sync = Make();
  struct Case {
    const char* name;
    const char* offerId;
    const char* event;  // "start", "purchase", "end"
    bool stillRunning;
    double hoursLeft;
    bool enabled;
    const char* endDate;
  };
  // With 5.5 hours left the end is 12:00 + 5:30 = 17:30. A purchase that ends the run ignores the
  // 5 hours still on the timer and uses the full 1440 minutes, so the end is noon the next day.
  // The megapack has neither a duration nor time left and gets the one-day fallback, which gives
  // the same date.
  const Case cases[] = {
      {"a start", "offer_gambler", "start", true, 24, true, "2026-03-11 12:00:00"},
      {"a purchase that keeps the run", "offer_gambler", "purchase", true, 5.5, true, "2026-03-10 17:30:00"},
      {"a purchase that ends the run", "offer_gambler", "purchase", false, 5, false, "2026-03-11 12:00:00"},
      {"an end", "offer_gambler", "end", false, 0, false, "2026-03-11 12:00:00"},
      {"an end without a duration", "offer_megapack", "end", false, 0, false, "2026-03-11 12:00:00"},
      {"a start whose timer is out", "offer_megapack", "start", true, 0, true, "2026-03-11 12:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The controller and the shop rows are shared by all cases, so the runs of the previous case
    // have to go first.
    offers->runs.clear();
    const auto run = offers->Run(c.offerId, "Group");
    offers->SetTimeLeft(c.offerId, engine::TimeSpan::FromHours(c.hoursLeft));
    // Cleared before the event is raised, so the controller finds the offer no longer running when
    // it handles it, while the event still carries the run kept above.
    if (!c.stillRunning) offers->runs.clear();
    const std::string event = c.event;
    if (event == "start") offers->started.Raise(*run);
    if (event == "purchase") offers->purchased.Raise(*run);
    if (event == "end") offers->ended.Raise(*run);
    EXPECT_EQ(Row(c.offerId).IsEnabled, c.enabled);
    EXPECT_EQ(Row(c.offerId).StartDate, "2026-03-10 12:00:00");
    EXPECT_EQ(Row(c.offerId).EndDate, c.endDate);
  }
}

TEST_F(OffersShopSyncControllerTest, AnOfferWithoutAShopRowChangesNothingAndAVisibleShopIsRebuilt) {
  const auto sync = Make();
  // Drops the ids written by the initial sync, so that only the events below can fill the list.
  shop->updates.clear();
  // One offer has no shop row, one is not sold in the shop, and the last is not in the offer table
  // at all; neither a start nor an end may write anything for them.
  for (const char* id : {"offer_rowless", "offer_hidden", "offer_unlisted"}) {
    ActiveOfferModel run;
    run.OfferID = id;
    offers->started.Raise(run);
    offers->ended.Raise(run);
  }
  EXPECT_TRUE(shop->updates.empty());
  EXPECT_EQ(screen->builds, 0);

  // Until now the screen was hidden and nothing was rebuilt; once it is visible, one written row
  // leads to exactly one build and one show.
  screen->visible = true;
  offers->started.Raise(*offers->Run("offer_gambler", "Gambler"));
  EXPECT_EQ(screen->builds, 1);
  EXPECT_EQ(screen->shows, 1);

  sync->Dispose();
  // An end would disable the row if the controller were still listening, so the row staying
  // enabled proves that it let go.
  offers->ended.Raise(*offers->runs.front());
  EXPECT_TRUE(Row("offer_gambler").IsEnabled) << "a disposed sync no longer follows the offers";
}

}  // namespace
