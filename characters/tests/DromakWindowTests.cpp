#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/DromakInfoData.h"
#include "characters/DromakRarityDetails.h"
#include "characters/DromakSO.h"
#include "characters/IDromakCardPortraitProvider.h"
#include "characters/IDromakLocalizationProvider.h"
#include "characters/IDromakPopupTooltipController.h"
#include "characters/IHeroDromakSource.h"
#include "characters/cards/DetailedDromakCardDrawer.h"
#include "characters/cards/DromakCardViews.h"
#include "characters/cards/DromakWindowCard.h"
#include "characters/windows/DromakWindowView.h"
#include "characters/windows/DromakWindowViews.h"
#include "characters/windows/IDromakWindowHost.h"
#include "core/MEvent.h"
#include "core/MFormat.h"
#include "core/ServiceLocator.h"
#include "core/playevents/PlayEvent.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/Economy.h"
#include "economy/currency/EconomyStorage.h"
#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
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
#include "ui/IStatIconProvider.h"
#include "ui/IStatsLocalizationProvider.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/StatContainers.h"
#include "ui/drawers/MDrawer.h"
#include "ui/tutorial/ITutorialController.h"

namespace dromak_window_tests {

// A roster that stores a card in place of the owned one with its id.
class Roster final : public testing_support::DromaksStorageStub {
 public:
  void AddOrReplaceCard(const DromakCard& card) override {
    ++stores;
    for (auto& owned : cards)
      if (owned.ID == card.ID) {
        owned = card;
        return;
      }
    cards.push_back(card);
  }
  int stores = 0;
};

// Rare rules: a level costs ten seeds per level, rank r caps the level at 10 r, rank 3 is the top and rank
// r + 1 needs r + 1 copies.
class Rules final : public testing_support::DromakRarityDetailsStub {
 public:
  Rules() { row.CardsForMergeRequiredByRank = {0, 0, 2, 3}; }
  const DromakRarityDetails& GetCardData(ERarity) const override { return row; }
  bool IsMaxLevel(const DromakCard& card) const override { return card.level >= card.rank * 10; }
  bool IsMaxRank(std::int32_t rank, ERarity) const override { return rank >= 3; }
  CurrencyContainer CalculateUpgradeCost(std::int32_t level, ERarity) const override {
    return CurrencyContainer::Seeds(level * 10);
  }
  bool CanBeMerged(const DromakCard& card) const override {
    return card.rank < 3 && card.count >= row.CardsForMergeRequiredByRank[card.rank + 1];
  }
  DromakRarityDetails row;
};

class Host final : public IDromakWindowHost {
 public:
  engine::Event<EItemType>& RewardReceived() override { return rewards; }
  void ShowNotEnough(const CurrencyContainer& price, const std::string& goal) override {
    notEnough.push_back(goal + " " + std::to_string(price.GetLargestCurrency().amount));
  }
  void OpenShop() override { ++shops; }
  void DrawPower() override { ++powers; }
  void CheckGangNotification() override {}
  void RefreshGangDrawers() override { ++gangRefreshes; }
  engine::Event<EItemType> rewards;
  std::vector<std::string> notEnough;
  int shops = 0, powers = 0, gangRefreshes = 0;
};

class Hero final : public IHeroDromakSource {
 public:
  std::int32_t HeroCharacter() const override { return character; }
  engine::Event<std::int32_t>& OnHeroCharacterChanged() override { return changed; }
  engine::Task<DromakSORef> GetHeroSO(std::int32_t) override {
    return engine::Task<DromakSORef>::FromResult(nullptr);
  }
  void ReinitHeroToken() override {}
  std::int32_t character = 2;
  engine::Event<std::int32_t> changed;
};

class Tooltips final : public IDromakPopupTooltipController {
 public:
  void Bind(HintTarget* target, const DromakCard* card) override {
    if (target && card) bound.push_back(card->ID);
  }
  void ShowCardClassInfoTooltip(EDromakClass) override {}
  void Hide() override {}
  std::vector<std::int32_t> bound;
};

class Tutorial final : public ITutorialController {
 public:
  bool TutorialIsActive() override { return active; }
  bool active = false;
};

class Icons final : public IStatIconProvider {
 public:
  std::shared_ptr<engine::Sprite> GetStatIcon(EStatType type) override {
    return engine::Sprites::Get("stat_" + engine::Enum::ToString(type));
  }
};

class StatNames final : public IStatsLocalizationProvider {
 public:
  std::string UpgradeMaxLocalized() override { return "MAX"; }
  std::string GetStatName(EStatType type) override { return engine::Enum::ToString(type); }
  std::string GetStat(EStatType type) override { return engine::Enum::ToString(type); }
};

class Portraits final : public IDromakCardPortraitProvider {
 public:
  engine::Task<std::shared_ptr<engine::Sprite>> GetCardPortrait(std::int32_t) override {
    return engine::Task<std::shared_ptr<engine::Sprite>>::FromResult(nullptr);
  }
  engine::Task<std::shared_ptr<const DromakSO>> GetCardSkin(std::int32_t) override {
    return engine::Task<std::shared_ptr<const DromakSO>>::FromResult(nullptr);
  }
};

template <typename T>
std::shared_ptr<StatContainerBase> Curve(EStatType type, T value) {
  auto curve = std::make_shared<StatContainer<T>>(type);
  curve->values = {{value}};
  return curve;
}

// The shipped plain window over a roster of the hero and the Rare character 5 (level 4, rank 1, 2 copies),
// with 100 seeds.
struct Window {
  Window() {
    h.Boot();
    DromakCardViews::Register();
    DromakWindowViews::Register();
    container.BindInterfacesTo<EconomyStorage>().AsSingle();
    container.Bind<IStatIconProvider>().To<Icons>().AsSingle();
    container.Bind<IDromakWindowHost>().FromInstance(host);
    container.Bind<IHeroDromakSource>().FromInstance(hero);
    container.Bind<IDromaksStorage>().FromInstance(roster);
    container.Bind<IDromakPopupTooltipController>().FromInstance(tooltips);
    container.Bind<IDromakRarityDetailsProvider>().FromInstance(rules);
    container.Bind<IDromakLocalizationProvider>().To<testing_support::DromakNamesStub>().AsSingle();
    container.Bind<IStatsLocalizationProvider>().To<StatNames>().AsSingle();
    container.Bind<ITutorialController>().FromInstance(tutorial);
    container.Bind<IDromakCardPortraitProvider>().To<Portraits>().AsSingle();
    container.Install<ServiceLocatorInstaller>();
    container.ResolveNonLazy();
    info->Rarity = ERarity::Rare;
    info->stats = std::make_shared<DromakStatList>(DromakStatList{
        Curve(EStatType::ExpRequired, 50), Curve(EStatType::HP, 900), Curve(EStatType::Damage, 30),
        Curve(EStatType::AttackCritChance, 0.15f), Curve(EStatType::MoveSpeed, 3), Curve(EStatType::Armor, 4),
        Curve(EStatType::AttackRange, 2), Curve(EStatType::Power, 77), Curve(EStatType::EvadeChance, 0.05f)});
    roster->cards = {Card(-1, 3, 1, 0), Card(5, 4, 1, 2)};
    Seeds(100);
    view = container.InstantiateTemplate<DromakWindowView>(
        engine::Templates::Get(DromakWindowViews::WindowTemplate));
  }
  ~Window() { container.Dispose(); }

