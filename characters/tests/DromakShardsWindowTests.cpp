/*
 * Opens the shards character window from its registered template and drives it as a player or
 * another service would: by clicks, steps, stored callbacks and raised events. Window wires fake
 * services into a container, publishes them through the service locator and creates the view last.
 * The fakes record calls or return fixed answers, while seeds and roster are real state that a
 * level-up changes. Tests that edit the roster or the seeds do so before Open, since the window
 * draws its content from them when it opens.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/DromakInfoData.h"
#include "characters/DromakSO.h"
#include "characters/IDromakAbilityDataProvider.h"
#include "characters/IDromakCardPortraitProvider.h"
#include "characters/IDromakLocalizationProvider.h"
#include "characters/IDromakPopupTooltipController.h"
#include "characters/IDromakPowerCalculator.h"
#include "characters/IHeroDromakSource.h"
#include "characters/cards/DromakCardViews.h"
#include "characters/shards/DromakRankUpResultView.h"
#include "characters/shards/IDromakRankUpUIController.h"
#include "characters/shards/IDromakShardsExchangeUIController.h"
#include "characters/shards/RankUpViewData.h"
#include "characters/shards/StarContainerView.h"
#include "characters/windows/DromakWindowView_Shards.h"
#include "characters/windows/DromakWindowViews.h"
#include "characters/windows/IDromakWindowHost.h"
#include "characters/windows/SkillView.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/Economy.h"
#include "economy/currency/EconomyStorage.h"
#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "platform/AnalyticsDetails.h"
#include "tests/support/DromakNamesStub.h"
#include "tests/support/DromakRarityDetailsStub.h"
#include "tests/support/DromaksStorageStub.h"
#include "tests/support/Harness.h"
#include "tests/support/ShardsControllerStub.h"
#include "ui/IFightLocalizationProvider.h"
#include "ui/IStatIconProvider.h"
#include "ui/IStatsLocalizationProvider.h"
#include "ui/MButton.h"
#include "ui/StatContainers.h"
#include "ui/drawers/MDrawer.h"

namespace dromak_shards_window_tests {

// Replaces a card in place, so the roster keeps its order when a card levels up, and appends a
// card whose id is new. Stepping through the window depends on that order.
class Roster final : public testing_support::DromaksStorageStub {
 public:
  void AddOrReplaceCard(const DromakCard& card) override {
    for (auto& owned : cards)
      if (owned.ID == card.ID) {
        owned = card;
        return;
      }
    cards.push_back(card);
  }
};

// A level costs ten seeds per level and rank r caps the level at 10 r.
class Rules final : public testing_support::DromakRarityDetailsStub {
 public:
  // A level above the cap also counts as the maximum.
  bool IsMaxLevel(const DromakCard& card) const override { return card.level >= card.rank * 10; }
  std::int32_t GetMaxLevelForRank(const DromakCard& card) const override { return card.rank * 10; }
  // The price depends on the current level alone, whatever the rarity: going from 6 to 7 costs 60
  // seeds.
  CurrencyContainer CalculateUpgradeCost(std::int32_t level, ERarity) const override {
    return CurrencyContainer::Seeds(level * 10);
  }
};

// Rank 2 of 5, one segment filled, a step that takes 30 own shards and 12 universal ones.
class Shards final : public testing_support::ShardsControllerStub {
 public:
  // Gives the same progress for any character, so the tests don't depend on which card is shown.
  DromakRankProgress GetRankProgress(std::int32_t) const override { return progress; }
  ShardsPayment GetUpgradePayment(std::int32_t) const override { return {42, 30, 12, 0}; }
  bool HasUpgradeAvailable(std::int32_t) const override { return upgradable; }
  // Filled by position, so a change in the order of the fields of DromakRankProgress would change
  // the meaning of these numbers.
  DromakRankProgress progress{true, 2, 1, 5, 30, 12, 42, false, true};
  // Tests switch this to see whether the window has asked again: the rank marker follows it at the
  // next redraw.
  bool upgradable = true;
};

// Keeps the three callbacks the window hands over, so a test can act as the rank window and fire
// them, and records show and hide in order.
class RankWindow final : public IDromakRankUpUIController {
 public:
  void Bind(engine::Ref<DromakRankUpView> view, std::function<void()> shop, std::function<void()> exchange,
            std::function<void(const RankUpResultData&, const DromakRankProgress&)> ranked) override {
    bound = static_cast<bool>(view);
    onShop = std::move(shop);
    onExchange = std::move(exchange);
    onRanked = std::move(ranked);
  }
  void Show(const DromakCard& card) override { calls.push_back("show " + std::to_string(card.ID)); }
  void Hide() override { calls.push_back("hide"); }
  bool bound = false;
  std::function<void()> onShop, onExchange;
  std::function<void(const RankUpResultData&, const DromakRankProgress&)> onRanked;
  std::vector<std::string> calls;
};

// Records the card id and the preset amount as one string, for example "5 12".
class Exchange final : public IDromakShardsExchangeUIController {
 public:
  void Bind(engine::Ref<DromakShardsExchangeView> view) override { bound = static_cast<bool>(view); }
  void Show(const DromakCard& card, std::int32_t preset) override {
    shown.push_back(std::to_string(card.ID) + " " + std::to_string(preset));
  }
  void Hide() override {}
  bool bound = false;
  std::vector<std::string> shown;
};

class Host final : public IDromakWindowHost {
 public:
  engine::Event<EItemType>& RewardReceived() override { return rewards; }
  // Keeps the goal text alone; the cost that is short is not recorded.
  void ShowNotEnough(const CurrencyContainer&, const std::string& goal) override {
    notEnough.push_back(goal);
  }
  void OpenShop() override { ++shops; }
  void DrawPower() override {}
  void CheckGangNotification() override {}
  void RefreshGangDrawers() override {}
  engine::Event<EItemType> rewards;
  std::vector<std::string> notEnough;
  int shops = 0;
};

class Hero final : public IHeroDromakSource {
 public:
  std::int32_t HeroCharacter() const override { return 1; }
  engine::Event<std::int32_t>& OnHeroCharacterChanged() override { return changed; }
  // Returns a finished task without an asset, so no frame has to pass for it.
  engine::Task<DromakSORef> GetHeroSO(std::int32_t) override {
    return engine::Task<DromakSORef>::FromResult(nullptr);
  }
  void ReinitHeroToken() override {}
  engine::Event<std::int32_t> changed;
};

class Tooltips final : public IDromakPopupTooltipController {
 public:
  void Bind(HintTarget*, const DromakCard*) override {}
  void ShowCardClassInfoTooltip(EDromakClass) override {}
  void Hide() override {}
};

// Every stat and power is 0 and no stat depends on rank, which keeps the power display out of what
// these tests compare.
class Power final : public IDromakPowerCalculator {
 public:
  bool IsRankAffected(EStatType) const override { return false; }
  std::int32_t CalculateStat(const DromakCard&, EStatType) const override { return 0; }
  std::int32_t CalculatePower(const DromakCard&) const override { return 0; }
  std::int32_t CalculatePower(std::int32_t, std::int32_t, std::int32_t, std::int32_t) const override {
    return 0;
  }
  std::int32_t CalculateStatAfterNextRankStep(const DromakCard&, EStatType) const override { return 0; }
};

class Abilities final : public IDromakAbilityDataProvider {
 public:
  // No values exist for an ability, so the description text is all that a skill row can show about
  // it.
  std::optional<std::array<float, 3>> GetValues(EDromakAbilityType) override { return std::nullopt; }
  std::string GetAbilityDescriptionLocalized(EDromakAbilityType type) override {
    return "does " + engine::Enum::ToString(type);
  }
};

class FightTexts final : public IFightLocalizationProvider {
 public:
  std::string NewAreaMessageLocalized() override { return ""; }
  std::string BossfightTitleLocalized() override { return ""; }
  std::string NoExpLocalized() override { return ""; }
  std::string BossfightMessageLocalized() override { return ""; }
  std::string OkLocalized() override { return ""; }
  std::string CancelLocalized() override { return ""; }
  std::string AttackLocalized() override { return ""; }
  std::string TransitionFightWinLocalized() override { return ""; }
  std::string TransitionFightLoseLocalized() override { return ""; }
  std::string BattleFleeKeyLocalized() override { return ""; }
  std::string TransitionFightStartLocalized() override { return ""; }
  // The one text here with a placeholder: the window fills in the rank's cap, which gives "/ Lv.
  // 40" for rank 4.
  std::string LevelShortLocalized() override { return "Lv. {0}"; }
  std::string ArmorLocalized() override { return ""; }
  std::string AttackDescLocalized() override { return ""; }
  std::string GetAreaNameLocalized(std::int32_t) override { return ""; }
  std::string GetAbilityNameLocalized(std::string_view ability) override { return std::string(ability); }
  std::string GetAbilityNameByTypeLocalized(EDromakAbilityType type) override {
    return engine::Enum::ToString(type);
  }
};

class Icons final : public IStatIconProvider {
 public:
  std::shared_ptr<engine::Sprite> GetStatIcon(EStatType) override { return nullptr; }
};

class StatNames final : public IStatsLocalizationProvider {
 public:
  std::string UpgradeMaxLocalized() override { return "MAX"; }
  std::string GetStatName(EStatType type) override { return engine::Enum::ToString(type); }
  std::string GetStat(EStatType type) override { return engine::Enum::ToString(type); }
};

class Portraits final : public IDromakCardPortraitProvider {
 public:
  // Hands out one portrait for any id in an already finished task.
  engine::Task<std::shared_ptr<engine::Sprite>> GetCardPortrait(std::int32_t) override {
    return engine::Task<std::shared_ptr<engine::Sprite>>::FromResult(engine::Sprites::Get("portrait_7"));
  }
  engine::Task<std::shared_ptr<const DromakSO>> GetCardSkin(std::int32_t) override {
    return engine::Task<std::shared_ptr<const DromakSO>>::FromResult(nullptr);
  }
};

// Builds a stat holding a single value. The type of the argument picks the container: 900 gives
// whole numbers, 0.15f gives floats.
template <typename T>
std::shared_ptr<StatContainerBase> Curve(EStatType type, T value) {
  auto curve = std::make_shared<StatContainer<T>>(type);
  curve->values = {{value}};
  return curve;
}

// The shipped shards window over a stored roster of the characters 3, 5 and 9 (5 at level 6, rank 4), 100
// seeds, and an art database that has no look for BuffArmor.
struct Window {
  explicit Window(bool withShards = true) {
    h.Boot();
    // Both registrations have to come before the window template is fetched by name at the end of
    // this constructor.
    DromakCardViews::Register();
    DromakWindowViews::Register();
    container.BindInterfacesTo<EconomyStorage>().AsSingle();
    container.Bind<IStatIconProvider>().To<Icons>().AsSingle();
    container.Bind<IDromakPowerCalculator>().To<Power>().AsSingle();
    container.Bind<IDromakAbilityDataProvider>().To<Abilities>().AsSingle();
    container.Bind<IDromakCardPortraitProvider>().To<Portraits>().AsSingle();
    container.Bind<IDromakRarityDetailsProvider>().To<Rules>().AsSingle();
    container.Bind<IDromakLocalizationProvider>().To<testing_support::DromakNamesStub>().AsSingle();
    container.Bind<IFightLocalizationProvider>().To<FightTexts>().AsSingle();
    // Fakes that a test inspects or changes are bound as instances kept in this struct; the
    // container creates the others itself.
    container.Bind<IDromakWindowHost>().FromInstance(host);
    container.Bind<IHeroDromakSource>().To<Hero>().AsSingle();
    container.Bind<IDromaksStorage>().FromInstance(roster);
    container.Bind<IDromakPopupTooltipController>().To<Tooltips>().AsSingle();
    // Leaves all three shard services unbound together, which is the setup for a window without
    // ranks.
    if (withShards) {
      container.Bind<IShardsController>().FromInstance(shards);
      container.Bind<IDromakRankUpUIController>().FromInstance(rankWindow);
      container.Bind<IDromakShardsExchangeUIController>().FromInstance(exchange);
    }
    container.Bind<IStatsLocalizationProvider>().To<StatNames>().AsSingle();
    // The locator is installed after the bindings and before the view is created, so the services
    // can be found once the window exists.
    container.Install<ServiceLocatorInstaller>();
    container.ResolveNonLazy();
    db->abilityVisuals = {{engine::Sprites::Get("Berserk"), {1, 0, 0, 1}},
                          {engine::Sprites::Get("HealTarget"), {0, 1, 0, 1}},
                          {engine::Sprites::Get("ParalyzeTarget"), {0, 0, 1, 1}}};
    VezaDB::TryInit(db);
    info->Rarity = ERarity::Rare;
    // HealTarget comes first here but unlocks last, at 8, so the skill list has to be sorted to
    // come out right. The other three share level 1 and show whether equal levels keep this order.
    info->abilities = {{EDromakAbilityType::HealTarget, 8},
                       {EDromakAbilityType::Berserk, 1},
                       {EDromakAbilityType::BuffArmor, 1},
                       {EDromakAbilityType::ParalyzeTarget, 1}};
    info->stats = std::make_shared<DromakStatList>(DromakStatList{
        Curve(EStatType::HP, 900), Curve(EStatType::Damage, 30), Curve(EStatType::AttackCritChance, 0.15f)});
    // The card with id 5 sits at index 1, which is why tests edit cards[1]. The three cards share
    // one template, so they differ only in id, level and rank.
    roster->cards = {Card(3, 1, 1), Card(5, 6, 4), Card(9, 2, 1)};
    container.Resolve<IEconomyStorage>()->SetCurrency({EItemType::Seeds, 100});
    // The view is created last, when its services, art database, roster and seeds are ready.
    view = container.InstantiateTemplate<DromakWindowView_Shards>(
        engine::Templates::Get(DromakWindowViews::ShardsWindowTemplate));
  }
  // Runs before any member is destroyed, so the container is disposed of while the fakes and the
  // harness still exist.
  ~Window() { container.Dispose(); }

  DromakCard Card(std::int32_t id, std::int32_t level, std::int32_t rank) const {
    DromakCard card;
    card.ID = id;
    card.level = level;
    card.rank = rank;
    card.SetDromakInfo(info);
    return card;
  }
  void Open(std::int32_t id) {
    DromakWindowData data;
    data.dromakID = id;
    view->Open(data);
  }
  // Gives 0 when no card is shown; no card in the roster has that id.
  std::int32_t Shown() const { return view->ShownCard() ? view->ShownCard()->ID : 0; }
  // A reference that is not set counts as inactive.
  static bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
  // "name level" per skill row, "!" after a locked one.
  std::vector<std::string> Skills() const {
    std::vector<std::string> rows;
    for (const auto& row : view->SkillViews())
      rows.push_back(row->_nameText->text() + (row->_unavailableRoot->activeSelf()
                                                   ? " !" + row->_unavailableText->text()
                                                   : std::string()));
    return rows;
  }

  // Declared first so that it is destroyed last, after the container and the fakes.
  testing_support::Harness h;
  engine::di::Container container;
  std::shared_ptr<Host> host = std::make_shared<Host>();
  std::shared_ptr<Roster> roster = std::make_shared<Roster>();
  std::shared_ptr<Shards> shards = std::make_shared<Shards>();
  std::shared_ptr<RankWindow> rankWindow = std::make_shared<RankWindow>();
  std::shared_ptr<Exchange> exchange = std::make_shared<Exchange>();
  std::shared_ptr<VezaDB> db = std::make_shared<VezaDB>();
  std::shared_ptr<DromakInfoData> info = std::make_shared<DromakInfoData>();
  // Not owned by this struct; the pointer comes from the container's template instance.
  DromakWindowView_Shards* view = nullptr;
};

// However it was left, the window opens on the stats tab with the all-stats panel closed and the rank
// window hidden, and binds both shard panels.
TEST(DromakShardsWindowTest, OpensOnTheStatsTabWithTheAllStatsPanelClosed) {
  Window w;
  w.Open(5);
  // Leaves the window on the skills tab with the panel open, so the second Open has something to
  // reset.
  w.view->ShowTab(true);
  w.view->ToggleAllStats();
  w.view->Hide();
  // Drops the calls of the first opening; the single "hide" expected below then belongs to the
  // second one.
  w.rankWindow->calls.clear();
  w.Open(5);
  EXPECT_TRUE(Window::Active(w.view->_statsContent));
  EXPECT_FALSE(Window::Active(w.view->_skillsContent));
  EXPECT_FALSE(Window::Active(w.view->_allStatsPanel));
  EXPECT_EQ(w.rankWindow->calls, (std::vector<std::string>{"hide"}));
  EXPECT_TRUE(w.rankWindow->bound);
  EXPECT_TRUE(w.exchange->bound);
  EXPECT_EQ(w.view->_statsTabText->color(), w.view->_activeTabTextColor);
  EXPECT_EQ(w.view->_skillsTabText->color(), w.view->_inactiveTabTextColor);

  // The all-stats button toggles the panel over the character's info and rows its stats.
  w.view->ToggleAllStats();
  EXPECT_TRUE(Window::Active(w.view->_allStatsPanel));
  EXPECT_FALSE(w.view->_characterInfoContent[0]->activeSelf());
  ASSERT_EQ(w.view->StatDrawers().size(), 2u);
  // The crit chance is stored as the fraction 0.15 and shown as a percentage.
  EXPECT_EQ(w.view->StatDrawers()[1]->textArray[1]->text(), "15");
  w.view->ToggleAllStats();
  EXPECT_FALSE(Window::Active(w.view->_allStatsPanel));
  EXPECT_TRUE(w.view->_characterInfoContent[0]->activeSelf());
}

// Skills come by unlock level, equal levels in the template's order; one not reached is masked with its
// level, and one without a look is left out with an error while the others are drawn.
TEST(DromakShardsWindowTest, SkillsAreListedByUnlockLevelWithLockedOnesMasked) {
  Window w;
  w.Open(5);
  // Opened after Open, so the error checked below is one logged by ShowTab.
  engine::LogCapture log;
  w.view->ShowTab(true);
  // The card is at level 6. Berserk and ParalyzeTarget unlock at 1 and keep the template's order;
  // HealTarget needs 8 and is locked. BuffArmor, which also unlocks at 1, has no look and gets no
  // row.
  EXPECT_EQ(w.Skills(), (std::vector<std::string>{"Berserk", "ParalyzeTarget", "HealTarget !8"}));
  EXPECT_TRUE(w.view->SkillViews()[2]->_colorMask->activeSelf());
  EXPECT_FALSE(w.view->SkillViews()[0]->_colorMask->activeSelf());
  EXPECT_EQ(w.view->SkillViews()[0]->_descriptionText->text(), "does Berserk");
  EXPECT_TRUE(
      log.Contains(engine::LogType::Error, "[DromakWindowView_Shards] Нет визуала способности BuffArmor"))
      << log.Dump();
  EXPECT_TRUE(Window::Active(w.view->_skillsContent));
}

// Next and previous walk the stored roster and wrap at both ends; a single card stays where it is.
TEST(DromakShardsWindowTest, StepsThroughTheRosterAndWrapsAtBothEnds) {
  {
    Window w;
    w.Open(9);
    // The order is 3, 5, 9: one step past 9 wraps to 3, one step back from 3 wraps to 9, and the
    // next goes to 5.
    w.view->Step(+1);
    EXPECT_EQ(w.Shown(), 3);
    w.view->Step(-1);
    EXPECT_EQ(w.Shown(), 9);
    w.view->Step(-1);
    EXPECT_EQ(w.Shown(), 5);
    // Stepping changes the card on display but not the data the window was opened with.
    EXPECT_EQ(w.view->data.dromakID, 9);
  }
  Window single;
  // Keeps just the card with id 3, so both directions wrap back to the same card.
  single.roster->cards.resize(1);
  single.Open(3);
  single.view->Step(+1);
  single.view->Step(-1);
  EXPECT_EQ(single.Shown(), 3);
}

// The level block: the level against its rank's cap, and at the cap no price, progress or level-up block,
// no not-enough panel and no stats-tab marker.
TEST(DromakShardsWindowTest, TheLevelBlockShowsTheCapAndHidesItselfAtTheCap) {
  struct Case {
    std::int32_t level, seeds;
    bool max, notEnough, marker;
  };
  // Level 6 costs 60 seeds, so 100 are enough and set the marker, while 10 are not and bring up
  // the not-enough panel. At level 40 the cap decides first: with 0 seeds there is still no
  // not-enough panel.
  for (const Case c :
       {Case{6, 100, false, false, true}, Case{6, 10, false, true, false}, Case{40, 0, true, false, false}}) {
    SCOPED_TRACE(c.level);
    Window w;
    // Changed before Open, because the window reads the roster when it opens.
    w.roster->cards[1].level = c.level;
    w.container.Resolve<IEconomyStorage>()->SetCurrency({EItemType::Seeds, c.seeds});
    w.Open(5);
    EXPECT_EQ(w.view->_maxLevelText->text(), "/ Lv. 40");
    EXPECT_EQ(w.view->_levelText->text(), std::to_string(c.level));
    EXPECT_EQ(w.view->_upgradeLabelText->text(), c.max ? "max" : "level up");
    EXPECT_EQ(w.view->_upgradePriceText->gameObject().activeSelf(), !c.max);
    EXPECT_EQ(Window::Active(w.view->_levelProgressRoot), !c.max);
    EXPECT_EQ(Window::Active(w.view->_levelUpPanel), !c.max);
    EXPECT_EQ(Window::Active(w.view->_notEnoughToUpgradePanel), c.notEnough);
    EXPECT_EQ(Window::Active(w.view->_statsTabMarker), c.marker);
    // The button is blocked by the cap alone. Short of seeds it can still be clicked, since that
    // click leads to the not-enough flow.
    EXPECT_EQ(w.view->_upgradeButton->interactable, !c.max);
  }
}

// The level-up pays and reports as the plain window does; at the cap it pays nothing; short of seeds it
// opens the not-enough flow.
TEST(DromakShardsWindowTest, LevelUpPaysOnceBelowTheCapOnly) {
  Window w;
  w.Open(5);
  std::vector<EMechanicDetail> reports;
  w.view->OnDromakChanged().Subscribe(
      [&](const Analytics::Data::DromaksDetails& d) { reports.push_back(d.MechanicDetail); });
  // Pays 60 of the 100 seeds, so 40 are left, and the card goes from level 6 to 7.
  w.view->_upgradeButton->OnClickEvent.Invoke();
  EXPECT_EQ(w.roster->GetDromakCard(5)->level, 7);
  EXPECT_EQ(Economy::Get(EItemType::Seeds).amount, 40);
  EXPECT_EQ(w.view->_levelText->text(), "7");
  EXPECT_EQ(reports, (std::vector<EMechanicDetail>{EMechanicDetail::ByPlayer}));
  // Level 7 costs 70 but 40 seeds are left, so the host gets the goal and neither level nor seeds
  // change.
  w.view->_upgradeButton->OnClickEvent.Invoke();
  EXPECT_EQ(w.host->notEnough, (std::vector<std::string>{"DromakUpgrade 5"}));
  EXPECT_EQ(w.roster->GetDromakCard(5)->level, 7);

  // The seeds set below would pay for many levels, so the cap is the one thing that can stop this
  // level-up.
  w.roster->cards[1].level = 40;
  w.container.Resolve<IEconomyStorage>()->SetCurrency({EItemType::Seeds, 1000});
  // The window is closed and opened again so that it picks up the level written straight into the
  // roster.
  w.view->Hide();
  w.Open(5);
  // Called directly, because the button is not interactable at the cap; the method has to refuse
  // by itself.
  w.view->LevelUp();
  EXPECT_EQ(w.roster->GetDromakCard(5)->level, 40);
  EXPECT_EQ(Economy::Get(EItemType::Seeds).amount, 1000);
  // Neither the attempt without enough seeds nor the one at the cap sent a report.
  EXPECT_EQ(reports.size(), 1u);
}

// A completed rank hides the rank window and shows the result; closing the result reopens the rank
// window. The exchange opens with the step's universal part, the shop request opens the shop and closes.
TEST(DromakShardsWindowTest, RankWindowCallbacksShowTheResultTheExchangeAndTheShop) {
  Window w;
  w.Open(5);
  w.rankWindow->calls.clear();
  w.view->OpenRankWindow();
  // Plays the part of the rank window reporting a completed rank 3. The result and progress values
  // are filled by position.
  w.rankWindow->onRanked({900, 950, 200, 230}, {true, 3, 0, 5, 0, 0, 40, false, false});
  EXPECT_EQ(w.rankWindow->calls, (std::vector<std::string>{"show 5", "hide"}));
  ASSERT_TRUE(w.view->_resultView);
  EXPECT_TRUE(w.view->_resultView->gameObject().activeSelf());
  // Closing the result is what brings the rank window back, for the same card 5.
  w.view->_resultView->Hide();
  EXPECT_EQ(w.rankWindow->calls.back(), "show 5");

  // The 12 expected next is the universal part of the step given by the shards fake.
  w.rankWindow->onExchange();
  EXPECT_EQ(w.exchange->shown, (std::vector<std::string>{"5 12"}));
  w.rankWindow->onShop();
  EXPECT_EQ(w.host->shops, 1);
  // The shop request also closes the character window itself.
  EXPECT_FALSE(w.view->IsRootActive());
}

// Shard changes redraw the stars while the window is shown and leave a hidden window alone.
TEST(DromakShardsWindowTest, ShardChangesRedrawOnlyAShownWindow) {
  Window w;
  w.Open(5);
  EXPECT_TRUE(Window::Active(w.view->_rankUpgradeMarker));
  w.shards->upgradable = false;
  // The marker was on, so it can go off only if this event makes the window ask the controller
  // again.
  w.shards->rankSegmentUpgraded.Raise(5);
  EXPECT_FALSE(Window::Active(w.view->_rankUpgradeMarker));
  // A filled segment is not a completed rank, so the result stays closed.
  EXPECT_FALSE(w.view->_resultView->gameObject().activeSelf());

  w.view->Hide();
  // With an upgrade available again, a redraw would turn the marker on. It stays off after a shard
  // change and after a reward, which shows that the hidden window reacted to neither.
  w.shards->upgradable = true;
  w.shards->dromakShardsChanged.Raise(5);
  w.host->rewards.Raise(EItemType::Seeds);
  EXPECT_FALSE(Window::Active(w.view->_rankUpgradeMarker));
}

// Without a shards controller the stars and marker are hidden and the tutorial gets no rank button.
TEST(DromakShardsWindowTest, WithoutShardsTheRankPartsAreHiddenAndAbsent) {
  {
    Window w(false);
    w.Open(5);
    EXPECT_FALSE(w.view->_starContainer->gameObject().activeSelf());
    EXPECT_FALSE(Window::Active(w.view->_rankUpgradeMarker));
    EXPECT_FALSE(w.view->RankButton());
    EXPECT_FALSE(w.view->RankButtonRect());
    EXPECT_TRUE(w.view->SkillsTabRect());
    // No expectation follows: the call has to return without a rank window to show.
    w.view->OpenRankWindow();
  }
  // The same getters with the shard services bound, so the empty results above come from their
  // absence.
  Window with;
  with.Open(5);
  EXPECT_TRUE(with.view->RankButton());
  EXPECT_TRUE(with.view->RankButtonRect());
}

// A card not owned is named in one error line and nothing is drawn; opened again while shown, the window
// shows the new card at once without sliding in again.
TEST(DromakShardsWindowTest, BadIdsAreLoggedAndASecondOpenRedrawsInPlace) {
  {
    Window w;
    engine::LogCapture log;
    // The roster holds 3, 5 and 9, so 7 is not owned.
    w.Open(7);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "[DromakWindowView_Shards] Дромак 7 не открыт, окно показывать нечем"))
        << log.Dump();
    EXPECT_EQ(w.view->ShownCard(), nullptr);
    // The name is still empty, so the window stopped before drawing any part of the unknown card.
    EXPECT_EQ(w.view->_nameText->text(), "");
  }

  Window again;
  again.Open(3);
  // Lets the opening slide finish; if the window slid after the next Open, that Open would have
  // started it.
  again.h.RunFor(1);
  again.Open(5);
  EXPECT_FALSE(again.view->IsSliding());
  EXPECT_EQ(again.Shown(), 5);
  // Level 6 belongs to card 5, so the texts were redrawn along with the shown id.
  EXPECT_EQ(again.view->_levelText->text(), "6");
  EXPECT_EQ(again.view->_descriptionText->text(), "desc 5");
}

}  // namespace dromak_shards_window_tests
