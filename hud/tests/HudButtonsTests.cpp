/*
 * Tests the buttons and badges of the built HUD template against fakes that write what they are
 * asked to do into one shared log. A tap goes from the button to the loader, which holds the
 * opening back until the feature's screen is ready; the tests release it by marking a fake ready
 * and pumping the loader. Badges are checked by changing the data behind the fakes and then
 * raising an event, calling the update or letting time run. A test that needs controllers calls
 * Construct first, with or without the screens.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "characters/IDromakRarityDetailsProvider.h"
#include "characters/IDromaksController.h"
#include "characters/IShardsController.h"
#include "content/IDemandLoader.h"
#include "economy/currency/CurrencyEvent.h"
#include "economy/currency/Economy.h"
#include "engine/DateTime.h"
#include "engine/Time.h"
#include "engine/camera/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/RectTransformUtility.h"
#include "features/shop/IShopDataProvider.h"
#include "features/shop/IShopStorage.h"
#include "features/shop/IShopUiController.h"
#include "fight/IBossfightScreenController.h"
#include "hud/GameHud.h"
#include "hud/GameUI.h"
#include "tests/support/DromakRarityDetailsStub.h"
#include "tests/support/DromaksControllerStub.h"
#include "tests/support/GangScreenControllerStub.h"
#include "tests/support/Harness.h"
#include "tests/support/ShardsControllerStub.h"
#include "tests/support/ShopStubs.h"
#include "ui/IGangScreenController.h"
#include "ui/ObservedButton.h"
#include "ui/ReadinessSource.h"
#include "ui/UIScreen.h"
#include "ui/screens/IProfileScreenController.h"
#include "ui/screens/ISettingsScreenController.h"
#include "worldmap/IAreaCompletionScreenController.h"

namespace hud_buttons_tests {

using Lines = std::vector<std::string>;

std::string Joined(const std::vector<std::string>& labels) {
  std::string text;
  // The comma goes in front of a label once there is text, so "a" and "b" give "a,b", a single
  // label stays as it is and an empty list gives an empty string.
  for (const auto& label : labels) text += (text.empty() ? "" : ",") + label;
  return text;
}

// Opens at once what is ready and keeps the rest until the test pumps it again, noting each request's labels.
class PatientLoader final : public IDemandLoader {
 public:
  // This and the next two methods finish without running anything or noting a request, so a button
  // that went through them would leave both asked and the log empty.
  engine::Task<> EnsureReadyAsync(std::vector<std::string>) override { co_return; }
  engine::Task<> LoadGuardedAsync(std::vector<std::string>, std::function<engine::Task<>()>) override { co_return; }
  engine::Task<> OpenGuardedAsync(std::vector<std::string>, std::function<engine::Task<>()>) override { co_return; }
  engine::Task<> EnsureReadyAndOpenAsync(std::vector<std::string> labels, std::function<bool()> isReady,
                                         std::function<void()> open) override {
    // Noted before readiness is looked at, so asked holds a request whether it opens now or has to
    // wait.
    asked.push_back(Joined(labels));
    waiting.emplace_back(std::move(isReady), std::move(open));
    Pump();
    co_return;
  }
  void Pump() {
    // Requests that are not ready are gathered in their old order and replace the list after the
    // loop, so each one opens once and later pumps keep the order of the taps.
    std::vector<std::pair<std::function<bool()>, std::function<void()>>> still;
    for (auto& [isReady, open] : waiting) {
      if (isReady()) open();
      else still.emplace_back(isReady, open);
    }
    waiting = std::move(still);
  }
  Lines asked;
  std::vector<std::pair<std::function<bool()>, std::function<void()>>> waiting;
};

// Readiness a test can switch by hand: both methods forward to the public flag, so marking it
// ready changes the answer and raises the event together.
class Ready : public IReadinessSource {
 public:
  bool IsReady() const override { return flag.IsReady(); }
  engine::Event<>& OnReadyChanged() override { return flag.OnReadyChanged(); }
  ReadinessFlag flag;
};

// One class stands in for both the profile and the settings controller, as a single ShowAsync
// overrides the method of both interfaces; the name given on construction tells them apart in the
// log.
class Screens : public IProfileScreenController, public ISettingsScreenController {
 public:
  explicit Screens(Lines& log, std::string name) : log_(log), name_(std::move(name)) {}
  engine::Task<> ShowAsync() override {
    log_.push_back(name_ + " show");
    co_return;
  }
  bool IsVisible() const override { return false; }
  // Constantly not ready; the derived class below replaces this with a flag the tests can set.
  bool IsReady() const override { return false; }
  engine::Event<>& OnReadyChanged() override { return readyChanged_; }
  engine::Event<const ScreenEvent&>& OnEvent() override { return events_; }
  void Hide() override {}
  void Draw() override {}
  void DrawPremium() override {}

 private:
  Lines& log_;
  std::string name_;
  engine::Event<> readyChanged_;
  engine::Event<const ScreenEvent&> events_;
};
class ReadyScreens final : public Screens, public Ready {
 public:
  using Screens::Screens;
  using Ready::flag;
  // Both bases bring their own IsReady and OnReadyChanged, so these overrides settle on the flag's
  // version. Without them a call through a screen interface would not see the flag.
  bool IsReady() const override { return Ready::IsReady(); }
  engine::Event<>& OnReadyChanged() override { return Ready::OnReadyChanged(); }
};

class Shop final : public IShopUiController {
 public:
  explicit Shop(Lines& log) : log_(log) {}
  // Logged apart from Show, so a test can see that the shop is initialised before it is shown and
  // how often that happens.
  void Initialize() override { log_.push_back("shop init"); }
  void Show() override { log_.push_back("shop show"); }
  void Hide() override {}
  // A plain field with no event behind it: a change is noticed when someone asks again, as the
  // loader does on a pump.
  bool IsReady() const override { return ready; }
  bool IsVisible() const override { return false; }
  std::vector<std::shared_ptr<ShopProductUiData>> GetAllProductsUiData() const override { return {}; }
  std::optional<TutorialFocusTarget> GetPlaceHolderView(EPlaceHolder, const std::string&) override { return {}; }
  bool ready = false;

 private:
  Lines& log_;
};

class Boss final : public IBossfightScreenController, public Ready {
 public:
  explicit Boss(Lines& log) : log_(log) {}
  engine::Task<> OpenAsync() override {
    log_.push_back("boss open");
    co_return;
  }
  void Hide() override {}
  bool IsVisible() const override { return false; }

 private:
  Lines& log_;
};

class Gang final : public testing_support::GangScreenControllerStub, public Ready {
 public:
  explicit Gang(Lines& log) : log_(log) {}
  engine::Task<> ShowGangAsync(bool show) override {
    // Writes the direction of the call too, so a hide where a show is expected does not pass
    // unnoticed.
    log_.push_back(show ? "gang show" : "gang hide");
    co_return;
  }
  bool IsGangVisible() const override { return false; }
  void HideGang() override {}
  void HideDromak() override {}
  bool IsDromakVisible() const override { return false; }

 private:
  Lines& log_;
};

class Completion final : public IAreaCompletionScreenController {
 public:
  explicit Completion(Lines& log) : log_(log) {}
  engine::Task<> ShowAnimatedAsync() override {
    log_.push_back("completion show");
    co_return;
  }
  engine::Task<> PreloadAsync() override { co_return; }
  void Hide() override {}
  bool IsVisible() const override { return false; }
  engine::Event<const ScreenEvent&>& OnEvent() override { return events; }
  engine::Event<const ScreenEvent&> events;

 private:
  Lines& log_;
};

class Shards final : public testing_support::ShardsControllerStub {
 public:
  void AddDromakShards(std::int32_t, std::int32_t, EMechanicDetail, const std::string&) override {}
  void AddShardsForExistingDromak(std::int32_t, EMechanicDetail, const std::string&) override {}
  // The two answers are set separately and changing them raises nothing, so a test can show that
  // the badge moves on an event and not on the data alone.
  bool HasAnyUpgradeAvailable() const override { return upgrade; }
  bool HasAnySummonAvailable() const override { return summon; }
  engine::Event<std::int32_t>& OnDromakShardsChanged() override { return shardsChanged; }
  engine::Event<ERarity>& OnUniversalShardsChanged() override { return universalChanged; }
  engine::Event<std::int32_t>& OnDromakSummoned() override { return summoned; }
  engine::Event<std::int32_t>& OnRankUpgraded() override { return rankUpgraded; }
  engine::Event<std::int32_t>& OnRankSegmentUpgraded() override { return segmentUpgraded; }
  bool upgrade = false;
  bool summon = false;
  engine::Event<std::int32_t> shardsChanged, summoned, rankUpgraded, segmentUpgraded;
  engine::Event<ERarity> universalChanged;
};

using Roster = testing_support::DromaksControllerStub;

// A card can be levelled up when its level is below 5, merged when it has a second copy.
class RarityRules final : public testing_support::DromakRarityDetailsStub {
 public:
  bool CanBeUpgraded(const DromakCard& card) const override { return card.level < 5; }
  bool CanBeMerged(const DromakCard& card) const override { return card.count > 1; }
};

class ShopRows final : public ShopDataProviderStub {
 public:
  bool IsReady() const override { return ready; }
  // Disabled rows too: the badge tells them apart itself.
  const ShopItemRows& GetAllItemsData(bool, bool) const override {
    // The list is rebuilt from rows on each call, so edits to rows show up at the next read. It is
    // a mutable member because the method is const and returns a reference; the next call replaces
    // what an earlier reference showed.
    shared.clear();
    for (const auto& row : rows) shared.push_back(std::make_shared<ShopItemData>(row));
    return shared;
  }
  bool TryGetItemPriceType(std::string_view id, EItemType& type) const override {
    // For a known id the result says whether its PriceType text parsed as an EItemType; an unknown
    // id gives false and leaves type untouched.
    for (const auto& row : rows)
      if (row.Id == id) return engine::Enum::TryParse(row.PriceType, type);
    return false;
  }
  bool ready = true;
  std::vector<ShopItemData> rows;
  mutable ShopItemRows shared;
};

class ShopSaves final : public ShopStorageStub {
 public:
  bool TryGetShopItemData(std::string_view id, ShopItemSaveData& data) const override {
    const auto found = saves.find(std::string(id));
    // No entry stands for an item that was never bought: the result is false and data is left as
    // the caller passed it.
    if (found == saves.end()) return false;
    data = found->second;
    return true;
  }
  std::map<std::string, ShopItemSaveData> saves;
};

// The built HUD template over screens that note what they are asked to do.
class HudButtonsTest : public ::testing::Test {
 protected:
  // Only builds the template. The controllers come later through Construct, because the tests need
  // two different sets and one test needs none.
  HudButtonsTest() {
    auto& parent = engine::GameObject::Create("root");
    hud = &GameHud::Build(parent.transform());
  }

  // Arguments are matched by position, so a new parameter in GameUI's Construct or Init has to be
  // placed in both branches. The branch without screens still passes the completion screen, the
  // plain settings controller and the loader.
  void Construct(bool withScreens) {
    if (withScreens) {
      hud->Construct(boss, nullptr, completion, gang, settings, nullptr, nullptr, nullptr, nullptr, profile,
                     nullptr, nullptr, shopRows, nullptr, rarity, nullptr, nullptr, nullptr, loader, nullptr, shards);
      hud->Init(shop, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, shopSaves, nullptr, nullptr, nullptr,
                nullptr, nullptr, nullptr, nullptr, nullptr, roster, nullptr, nullptr, nullptr, nullptr);
    } else {
      hud->Construct(nullptr, nullptr, completion, nullptr, plainSettings, nullptr, nullptr, nullptr, nullptr,
                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, loader, nullptr,
                     nullptr);
      hud->Init(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
  }

  // One tap, past the buttons' double-tap guard.
  void Tap(ObservedButton* button) {
    harness.RunFor(0.25);
    button->Click();
  }
  // activeSelf reads the badge's own switch, so a hidden parent does not change the answer.
  bool GangBadge() const { return hud->gangNotification->activeSelf(); }
  bool StoreBadge() const { return hud->storeNotification->activeSelf(); }

  testing_support::Harness harness{0.02};
  // The fakes below keep a reference to this log, so it has to be declared before them: it is then
  // built first and destroyed last.
  Lines log;
  std::shared_ptr<PatientLoader> loader = std::make_shared<PatientLoader>();
  std::shared_ptr<ReadyScreens> profile = std::make_shared<ReadyScreens>(log, "profile");
  std::shared_ptr<ReadyScreens> settings = std::make_shared<ReadyScreens>(log, "settings");
  std::shared_ptr<Screens> plainSettings = std::make_shared<Screens>(log, "settings");
  std::shared_ptr<Shop> shop = std::make_shared<Shop>(log);
  std::shared_ptr<Boss> boss = std::make_shared<Boss>(log);
  std::shared_ptr<Gang> gang = std::make_shared<Gang>(log);
  std::shared_ptr<Completion> completion = std::make_shared<Completion>(log);
  std::shared_ptr<Shards> shards = std::make_shared<Shards>();
  std::shared_ptr<Roster> roster = std::make_shared<Roster>();
  std::shared_ptr<RarityRules> rarity = std::make_shared<RarityRules>();
  std::shared_ptr<ShopRows> shopRows = std::make_shared<ShopRows>();
  std::shared_ptr<ShopSaves> shopSaves = std::make_shared<ShopSaves>();
  GameUI* hud = nullptr;
};

TEST_F(HudButtonsTest, AButtonAsksForItsFeaturesContentAndOpensOnlyOnceItsScreenIsReady) {
  Construct(true);
  log.clear();  // the HUD's start initialises the shop
  struct Case {
    ObservedButton* button;
    const char* labels;
  } const cases[] = {
      {hud->profileButton.get(), "feature_profile"}, {hud->menuButton.get(), "feature_settings"},
      {hud->storeButton.get(), "feature_shop"},      {hud->rubButton.get(), "feature_shop"},
      {hud->usdButton.get(), "feature_shop"},        {hud->seedsButton.get(), "feature_shop"},
      {hud->bossfightButton.get(), "feature_boss"}, {hud->gangButton.get(), "feature_gang"},
  };
  Lines labels;
  for (const auto& c : cases) {
    ASSERT_NE(c.button, nullptr) << c.labels;
    // The screens are bound but not ready yet, and the buttons must take taps all the same, since
    // the tap is what asks for the content.
    EXPECT_TRUE(c.button->interactable()) << c.labels;
    Tap(c.button);
    labels.push_back(c.labels);
  }
  // One request for each tap, in tap order; the four shop buttons ask four times with the same
  // label and are not merged.
  EXPECT_EQ(loader->asked, labels);
  EXPECT_TRUE(log.empty());

  // Profile was tapped first and boss later, so one pump opens them in that order while settings,
  // shop and gang go on waiting.
  profile->flag.MarkReady();
  boss->flag.MarkReady();
  loader->Pump();
  EXPECT_EQ(log, (Lines{"profile show", "boss open"}));
  gang->flag.MarkReady();
  loader->Pump();
  EXPECT_EQ(log, (Lines{"profile show", "boss open", "gang show"}));
  // Drops the gang line just checked, so the final list holds the remaining openings on their own.
  log.erase(log.begin() + 2);
  settings->flag.MarkReady();
  shop->ready = true;
  loader->Pump();
  // Settings was tapped before the shop buttons and so opens first. Each of the four waiting shop
  // requests then runs its own init and show, which makes eight lines after the first three.
  EXPECT_EQ(log, (Lines{"profile show", "boss open", "settings show", "shop init", "shop show", "shop init",
                        "shop show", "shop init", "shop show", "shop init", "shop show"}));
  EXPECT_TRUE(loader->waiting.empty());
}

TEST_F(HudButtonsTest, AButtonWithoutAScreenToAskIsHiddenAndTheHiddenButtonsWaitForTheirFeatures) {
  Construct(false);
  // The settings controller here is no readiness source, the rest are absent: no button of an unbound screen
  // shows, the dailies' TASKS among them, so none takes a dead tap.
  for (ObservedButton* button :
       {hud->profileButton.get(), hud->menuButton.get(), hud->homeButton.get(), hud->gangButton.get(),
        hud->storeButton.get(), hud->rubButton.get(), hud->usdButton.get(), hud->seedsButton.get(),
        hud->areasButton.get(), hud->bossfightButton.get(), hud->dailiesButton.get()}) {
    EXPECT_FALSE(button->interactable()) << button->gameObject().name();
    EXPECT_FALSE(button->gameObject().activeSelf()) << button->gameObject().name();
  }
  for (ObservedButton* button : {hud->newAreaButton.get(), hud->raidButton.get()})
    EXPECT_FALSE(button->gameObject().activeSelf()) << button->gameObject().name();
  // The readouts show no tooltip yet, so they take no taps either.
  for (ObservedButton* readout : {hud->EnergyLimitButton.get(), hud->PowerButton.get(), hud->AuthorityButton.get(),
                                  hud->lapTooltipButton.get()}) {
    // Unlike the unbound buttons above, a readout has a value to show, so it stays visible and
    // just refuses the tap.
    EXPECT_TRUE(readout->gameObject().activeSelf()) << readout->gameObject().name();
    EXPECT_FALSE(readout->interactable()) << readout->gameObject().name();
  }

  // The next-district button needs no content: it opens the completion screen at once.
  hud->newAreaButton->Show();
  // The button starts hidden, so it is shown first; the tap then has to reach the completion
  // screen with no request to the loader.
  Tap(hud->newAreaButton.get());
  EXPECT_EQ(log, Lines{"completion show"});
  EXPECT_TRUE(loader->asked.empty());
}

TEST_F(HudButtonsTest, TheGangBadgeFollowsSummonsUpgradesAndLevelUpsOnSeedAndShardChangesOnly) {
  Construct(true);
  EXPECT_FALSE(GangBadge());
  // Set without raising an event, so the badge stays off until something makes the HUD check
  // again.
  shards->summon = true;
  struct Case {
    EItemType before;
    bool rechecked;
  } const cases[] = {{EItemType::USD, false},       {EItemType::RUB, false},        {EItemType::Energy, false},
                     {EItemType::Seeds, true},      {EItemType::CommonShards, true}, {EItemType::EpicShards, true},
                     {EItemType::LegendaryShards, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::Enum::ToString(c.before));
    // Switched off before each case, so a lit badge can only come from a recheck made by this
    // case's event.
    hud->ShowGangNotification(false);
    CurrencyEvent e;
    e.before = Currency(c.before, 10);
    e.after = Currency(EItemType::USD, 5);  // only the balance before the change counts
    Economy::OnCurrencyEvent.Raise(e);
    EXPECT_EQ(GangBadge(), c.rechecked);
  }

  // Each shard event, new cards and the return to the board recheck it.
  shards->summon = false;
  // With summons off, the upgrade answer alone has to light the badge.
  shards->upgrade = true;
  hud->ShowGangNotification(false);
  shards->rankUpgraded.Raise(3);
  EXPECT_TRUE(GangBadge());
  shards->upgrade = false;
  // A recheck has to clear the badge as well as light it: nothing is available now, so the badge
  // left on by the previous event goes out.
  shards->universalChanged.Raise(ERarity::Rare);
  EXPECT_FALSE(GangBadge());

  // Level 5 is not below the limit in RarityRules and the default count allows no merge, so this
  // card gives the badge no reason to light.
  DromakCard maxed;
  maxed.level = 5;
  roster->cards = {maxed};
  roster->added.Raise(roster->cards);
  EXPECT_FALSE(GangBadge());
  // A second copy makes the card mergeable, but editing the roster raises nothing. The HUD has to
  // leave the board and come back, as setting the state it already has would raise no change.
  roster->cards[0].count = 2;
  hud->SetGameUIState(GameUI::EGameUIState::Tile);
  hud->SetGameUIState(GameUI::EGameUIState::Vovurido);
  EXPECT_TRUE(GangBadge());

  // Once disposed the HUD hears none of them.
  roster->cards.clear();
  // With the roster empty and both shard answers off, a recheck would switch the badge off. It is
  // lit by hand after the disposal, so finding it still lit shows that neither event got through.
  hud->Dispose();
  hud->ShowGangNotification(true);
  shards->shardsChanged.Raise(1);
  Economy::OnCurrencyEvent.Raise(CurrencyEvent{Currency(EItemType::Seeds, 1), Currency(EItemType::Seeds, 2)});
  EXPECT_TRUE(GangBadge());
}

TEST_F(HudButtonsTest, TheStoreBadgeLightsForALimitedAdOrMoneyItemOnACooldownThatCanBeBoughtAgain) {
  // Read once, so the reset dates in the table share one base: 30 s ahead is still waiting, 1 s
  // back has passed, and the date equal to now already counts as passed.
  const engine::DateTime now = engine::Clock::UtcNow();
  struct Case {
    const char* name;
    const char* price;
    std::int32_t limit;
    float cooldown;
    bool enabled;
    // An empty value means no saved purchase. Otherwise the number in the record is how many
    // products are left, and the date after it is when the limit resets.
    std::optional<ShopItemSaveData> saved;
    bool lit;
  } const cases[] = {
      {"never bought ad", "Ads", 1, 3600, true, std::nullopt, true},
      {"never bought money item", "IAP", 3, 60, true, std::nullopt, true},
      {"dollars", "USD", 1, 3600, true, std::nullopt, false},
      {"no limit", "Ads", 0, 3600, true, std::nullopt, false},
      {"no cooldown", "Ads", 1, 0, true, std::nullopt, false},
      {"disabled", "Ads", 1, 3600, false, std::nullopt, false},
      {"products left", "Ads", 2, 3600, true, ShopItemSaveData{"", 1, engine::DateTime(), {}}, true},
      {"none left, no reset date", "Ads", 2, 3600, true, ShopItemSaveData{"", 0, engine::DateTime(), {}}, false},
      {"none left, reset ahead", "Ads", 2, 3600, true, ShopItemSaveData{"", 0, now.AddSeconds(30), {}}, false},
      {"none left, reset passed", "IAP", 2, 3600, true, ShopItemSaveData{"", 0, now.AddSeconds(-1), {}}, true},
      {"none left, reset now", "Ads", 2, 3600, true, ShopItemSaveData{"", 0, now, {}}, true},
  };
  Construct(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShopItemData row;
    row.Id = "item";
    row.PriceType = c.price;
    row.PurchaseLimit = c.limit;
    row.PurchaseCooldown = c.cooldown;
    row.IsEnabled = c.enabled;
    shopRows->rows = {row};
    // Cleared for each case, because the rows share the id "item" and an earlier record would make
    // a never bought item look bought.
    shopSaves->saves.clear();
    if (c.saved) shopSaves->saves["item"] = *c.saved;
    // Called directly, so the result depends on the row and its record and not on the timed
    // recheck.
    hud->UpdateStoreHudNotificationBadge();
    EXPECT_EQ(StoreBadge(), c.lit);
  }
}

TEST_F(HudButtonsTest, TheStoreBadgeIsRecheckedEverySecondAndStaysOffWhileTheShopRowsAreNotReady) {
  Construct(true);
  EXPECT_FALSE(StoreBadge());
  ShopItemData row;
  row.Id = "ad";
  row.PriceType = "Ads";
  row.PurchaseLimit = 1;
  row.PurchaseCooldown = 60;
  row.IsEnabled = true;
  shopRows->rows = {row};
  // The row was added without telling the HUD, so the timed recheck has to find it; 1.1 s leaves
  // room for one.
  harness.RunFor(1.1);
  EXPECT_TRUE(StoreBadge());
  shopRows->ready = false;
  // This brings the run to 2.1 s, enough for a second recheck, which must switch off a badge that
  // is already lit.
  harness.RunFor(1.0);
  EXPECT_FALSE(StoreBadge());
  // A full redraw rechecks it at once.
  shopRows->ready = true;
  // No time runs between this call and the check, so the timer cannot be what lights the badge.
  hud->RedrawAll();
  EXPECT_TRUE(StoreBadge());
}

TEST_F(HudButtonsTest, ATutorialPlaceResolvesToItsHudButtonAndAnyOtherPlaceToNone) {
  Construct(false);
  // The template holds every one of them.
  for (ObservedButton* button :
       {hud->AuthorityButton.get(), hud->PowerButton.get(), hud->EnergyLimitButton.get(), hud->rollDiceButton.get(),
        hud->lapTooltipButton.get(), hud->newAreaButton.get(), hud->bossfightButton.get(), hud->storeButton.get(),
        hud->homeButton.get(), hud->gangButton.get(), hud->raidButton.get(), hud->dromakPassButton.get()})
    ASSERT_NE(button, nullptr);
  using P = EPlaceHolder;
  // A null button in the table means that the place has none on the HUD. The buttons were checked
  // for null above, since a missing one would otherwise match a failed lookup. Several places may
  // share a button, as RollDice and GrannyDice do.
  struct Case {
    P place;
    ObservedButton* button;
  } const cases[] = {
      {P::Authority, hud->AuthorityButton.get()},
      {P::Power, hud->PowerButton.get()},
      {P::Energy, hud->EnergyLimitButton.get()},
      {P::RollDice, hud->rollDiceButton.get()},
      {P::GrannyDice, hud->rollDiceButton.get()},
      {P::LapEvents, hud->lapTooltipButton.get()},
      {P::NextMap, hud->newAreaButton.get()},
      {P::Bossfight, hud->bossfightButton.get()},
      {P::OpenShop, hud->storeButton.get()},
      {P::OpenHome, hud->homeButton.get()},
      {P::OpenDromakGallery, hud->gangButton.get()},
      {P::OpenMainDromak, hud->gangButton.get()},
      {P::CloseGallery, hud->gangButton.get()},
      {P::CloseDromak, hud->gangButton.get()},
      {P::LevelUpDromak, hud->gangButton.get()},
      {P::Raid, hud->raidButton.get()},
      {P::DromakPassQuests, hud->dromakPassButton.get()},
      {P::DromakPassPrizeLines, hud->dromakPassButton.get()},
      {P::DromakPassQuestLineButton, hud->dromakPassButton.get()},
      {P::DromakPassScore, hud->dromakPassButton.get()},
      {P::BattlePassHUDButton, hud->dromakPassButton.get()},
      {P::BattlePassInfo, nullptr},
      {P::OpenTile, nullptr},
      {P::StartFight, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::Enum::ToString(c.place));
    // Most screens are unbound here and several of these buttons are hidden, so the lookup must
    // not depend on a button being visible or taking taps.
    EXPECT_EQ(hud->TryResolveTutorialObservedButton(c.place), c.button);
  }
  // Without a raid button view there is no raid button.
  hud->raidButton = nullptr;
  EXPECT_EQ(hud->TryResolveTutorialObservedButton(P::Raid), nullptr);
}

// The marks over the buttons' corners (notification badges, the mini-games tickets) stand out of their
// buttons, and those of the right-hand column still lie whole on the screen.
TEST_F(HudButtonsTest, TheMarksOverTheButtonsCornersLieWholeOnTheScreen) {
  // Lets frames pass before the rectangles are read, so that layout has run on the freshly built
  // template.
  harness.RunFrames(2);
  int marks = 0;
  // Passing true takes in inactive objects, so a badge that is switched off is measured too.
  for (const engine::RectTransform* rt : hud->GetComponentsInChildren<engine::RectTransform>(true)) {
    const std::string& name = rt->gameObject().name();
    // Marks are found by object name, so one under a new name has to be added here to be measured.
    if (name != "Notification" && name != "TicketsCount") continue;
    ++marks;
    const engine::Rect shown = engine::ui::RectTransformUtility::ScreenRectOf(*rt);
    EXPECT_GE(shown.xMin(), 0) << name << " of " << rt->parent()->gameObject().name();
    EXPECT_LE(shown.xMax(), engine::Screen::width()) << name << " of " << rt->parent()->gameObject().name();
  }
  // Guards against an empty pass: if the names changed and the loop matched nothing, the position
  // checks would never run.
  EXPECT_GE(marks, 4) << "the store's, the pass's and the gang's badges and the tickets";
}

}  // namespace hud_buttons_tests