  DromakCard Card(std::int32_t id, std::int32_t level, std::int32_t rank, std::int32_t count) const {
    DromakCard card;
    card.ID = id;
    card.level = level;
    card.rank = rank;
    card.count = count;
    card.SetDromakInfo(info);
    return card;
  }
  void Seeds(std::int32_t amount) {
    container.Resolve<IEconomyStorage>()->SetCurrency({EItemType::Seeds, amount});
  }
  std::int32_t Balance() const { return Economy::Get(EItemType::Seeds).amount; }
  void Open(std::int32_t id) {
    DromakWindowData data;
    data.dromakID = id;
    data._onUpgradedRang = [this] { ++rankCallbacks; };
    view->Open(data);
  }
  MButton_Click& Upgrade() const { return *view->DromakCardView()->upgradeButton; }
  std::string Label() const { return Upgrade().buttonTextList[0]->text(); }
  std::string Price() const { return Upgrade().buttonTextList[1]->text(); }
  bool NotEnoughPanel() const { return view->_notEnoughToUpgradeButtonPanel->activeSelf(); }
  // "name value" per stat row.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (const auto& row : view->StatDrawers())
      rows.push_back(row->textArray[0]->text() + " " + row->textArray[1]->text());
    return rows;
  }

  testing_support::Harness h;
  engine::di::Container container;
  std::shared_ptr<Host> host = std::make_shared<Host>();
  std::shared_ptr<Hero> hero = std::make_shared<Hero>();
  std::shared_ptr<Roster> roster = std::make_shared<Roster>();
  std::shared_ptr<Tooltips> tooltips = std::make_shared<Tooltips>();
  std::shared_ptr<Rules> rules = std::make_shared<Rules>();
  std::shared_ptr<Tutorial> tutorial = std::make_shared<Tutorial>();
  std::shared_ptr<DromakInfoData> info = std::make_shared<DromakInfoData>();
  DromakWindowView* view = nullptr;
  int rankCallbacks = 0;
};

