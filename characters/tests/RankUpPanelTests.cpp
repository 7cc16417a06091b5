/*
 * Exercises the rank-up panel, its result popup and the rank-wall analytics over an in-memory
 * shard balance. Steps holds that balance and the rank; the stat calculator and the wall recorder
 * read the same instance, so one upgrade moves costs, stats and the wall decision together. In the
 * panel tests the view raises a click, the controller tries the step, and Steps raises change
 * events that lead to a redraw or a rank result. The popup is tested alone by advancing the
 * harness clock, and the last test runs the shipped event controller against a recording
 * dispatcher.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/IDromakCardPortraitProvider.h"
#include "characters/IDromakPowerCalculator.h"
#include "characters/shards/DromakRankUpResultView.h"
#include "characters/shards/DromakRankUpUIController.h"
#include "characters/shards/DromakRankUpView.h"
#include "characters/shards/ShardsEventController.h"
#include "characters/shards/StarContainerView.h"
#include "characters/shards/StatItemView.h"
#include "engine/LogCapture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "platform/IShardsEventController.h"
#include "tests/support/Harness.h"
#include "tests/support/RecordingAnalyticsDispatcher.h"
#include "tests/support/ShardsControllerStub.h"
#include "ui/IStatIconProvider.h"
#include "ui/IStatsLocalizationProvider.h"
#include "ui/MButton.h"
#include "ui/StatContainers.h"

namespace rank_up_panel_tests {

// One character's shards: a step costs `cost`, four segments make a rank, `maxRank` ends the table.
class Steps final : public testing_support::ShardsControllerStub {
 public:
  // Own shards are used first, universal ones fill the gap, and the last value is what is still
  // missing. With 25 own and a cost of 40, 30 universal give {40, 25, 15, 0}, while 10 universal
  // give {40, 25, 10, 5}. At the top the payment is empty, so nothing counts as missing.
  ShardsPayment GetUpgradePayment(std::int32_t) const override {
    if (AtTop()) return {};
    const std::int32_t own = std::min(this->own, cost);
    const std::int32_t fromUniversal = std::min(universal, cost - own);
    return {cost, own, fromUniversal, cost - own - fromUniversal};
  }
  DromakRankProgress GetRankProgress(std::int32_t) const override {
    DromakRankProgress p;
    p.IsUnlocked = true;
    p.Rank = rank;
    p.RankSegment = segment;
    p.MaxRank = maxRank;
    p.DromakShards = own;
    p.UniversalShards = universal;
    p.StepCost = AtTop() ? 0 : cost;
    p.IsMaxRank = AtTop();
    // Universal shards count here but not in TryUpgradeRank: with 25 own and 30 universal this is
    // true, yet the step itself is refused until the own shards reach the cost.
    p.CanUpgrade = !AtTop() && own + universal >= cost;
    return p;
  }
  // Segments run from 0 to 4, so a rank takes five steps: four add a segment, and the fifth raises
  // the rank and sets the segment back to 0. The balance event goes out before the segment or rank
  // moves, so its listeners see the new balance with the old progress. A refused step changes
  // nothing and raises nothing.
  bool TryUpgradeRank(std::int32_t id) override {
    if (AtTop() || own < cost) return false;
    own -= cost;
    dromakShardsChanged.Raise(id);
    if (segment < 4) {
      ++segment;
      rankSegmentUpgraded.Raise(id);
    } else {
      ++rank;
      segment = 0;
      rankUpgraded.Raise(id);
    }
    return true;
  }
  // A maxRank of 0 stands for a missing table and is treated like the top, so no step can be paid
  // for.
  bool AtTop() const { return maxRank == 0 || rank >= maxRank; }

  // Tests write these fields directly, which raises no event; listeners hear of a change only
  // through TryUpgradeRank.
  std::int32_t own = 0, universal = 0, cost = 40, rank = 1, segment = 0, maxRank = 6;
};

// Health and power grow by 10 per segment step, 50 per rank; damage does not change with rank here.
class Power final : public IDromakPowerCalculator {
 public:
  explicit Power(std::shared_ptr<Steps> steps) : _steps(std::move(steps)) {}
  bool IsRankAffected(EStatType type) const override {
    return type == EStatType::HP || type == EStatType::EDPS;
  }
  std::int32_t CalculateStat(const DromakCard&, EStatType type) const override {
    // The card is ignored and the rank is read from the shared Steps, so the value follows each
    // upgrade even while the card's own rank field stays the same.
    return At(type, _steps->rank, _steps->segment);
  }
  std::int32_t CalculatePower(const DromakCard&) const override { return 0; }
  std::int32_t CalculatePower(std::int32_t, std::int32_t, std::int32_t, std::int32_t) const override {
    return 0;
  }
  // From segment 4 the next step is the following rank at segment 0. For HP at rank 1 that goes
  // from 1040 to 1050: the rank adds 50 and the lost segments take 40 away, so this step also
  // gains 10. At the top the current value comes back, which means no growth.
  std::int32_t CalculateStatAfterNextRankStep(const DromakCard&, EStatType type) const override {
    if (_steps->AtTop()) return At(type, _steps->rank, _steps->segment);
    return _steps->segment < 4 ? At(type, _steps->rank, _steps->segment + 1) : At(type, _steps->rank + 1, 0);
  }

 private:
  static std::int32_t At(EStatType type, std::int32_t rank, std::int32_t segment) {
    return (type == EStatType::HP ? 1000 : 200) + 50 * (rank - 1) + 10 * segment;
  }
  std::shared_ptr<Steps> _steps;
};

class Portraits final : public IDromakCardPortraitProvider {
 public:
  engine::Task<std::shared_ptr<engine::Sprite>> GetCardPortrait(std::int32_t) override {
    return engine::Task<std::shared_ptr<engine::Sprite>>::FromResult(portrait);
  }
  engine::Task<std::shared_ptr<const DromakSO>> GetCardSkin(std::int32_t) override {
    return engine::Task<std::shared_ptr<const DromakSO>>::FromResult(nullptr);
  }
  std::shared_ptr<engine::Sprite> portrait = engine::Sprites::Get("portrait_7");
};

class Icons final : public IStatIconProvider {
 public:
  std::shared_ptr<engine::Sprite> GetStatIcon(EStatType type) override {
    // The name keeps the enum's own spelling, so HP gives "stat_HP", whereas the text key in
    // StatNames is lower case.
    return engine::Sprites::Get("stat_" + engine::Enum::ToString(type));
  }
};

class StatNames final : public IStatsLocalizationProvider {
 public:
  std::string UpgradeMaxLocalized() override { return "MAX"; }
  std::string GetStatName(EStatType type) override { return engine::Enum::ToString(type); }
  // The panel's rows show this key, such as "Main/stat.hp", and not the plain name from
  // GetStatName, so the expected rows tell which of the two was asked.
  std::string GetStat(EStatType type) override { return "Main/stat." + engine::Enum::ToLowerString(type); }
};

// The rank wall as the shards event controller decides it: only while the step misses shards.
class WallRecords final : public IShardsEventController {
 public:
  explicit WallRecords(std::shared_ptr<Steps> steps) : _steps(std::move(steps)) {}
  void ReportLootboxCharacterDrop(std::int32_t, EMechanicDetail, const std::string&) override {}
  void ReportLootboxShardDrop(std::int32_t, std::int32_t, EMechanicDetail, const std::string&) override {}
  void ReportLootboxRandomShardDrop(ERarity, std::int32_t, EMechanicDetail, const std::string&) override {}
  void ReportRankWallHit(std::int32_t id) override {
    // The payment is worked out at the moment of the call, so balances must be set before the
    // panel is shown for the record to reflect them.
    if (_steps->GetUpgradePayment(id).Missing > 0) walls.push_back(id);
  }
  std::vector<std::int32_t> walls;

 private:
  std::shared_ptr<Steps> _steps;
};

std::shared_ptr<StatContainerBase> Curve(EStatType type, std::int32_t value) {
  auto curve = std::make_shared<StatContainer<std::int32_t>>(type);
  curve->values = {{value}};
  return curve;
}

engine::Template StatRow() {
  return engine::Template(
      "StatRow",
      [](engine::GameObject& root) {
        // The view's fields are wired by hand. The growth label is needed even for stats that do
        // not grow, because Panel::Rows looks at whether its object is active.
        auto& row = root.AddComponent<StatItemView>();
        auto text = [&root](const char* name) {
          return &engine::GameObject::CreateUI(name, &root.transform()).AddComponent<engine::ui::Text>();
        };
        row._icon =
            &engine::GameObject::CreateUI("Icon", &root.transform()).AddComponent<engine::ui::Image>();
        row._nameText = text("Name");
        row._valueText = text("Value");
        row._growthText = text("Next");
      },
      true);
}

// A star row of 5 stars with 4 segments each.
StarContainerView& Stars(engine::Transform& parent) {
  auto& row = engine::GameObject::CreateUI("Stars", &parent).AddComponent<StarContainerView>();
  // With the default maxRank of 6 there are five ranks to climb above rank 1, as many as there are
  // stars.
  for (int s = 0; s < 5; ++s) {
    auto& star = engine::GameObject::CreateUI("Star", &row.transform()).AddComponent<StarView>();
    for (int g = 0; g < 4; ++g)
      star._segments.emplace_back(&engine::GameObject::CreateUI("Seg", &star.transform()));
    row._stars.emplace_back(&star);
  }
  return row;
}

// Builds the view by hand, binds the shipped controller to it and logs the controller's callbacks
// in `calls`, so a test can compare both what was asked for and in which order.
struct Panel {
  Panel() {
    h.Boot();
    auto& root = engine::GameObject::CreateUI("RankUp");
    auto text = [&root](const char* name) {
      return &engine::GameObject::CreateUI(name, &root.transform()).AddComponent<engine::ui::Text>();
    };
    view = &root.AddComponent<DromakRankUpView>();
    view->_portrait =
        &engine::GameObject::CreateUI("Portrait", &root.transform()).AddComponent<engine::ui::Image>();
    view->_starContainer = &Stars(root.transform());
    view->_rankText = text("Rank");
    view->_shardsText = text("Shards");
    view->_universalShardsText = text("Universal");
    view->_upgradeCostText = text("Cost");
    view->_shardsSlider =
        &engine::GameObject::CreateUI("Slider", &root.transform()).AddComponent<engine::ui::Slider>();
    view->_upgradeButton =
        &engine::GameObject::CreateUI("Upgrade", &root.transform()).AddComponent<MButton_Click>();
    view->_statsContainer = &engine::GameObject::CreateUI("Stats", &root.transform()).transform();
    view->_statItemPrefab = StatRow();
    // The component was added with its fields unset, so the wiring has to wait until
    // `_upgradeButton` is assigned.
    view->WireButtons();
    // Starting inactive lets a test see that Show is what turns the panel on.
    root.SetActive(false);
    // The callbacks capture `this`, so a Panel must stay at its address: a copied or moved one
    // would still write into the first.
    controller.Bind(
        view, [this] { calls.push_back("shop"); }, [this] { calls.push_back("exchange"); },
        [this](const RankUpResultData& r, const DromakRankProgress& p) {
          result = r;
          calls.push_back("ranked " + std::to_string(p.Rank) + "." + std::to_string(p.RankSegment));
        });
    auto info = std::make_shared<DromakInfoData>(7, ERarity::Rare, std::vector<std::string>{});
    // The zero curves for HP and EDPS never reach the rows, which show the calculator's 1000 and
    // 200 instead. Armor is not affected by rank and shows the 4 given here.
    info->stats = std::make_shared<DromakStatList>(DromakStatList{
        Curve(EStatType::ExpRequired, 50), Curve(EStatType::HP, 0), Curve(EStatType::Damage, 30),
        Curve(EStatType::Armor, 4), Curve(EStatType::MoveSpeed, 3), Curve(EStatType::EDPS, 0)});
    card.ID = 7;
    card.level = 1;
    card.rank = 1;
    card.SetDromakInfo(info);
  }
  // "own/cost universal" as the panel shows them.
  std::string Balances() const {
    return view->_shardsText->text() + " " + view->_universalShardsText->text();
  }
  // "name value[>next]" per stat row.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (const auto& row : view->StatRows()) {
      std::string line = row->_nameText->text() + " " + row->_valueText->text();
      // Growth is judged by the label's active state and not by its text, so text left in a hidden
      // label does not count.
      if (row->_growthText->gameObject().activeSelf()) line += ">" + row->_growthText->text();
      rows.push_back(line);
    }
    return rows;
  }
  int ActiveStars() const {
    int n = 0;
    for (const auto& star : view->_starContainer->_stars) n += star->gameObject().activeSelf() ? 1 : 0;
    return n;
  }

  testing_support::Harness h;
  // Members are initialised in the order of declaration, so `shards` and `walls` must stay above
  // `controller`, whose initialiser uses them.
  std::shared_ptr<Steps> shards = std::make_shared<Steps>();
  std::shared_ptr<WallRecords> walls = std::make_shared<WallRecords>(shards);
  DromakRankUpUIController controller{shards,
                                      std::make_shared<Power>(shards),
                                      std::make_shared<Portraits>(),
                                      std::make_shared<Icons>(),
                                      walls,
                                      std::make_shared<StatNames>(),
                                      nullptr};
  DromakRankUpView* view = nullptr;
  DromakCard card;
  std::vector<std::string> calls;
  RankUpResultData result;
};

// The panel never spends universal shards: it asks for the exchange when they would complete the step and
// for the shop when even they do not; opening the panel short of shards sends the rank-wall record.
TEST(RankUpPanelTest, UpgradeAsksForTheExchangeOrTheShopWhenOwnShardsFallShort) {
  struct Case {
    std::int32_t universal;
    const char* call;
    bool wall;
  };
  // Own shards are 25 of 40. With 30 universal the total of 55 covers the step, so the exchange is
  // asked for and no wall is hit; with 10 the total is 35, 5 are missing, and the shop and the
  // wall record follow.
  for (const Case c : {Case{30, "exchange", false}, Case{10, "shop", true}}) {
    SCOPED_TRACE(c.universal);
    Panel panel;
    panel.shards->own = 25;
    panel.shards->universal = c.universal;
    panel.controller.Show(panel.card);
    EXPECT_TRUE(panel.view->gameObject().activeSelf());
    EXPECT_EQ(panel.Balances(), "25/40 " + std::to_string(c.universal));
    EXPECT_EQ(panel.view->_portrait->sprite()->name(), "portrait_7");
    EXPECT_EQ(panel.walls->walls, c.wall ? std::vector<std::int32_t>{7} : std::vector<std::int32_t>{});
    panel.view->OnUpgradeClicked.Raise();
    EXPECT_EQ(panel.calls, std::vector<std::string>{c.call});
    // Balance and segment are unchanged, so the click only asked for the exchange or the shop and
    // took no step.
    EXPECT_EQ(panel.shards->own, 25);
    EXPECT_EQ(panel.shards->segment, 0);
  }
}

// A segment step redraws the panel through the change events without a result; the rank step hands the
// caller health and power before and after with the new rank.
TEST(RankUpPanelTest, ASegmentStepRedrawsAndARankStepReportsHealthAndPower) {
  Panel panel;
  // Enough for exactly two steps of 40: the segment step leaves the "40/40" checked below, and the
  // rank step uses up the rest.
  panel.shards->own = 80;
  panel.controller.Show(panel.card);
  // Hidden stats (experience, move speed, damage) are left out; armor does not grow, so no growth text.
  EXPECT_EQ(panel.Rows(), (std::vector<std::string>{"Main/stat.hp 1000>1010", "Main/stat.armor 4",
                                                    "Main/stat.edps 200>210"}));
  EXPECT_EQ(panel.view->StatRows()[0]->_icon->sprite()->name(), "stat_HP");

  panel.view->OnUpgradeClicked.Raise();
  EXPECT_TRUE(panel.calls.empty());
  EXPECT_EQ(panel.Balances(), "40/40 0");
  EXPECT_EQ(panel.Rows()[0], "Main/stat.hp 1010>1020");

  // Jumping to segment 4 raises no event, so the rows still show the values of segment 1 when the
  // button is pressed. The result nevertheless starts at 1040 and 240, which shows that the values
  // before the step are read at the click and not taken from the last redraw.
  panel.shards->segment = 4;
  panel.view->OnUpgradeClicked.Raise();
  EXPECT_EQ(panel.calls, std::vector<std::string>{"ranked 2.0"});
  EXPECT_EQ(panel.result, (RankUpResultData{1040, 1050, 240, 250}));
}

// At the highest rank the button goes, the slider reads 0 of 1 and every star is full; without a table no
// star shows. Showing again listens once: one change redraws once and a hidden panel does not redraw.
TEST(RankUpPanelTest, TheTopRankAndAMissingTableAndRepeatedShows) {
  Panel panel;
  panel.shards->rank = 6;
  panel.controller.Show(panel.card);
  panel.controller.Show(panel.card);
  EXPECT_FALSE(panel.view->_upgradeButton->gameObject().activeSelf());
  // The step cost is 0 at the top and cannot serve as the slider's range, so a maximum of 1 keeps
  // the range from being empty.
  EXPECT_EQ(panel.view->_shardsSlider->maxValue(), 1);
  EXPECT_EQ(panel.view->_shardsSlider->value(), 0);
  EXPECT_EQ(panel.ActiveStars(), 5);
  for (const auto& star : panel.view->_starContainer->_stars)
    for (const auto& segment : star->_segments) EXPECT_TRUE(segment->activeSelf());
  // The second Show must replace the first subscription; a second listener would redraw the panel
  // twice for each change.
  EXPECT_EQ(panel.shards->dromakShardsChanged.SubscriberCount(), 1u);

  panel.controller.Hide();
  EXPECT_FALSE(panel.view->gameObject().activeSelf());
  EXPECT_EQ(panel.shards->dromakShardsChanged.SubscriberCount(), 0u);

  // The rank is still 6 and AtTop still holds, so MaxRank alone, 0 instead of 6, separates no
  // stars from five full ones.
  panel.shards->maxRank = 0;
  panel.controller.Show(panel.card);
  EXPECT_EQ(panel.ActiveStars(), 0);
}

// The view sits on the root while the sliding panel is a child, so the slide can be read from the
// panel's position and the closing from the root's active state.
struct Popup {
  Popup() {
    h.Boot();
    auto& root = engine::GameObject::CreateUI("Result");
    auto& panelObject = engine::GameObject::CreateUI("Panel", &root.transform());
    panel = static_cast<engine::RectTransform*>(&panelObject.transform());
    // The height of 300 is the source of the -300 in the test: when hidden, the panel rests one
    // full height below its shown position.
    panel->SetSizeDelta({400, 300});
    view = &root.AddComponent<DromakRankUpResultView>();
    view->_panel = panel;
    view->_hpText =
        &engine::GameObject::CreateUI("Hp", &panelObject.transform()).AddComponent<engine::ui::Text>();
    view->_powerText =
        &engine::GameObject::CreateUI("Power", &panelObject.transform()).AddComponent<engine::ui::Text>();
    // Counts closings over the whole life of the popup, so the expected numbers add up across
    // several shows.
    view->OnClosed.Subscribe([this] { ++closed; });
  }
  testing_support::Harness h;
  engine::RectTransform* panel = nullptr;
  DromakRankUpResultView* view = nullptr;
  int closed = 0;
};

// With the default durations the popup slides in, counts both values up, holds and closes itself at 3.0 s.
TEST(RankUpResultPopupTest, CountsUpAndClosesItselfAfterThreeSeconds) {
  Popup popup;
  RankUpResultViewData data;
  data.HpBefore = 100;
  data.HpAfter = 150;
  data.PowerBefore = 200;
  data.PowerAfter = 260;
  popup.view->Show(data);
  // No frame has run since Show, so the panel is still at its hidden position and the text holds
  // the value before the upgrade.
  EXPECT_EQ(popup.panel->anchoredPosition().y, -300);
  EXPECT_EQ(popup.view->_hpText->text(), "100");
  popup.h.RunFor(1.3);
  EXPECT_EQ(popup.panel->anchoredPosition().y, 0);
  EXPECT_EQ(popup.view->_hpText->text(), "150");
  EXPECT_EQ(popup.view->_powerText->text(), "260");
  // That makes 2.8 s in all, just short of the end; the next 0.3 s reach 3.1 s and pass it.
  popup.h.RunFor(1.5);
  EXPECT_TRUE(popup.view->gameObject().activeSelf());
  EXPECT_EQ(popup.closed, 0);
  popup.h.RunFor(0.3);
  EXPECT_FALSE(popup.view->gameObject().activeSelf());
  EXPECT_EQ(popup.closed, 1);
  EXPECT_EQ(popup.panel->anchoredPosition().y, -300);

  // Closed early, it stops at once and reports once.
  popup.view->Show(data);
  // Half a second is well inside the animation, so Hide interrupts it. The count then rises from 1
  // to 2, one for each closing.
  popup.h.RunFor(0.5);
  popup.view->Hide();
  EXPECT_EQ(popup.closed, 2);
  EXPECT_FALSE(popup.view->IsAnimating());
}

// The rank wall is reported with the step's payment only while the step misses shards, and never without a
// shards controller.
TEST(ShardsEventControllerTest, ReportsTheRankWallOnlyWhileShardsAreMissing) {
  using ShardsRef = engine::di::Optional<IShardsController>;
  using TemplatesRef = engine::di::Optional<IDromakTemplatesProvider>;
  testing_support::AnalyticsCommonDataScope scope;
  const auto dispatcher = std::make_shared<testing_support::RecordingAnalyticsDispatcher>();
  const auto ready = std::make_shared<testing_support::SwitchableGameLoadState>(true);
  auto steps = std::make_shared<Steps>();
  // The templates reference is empty throughout, and the wall record still goes out, with Common
  // as the rarity.
  const auto noTemplates = engine::di::Lazy<TemplatesRef>([] { return TemplatesRef(); });
  // The lambda copies the shared pointer, so the controller reads the very object whose balances
  // are changed below.
  ShardsEventController events(dispatcher, engine::di::Lazy<ShardsRef>([steps] { return ShardsRef(steps); }),
                               noTemplates, ready);
  steps->own = 25;
  steps->universal = 30;
  events.ReportRankWallHit(7);
  EXPECT_TRUE(dispatcher->events.empty());
  // Now 40 - 25 - 10 leaves 5 missing. The record carries the full step cost as Amount and the
  // shortfall separately as MissingShards.
  steps->universal = 10;
  events.ReportRankWallHit(7);
  EXPECT_EQ(dispatcher->events,
            std::vector<std::string>{"rank_wall_hit LevelProfile=0 MapNum=0 LapNum=0 Subscription= UnitId=7 "
                                     "UnitRarity=Common UnitRank=0 UnitRankSegment=0 Amount=40 DromakShards=25 "
                                     "UniversalShards=10 MissingShards=5 MechanicDetail=ByPlayer "
                                     "ObjectName=ReportRankWallHit"});

  ShardsEventController unbound(dispatcher, engine::di::Lazy<ShardsRef>([] { return ShardsRef(); }), noTemplates,
                                ready);
  unbound.ReportRankWallHit(7);
  // The dispatcher is shared with the first controller, so a count still at 1 means that the
  // unbound one sent nothing.
  EXPECT_EQ(dispatcher->events.size(), 1u);
}

}  // namespace rank_up_panel_tests