// The bus's three upgrade events, as "kind id value".
struct UpgradeEvents {
  UpgradeEvents() {
    MEvent::Subscribe<PlayEvent_UpgradeDromak>(this, [this](const PlayEvent_UpgradeDromak& e) {
      seen.push_back("level " + std::to_string(e.dromakID) + " " + std::to_string(e.level));
    });
    MEvent::Subscribe<PlayEvent_UpgradeDromak_Levels>(this, [this](const PlayEvent_UpgradeDromak_Levels& e) {
      seen.push_back("levels " + std::to_string(e.dromakID) + " " + std::to_string(e.levelsUpgraded));
    });
    MEvent::Subscribe<PlayEvent_Upgrade_N_Dromaks_Levels>(
        this, [this](const PlayEvent_Upgrade_N_Dromaks_Levels& e) {
          seen.push_back("n " + std::to_string(e.dromakID) + " " + std::to_string(e.levelsUpgraded));
        });
  }
  ~UpgradeEvents() {
    MEvent::Unsubscribe<PlayEvent_UpgradeDromak>(this);
    MEvent::Unsubscribe<PlayEvent_UpgradeDromak_Levels>(this);
    MEvent::Unsubscribe<PlayEvent_Upgrade_N_Dromaks_Levels>(this);
  }
  std::vector<std::string> seen;
};

// A level-up pays the price of the level it starts from, stores the card one level higher, tells the bus
// and the HUD, and reports the change as the player's; the window then shows the next price.
TEST(DromakWindowTest, LevelUpPaysTheCurrentLevelsPriceAndStoresTheNextLevel) {
  Window w;
  w.Open(5);
  ASSERT_TRUE(w.view->IsRootActive());
  EXPECT_EQ(w.Price(), MFormat::CurrencyContainer(CurrencyContainer::Seeds(40), true, false, false));
  std::vector<Analytics::Data::DromaksDetails> reports;
  w.view->OnDromakChanged().Subscribe(
      [&](const Analytics::Data::DromaksDetails& d) { reports.push_back(d); });
  UpgradeEvents events;

  w.Upgrade().OnClickEvent.Invoke();

  EXPECT_EQ(w.Balance(), 60);
  EXPECT_EQ(w.roster->GetDromakCard(5)->level, 5);
  EXPECT_EQ(events.seen, (std::vector<std::string>{"level 5 5", "levels 5 1", "n 5 1"}));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].MechanicName, EMechanicName::DromakUpgrade);
  EXPECT_EQ(reports[0].MechanicDetail, EMechanicDetail::ByPlayer);
  EXPECT_EQ(reports[0].UnitId, std::optional<std::string>("5"));
  EXPECT_EQ(reports[0].UnitLevel, 5);
  EXPECT_EQ(reports[0].UnitRarity, static_cast<int>(ERarity::Rare));
  EXPECT_EQ(w.host->powers, 1);
  EXPECT_EQ(w.Price(), MFormat::CurrencyContainer(CurrencyContainer::Seeds(50), true, false, false));
  EXPECT_TRUE(w.host->notEnough.empty());
}

// Short of seeds the price turns the unavailable colour, the label dims and the panel shows; the button
// then opens the not-enough flow for the card and pays nothing. Enough seeds undo all three.
TEST(DromakWindowTest, AShortBalanceDimsThePriceAndOpensTheNotEnoughFlow) {
  Window w;
  w.Seeds(39);
  w.Open(5);
  EXPECT_EQ(w.Upgrade().buttonTextList[1]->color(), w.view->_upgradeUnavailableColor);
  EXPECT_FLOAT_EQ(w.Upgrade().buttonTextList[0]->color().a, 0.75f);
  EXPECT_TRUE(w.NotEnoughPanel());
  UpgradeEvents events;

  w.Upgrade().OnClickEvent.Invoke();

  EXPECT_EQ(w.host->notEnough, (std::vector<std::string>{"DromakUpgrade 5 40"}));
  EXPECT_EQ(w.Balance(), 39);
  EXPECT_EQ(w.roster->GetDromakCard(5)->level, 4);
  EXPECT_TRUE(events.seen.empty());

  w.Seeds(40);
  w.host->rewards.Raise(EItemType::Seeds);
  EXPECT_EQ(w.Upgrade().buttonTextList[1]->color(), w.view->_upgradeAvailableColor);
  EXPECT_FLOAT_EQ(w.Upgrade().buttonTextList[0]->color().a, 1.0f);
  EXPECT_FALSE(w.NotEnoughPanel());
}

// At its rank's cap the button is off and reads the max text without a price or panel; a tap that still
// reaches the level-up (one queued before the last level) is logged and pays nothing.
TEST(DromakWindowTest, AtTheLevelCapNothingIsOfferedOrPaid) {
  Window w;
  w.roster->cards[1].level = 10;
  w.Seeds(0);
  w.Open(5);
  EXPECT_FALSE(w.Upgrade().interactable);
  EXPECT_EQ(w.Label(), "max");
  EXPECT_EQ(w.Price(), "");
  EXPECT_FALSE(w.NotEnoughPanel());

  w.Seeds(500);
  engine::LogCapture log;
  w.view->LevelUp();
  EXPECT_EQ(w.Balance(), 500);
  EXPECT_EQ(w.roster->GetDromakCard(5)->level, 10);
  EXPECT_TRUE(w.host->notEnough.empty());
  EXPECT_TRUE(log.ContainsPart("[DromakWindowView] Dromak 5 is already at its top level 10")) << log.Dump();
}

// The rows follow the template's order, leave out the hidden stats and show fractions as percentages.
TEST(DromakWindowTest, StatRowsSkipHiddenStatsAndShowFractionsAsPercentages) {
  Window w;
  w.Open(5);
  EXPECT_EQ(w.Rows(),
            (std::vector<std::string>{"HP 900", "AttackCritChance 15", "Armor 4", "EvadeChance 5"}));
  // Drawn again, the rows are replaced rather than added to.
  w.view->DrawWindow();
  EXPECT_EQ(w.Rows().size(), 4u);
}

// The hero's card shows the description of the hero's character and follows a change of character.
TEST(DromakWindowTest, TheHerosCardShowsTheHeroDescriptionAndFollowsItsChange) {
  Window w;
  w.Open(-1);
  EXPECT_EQ(w.view->_dromakDescriptionText->text(), "hero desc 2");
  w.hero->character = 4;
  w.hero->changed.Raise(4);
  EXPECT_EQ(w.view->_dromakDescriptionText->text(), "hero desc 4");
  w.view->Hide();
  w.Open(5);
  EXPECT_EQ(w.view->_dromakDescriptionText->text(), "desc 5");
}

// The merge hint shows unless a tutorial runs or the card is at the top rank; the merge button and the
// rank panel show exactly while the copies allow a merge.
TEST(DromakWindowTest, MergeHintAndButtonFollowTheTutorialAndTheCopies) {
  struct Case {
    bool tutorial;
    std::int32_t rank, count;
    bool hint, merge;
  };
  for (const Case c : {Case{false, 1, 2, true, true}, Case{true, 1, 2, false, true},
                       Case{false, 1, 1, true, false}, Case{false, 3, 9, false, false}}) {
    SCOPED_TRACE(testing::Message() << c.tutorial << " rank " << c.rank << " x" << c.count);
    Window w;
    w.tutorial->active = c.tutorial;
    w.roster->cards[1].rank = c.rank;
    w.roster->cards[1].count = c.count;
    w.Open(5);
    DromakWindowCard& card = *w.view->DromakCardView();
    EXPECT_EQ(card.MergeHintButton()->activeSelf(), c.hint);
    EXPECT_EQ(card.mergeButton->gameObject().activeSelf(), c.merge);
    EXPECT_EQ(card.UpgradeRankPanel()->activeSelf(), c.merge);
  }
}

// A merge from rank r with n copies, where rank r + 1 needs k, leaves rank r + 1 with n - k + 1 copies,
// stored, calls the window data's callback once and reports a merge; one the rules refuse is logged.
TEST(DromakWindowTest, AMergeRaisesTheRankSpendsTheCopiesAndReportsIt) {
  Window w;
  w.roster->cards[1].count = 5;
  w.Open(5);
  std::vector<Analytics::Data::DromaksDetails> reports;
  w.view->OnDromakChanged().Subscribe(
      [&](const Analytics::Data::DromaksDetails& d) { reports.push_back(d); });

  w.view->DromakCardView()->mergeButton->Click();

  const DromakCard* stored = w.roster->GetDromakCard(5);
  EXPECT_EQ(stored->rank, 2);
  EXPECT_EQ(stored->count, 4);
  EXPECT_EQ(w.rankCallbacks, 1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].MechanicName, EMechanicName::DromakMerge);
  EXPECT_EQ(reports[0].MechanicDetail, EMechanicDetail::DromakMerge);
  EXPECT_EQ(reports[0].UnitRank, 2);

  w.roster->cards[1].count = 1;
  w.view->Hide();
  w.Open(5);
  engine::LogCapture log;
  w.view->Merge();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[DromakWindowView] Dromak can't be merged: 5"))
      << log.Dump();
  EXPECT_EQ(w.roster->GetDromakCard(5)->rank, 2);
  EXPECT_EQ(w.rankCallbacks, 1);
}

// Seeds received while the window is hidden leave it as it was drawn; shown, the prices follow them.
TEST(DromakWindowTest, SeedsReceivedWhileHiddenRedrawNothing) {
  Window w;
  w.Seeds(10);
  w.Open(5);
  w.view->Hide();
  w.Seeds(100);
  w.host->rewards.Raise(EItemType::Seeds);
  EXPECT_TRUE(w.NotEnoughPanel());
  w.host->rewards.Raise(EItemType::RUB);
  EXPECT_TRUE(w.NotEnoughPanel());
  EXPECT_GE(w.host->gangRefreshes, 1);
}

// Opened again while shown, the window shows the new card at once, in place, without sliding in again.
TEST(DromakWindowTest, OpenOnAShownWindowDrawsTheNewCardInPlace) {
  Window w;
  w.Open(-1);
  w.h.RunFor(1);
  ASSERT_FALSE(w.view->IsSliding());
  w.Open(5);
  EXPECT_FALSE(w.view->IsSliding());
  ASSERT_NE(w.view->ShownCard(), nullptr);
  EXPECT_EQ(w.view->ShownCard()->ID, 5);
  EXPECT_EQ(w.view->_dromakDescriptionText->text(), "desc 5");
  EXPECT_EQ(w.Price(), MFormat::CurrencyContainer(CurrencyContainer::Seeds(40), true, false, false));
}

// A window slides in from the tapped card to where it stands, in moveToCenterTime of unscaled time.
TEST(DromakWindowTest, TheWindowSlidesInFromTheTappedCard) {
  Window w;
  const engine::Vector3 end = w.view->windowRectT->position();
  DromakWindowData data;
  data.dromakID = 5;
  data.startPosition = {end.x - 300, end.y - 200};
  w.view->Open(data);
  EXPECT_TRUE(w.view->IsSliding());
  EXPECT_NEAR(w.view->windowRectT->position().x, end.x - 300, 1);
  w.h.RunFor(0.5);
  EXPECT_FALSE(w.view->IsSliding());
  EXPECT_NEAR(w.view->windowRectT->position().x, end.x, 0.01);
  EXPECT_NEAR(w.view->windowRectT->position().y, end.y, 0.01);
}

// A card the roster does not hold is named in one error line and nothing of it is drawn.
TEST(DromakWindowTest, ACardNotOwnedIsLoggedAndNotDrawn) {
  Window w;
  engine::LogCapture log;
  w.Open(7);
  EXPECT_TRUE(
      log.Contains(engine::LogType::Error, "[DromakWindowView] Дромак 7 не открыт, окно показывать нечем"))
      << log.Dump();
  EXPECT_EQ(w.view->ShownCard(), nullptr);
  EXPECT_TRUE(w.Rows().empty());
  EXPECT_TRUE(w.tooltips->bound.empty());
}

// The tutorial's handles: the class icon, the merge button and its toolkit button; no skills tab here.
TEST(DromakWindowTest, TheTutorialHandlesPointAtTheCardBlock) {
  Window w;
  w.Open(5);
  EXPECT_TRUE(w.view->ClassIconRect());
  EXPECT_EQ(w.view->RankButtonRect().get(),
            w.view->DromakCardView()->mergeButton->gameObject().rectTransform());
  EXPECT_EQ(w.view->RankButton().get(), w.view->DromakCardView()->mergeButton->Button.get());
  EXPECT_FALSE(w.view->SkillsTabRect());
  EXPECT_EQ(w.view->UpgradeButton().get(), &w.Upgrade());
  EXPECT_EQ(w.tooltips->bound, (std::vector<std::int32_t>{5}));
}

}  // namespace dromak_window_tests
