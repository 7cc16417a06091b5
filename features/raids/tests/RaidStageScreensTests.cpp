#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/DromakCardDrawerData.h"
#include "characters/DromakCardSlot.h"
#include "characters/FightDromakCardDrawer.h"
#include "characters/IDromakShardsActiveMarker.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/raids/BeforeFightScreenControllers.h"
#include "features/raids/RaidEventsDataProvider.h"
#include "features/raids/StageScreenControllers.h"
#include "features/raids/tests/RaidStageScreensTestSupport.h"
#include "features/raids/ui/DromakDeckView.h"
#include "characters/cards/FightDromakCardDrawerWithHealth.h"
#include "features/raids/ui/RaidBeforeFightScreen.h"
#include "features/raids/ui/RaidDromakWindowView.h"
#include "features/raids/ui/RaidStageScreens.h"
#include "fight/MobData.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"

namespace raid_stage_screens_tests {

using namespace raid_test_support;

// Turns the testers' switch on for the test's length.
struct TesterBuild {
  explicit TesterBuild(bool tester) {
    config.IAmTester = tester;
    previous = GameConfigSO::inUse;
    GameConfigSO::inUse = std::make_shared<GameConfigSO>(config);
  }
  ~TesterBuild() { GameConfigSO::inUse = previous; }
  GameConfigSO config;
  std::shared_ptr<GameConfigSO> previous;
};

// Enemy gangs given by the test.
struct FixedGang final : IEnemyDeckController {
  std::optional<MobData> CreateMobDataForCurrentStage() override { return gang; }
  std::optional<MobData> GetMobDataForCurrentStage() const override { return gang; }
  std::optional<MobData> gang;
};

struct ShardsOn final : IDromakShardsActiveMarker {};

MobData GangOf(int cards) {
  MobData gang;
  for (int i = 0; i < cards; ++i) {
    DromakCard card;
    card.ID = 500 + i;
    card.level = i + 1;
    card.isEnemy = true;
    gang.mobsters.push_back(card);
  }
  return gang;
}

int ActiveSlots(const RaidEnemyInfoScreen& screen) {
  int shown = 0;
  for (const auto& slot : screen.cardSlots)
    if (slot && slot->gameObject().activeSelf()) ++shown;
  return shown;
}

class BeforeFightTest : public ::testing::Test, protected StageScreens {
 protected:
  BeforeFightTest() {
    run.storage->SetCurrentStage(3);
    run.levelsData->InitializeConfig();
    run.deck->CreateDeck();
    run.taps->Activate();
  }
  std::shared_ptr<BeforeFightScreenController> controller = std::make_shared<BeforeFightScreenController>(
      screens, run.raid, run.taps, run.deck);
  RaidBeforeFightScreen& View() {
    return *screens->GetScreen<RaidBeforeFightScreen>(ERaidScreenType::BeforeFightScreen);
  }
};

// The fight buttons follow the squad from the end of the frame of Show: off with no unit, on with one, off
// again when the last leaves; every stage label reads the stage of the raid's total.
TEST_F(BeforeFightTest, FightButtonsFollowTheSquadFromTheEndOfTheShowFrameAndTheLabelsShowTheStage) {
  run.tables->With(ERemoteConfigs::RaidLevels, StagesOf(10));
  run.levelsData->InitializeConfig();
  controller->Show();
  RaidBeforeFightScreen& view = View();
  EXPECT_TRUE(view.rootIsActive());
  for (const auto& label : view.stageTexts) EXPECT_EQ(label->text(), "3 / 10");
  // The state restores a squad later in the frame of Show: the buttons take it at the frame's end.
  run.taps->OnCardClicked(2);
  view.SetFightButtonInteractable(false);
  h.RunFrames(1);
  EXPECT_TRUE(view.startFightButton->interactable);
  EXPECT_TRUE(view.continueButton->interactable());
  run.taps->OnCardClicked(2);
  EXPECT_FALSE(view.startFightButton->interactable) << "the last unit left";
  EXPECT_FALSE(view.continueButton->interactable());
  run.taps->OnCardClicked(4);
  EXPECT_TRUE(view.startFightButton->interactable);
}

// Each press raises its event (continue and start fight the same one); the forced results only for testers;
// after Hide, or once the screen closed by itself, no press raises anything, the action slots included.
TEST_F(BeforeFightTest, PressesRaiseTheirEventsUntilTheScreenIsHiddenOrClosesItself) {
  std::vector<std::string> raised;
  controller->OnPlayerExit().Subscribe([&] { raised.push_back("exit"); });
  controller->OnPlayerFightEnter().Subscribe([&] { raised.push_back("fight"); });
  controller->OnPlayerEdit().Subscribe([&] { raised.push_back("edit"); });
  controller->OnVictorySet().Subscribe([&] { raised.push_back("victory"); });
  controller->OnDefeatSet().Subscribe([&] { raised.push_back("defeat"); });
  const auto pressAll = [this] {
    // Past the observed buttons' repeat guard.
    h.AdvanceRealTime(1);
    h.RunFrames(1);
    RaidBeforeFightScreen& view = View();
    view.quickExitButton->onClick.Invoke();
    view.startFightButton->OnClickEvent.Invoke();
    view.continueButton->onClick.Invoke();
    view.editButton->onClick.Invoke();
    view.victoryButton->OnClickEvent.Invoke();
    view.defeatButton->OnClickEvent.Invoke();
    view.healForAdButton->Click();
    view.showPerksButton->Click();
  };
  {
    TesterBuild tester(true);
    controller->Show();
    View().OnHealForAdClicked = [&] { raised.push_back("heal"); };
    View().OnShowPerksClicked = [&] { raised.push_back("perks"); };
    pressAll();
    EXPECT_EQ(raised, (std::vector<std::string>{"exit", "fight", "fight", "edit", "victory", "defeat", "heal", "perks"}));
    raised.clear();
    controller->Hide();
    pressAll();
    EXPECT_TRUE(raised.empty()) << raised.front();
  }
  {
    TesterBuild player(false);
    controller->Show();
    View().OnHealForAdClicked = [&] { raised.push_back("heal"); };
    pressAll();
    EXPECT_EQ(raised, (std::vector<std::string>{"exit", "fight", "fight", "edit", "heal"}))
        << "no forced results for players";
    raised.clear();
    // Escape closes the screen without Hide.
    View().Show(false);
    pressAll();
    EXPECT_TRUE(raised.empty());
  }
}

// The layouts switch their element lists.
TEST_F(BeforeFightTest, EditAndQuickLayoutsSwitchTheirElements) {
  controller->Show();
  controller->SetQuickMode();
  EXPECT_TRUE(View().continueButton->gameObject().activeSelf());
  EXPECT_FALSE(View().startFightButton->gameObject().activeSelf());
  controller->SetEditMode();
  EXPECT_FALSE(View().continueButton->gameObject().activeSelf());
  EXPECT_TRUE(View().startFightButton->gameObject().activeSelf());
}

// A card strip that counts the heal animations it plays.
class RecordingDeck final : public DromakDeckView {
 public:
  void PlayHealAnimation(std::int32_t id) override {
    ++played[id];
    DromakDeckView::PlayHealAnimation(id);
  }
  std::map<std::int32_t, int> played;
};

class CardsTest : public BeforeFightTest {
 protected:
  CardsTest() {
    // Open, so the drawn cards wake and take their taps; drawn with the shipped deck's container and card
    // template.
    screens->ShowScreen(ERaidScreenType::BeforeFightScreen);
    DromakDeckView& shipped = *View().dromakDeckView();
    auto& strip = engine::GameObject::CreateUI("RecordingDeck", &View().transform());
    recording = &strip.AddComponent<RecordingDeck>();
    recording->container = shipped.container;
    recording->drawerPrefab = shipped.drawerPrefab;
    recording->drawerPrefabShards = shipped.drawerPrefabShards;
    View()._dromakDeckView = recording;
  }
  // The drawn card of a unit; none when it has none.
  FightDromakCardDrawerWithHealth* CardOf(std::int32_t id) const {
    for (const auto& drawer : recording->Drawers())
      if (drawer && drawer->Card().ID == id) return drawer.get();
    return nullptr;
  }
  std::shared_ptr<DromakCardsViewController> MakeCards(std::shared_ptr<IDromakShardsActiveMarker> marker = nullptr) {
    return std::make_shared<DromakCardsViewController>(
        screens, run.deck, run.storage, run.health, run.driver,
        engine::di::Lazy<IDromakInteractionController>(
            [this] { return std::static_pointer_cast<IDromakInteractionController>(run.taps); }),
        std::move(marker));
  }
  int Punches(std::int32_t id) { return recording->played[id]; }
  RecordingDeck* recording = nullptr;
};

// The three queries the strip draws with, for a standing unit, a fallen one and one without a raid record.
TEST_F(CardsTest, TheStripsQueriesReadTheRaidRecordTheSquadAndTheHealth) {
  auto cards = MakeCards();
  run.SetHealth(1, 0.6f);
  run.SetHealth(2, 0.0f);
  run.deck->SelectDromak(1);
  struct Case {
    std::int32_t id;
    bool alive, selected;
    float health;
  };
  for (const Case& c : {Case{1, true, true, 0.6f}, Case{2, false, false, 0.0f}, Case{99, false, false, 0.0f}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(cards->IsDromakAlive(c.id), c.alive);
    EXPECT_EQ(cards->IsDromakSelected(c.id), c.selected);
    EXPECT_FLOAT_EQ(cards->GetDromakHealth(c.id), c.health);
  }
}

// Activate draws a card per unit; a loss redraws and plays the animation; a revive redraws without the dead
// overlay and plays it twice (the change and the revive); selection marks follow; taps pass on; after
// Deactivate nothing is redrawn.
TEST_F(CardsTest, CardsFollowHealthRevivesAndSelectionWhileActive) {
  auto cards = MakeCards();
  run.SetHealth(3, 0.8f);
  run.SetHealth(5, 0.0f);
  cards->Activate();
  std::vector<std::int32_t> taps, revives;
  cards->OnCardClicked().Subscribe([&](std::int32_t id) { taps.push_back(id); });
  cards->OnReviveButtonClicked().Subscribe([&](std::int32_t id) { revives.push_back(id); });
  ASSERT_TRUE(CardOf(7));
  EXPECT_TRUE(CardOf(5)->_deadGroup->activeSelf());

  run.health->SetDromakHealth(3, 0.5f);
  EXPECT_FLOAT_EQ(CardOf(3)->_healthBar->value(), 0.5f);
  EXPECT_EQ(Punches(3), 1) << "a loss plays the heal animation too";

  run.health->ReviveDromak(5);
  EXPECT_FALSE(CardOf(5)->_deadGroup->activeSelf());
  EXPECT_FLOAT_EQ(CardOf(5)->_healthBar->value(), 1.0f);
  EXPECT_EQ(Punches(5), 2);

  run.taps->OnCardClicked(4);
  EXPECT_TRUE(CardOf(4)->IsSelected());
  run.taps->OnCardClicked(4);
  EXPECT_FALSE(CardOf(4)->IsSelected());

  CardOf(6)->mainButton->OnClickEvent.Invoke();
  CardOf(5)->_reviveButton->OnClickEvent.Invoke();
  EXPECT_EQ(taps, std::vector<std::int32_t>{6});
  EXPECT_EQ(revives, std::vector<std::int32_t>{5});

  cards->Deactivate();
  run.health->SetDromakHealth(3, 0.2f);
  EXPECT_FLOAT_EQ(CardOf(3)->_healthBar->value(), 0.5f);
  CardOf(6)->mainButton->OnClickEvent.Invoke();
  EXPECT_EQ(taps.size(), 1u);
}

// A tester's info tap opens one detail window per tap on top of the raid UI, each destroyed when it closes;
// with the shard marker the shard window. Each window gets the unit's fighter as the fight set-up placed it,
// and none while no fighter stands for the unit (not placed, or no fight manager).
TEST_F(CardsTest, EachInfoTapOpensItsOwnWindowThatGoesWhenItCloses) {
  TesterBuild tester(true);
  const RaidFighterStats placed{1200, 80, 0.9f, 0.1f, 1.5f, 0.05f};
  const struct {
    bool shards;
    bool fighterPlaced;
    bool managerPresent;
  } cases[] = {{false, true, true}, {true, true, true}, {false, false, true}, {true, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "shards " << c.shards << ", placed " << c.fighterPlaced << ", manager "
                                    << c.managerPresent);
    run.surface->allyStats.clear();
    if (c.fighterPlaced) run.surface->allyStats[2] = placed;
    run.surface->present = c.managerPresent;
    const bool expectFighter = c.fighterPlaced && c.managerPresent;
    auto cards = MakeCards(c.shards ? std::make_shared<ShardsOn>() : nullptr);
    cards->Activate();
    run.taps->OnCardClicked(2);
    ASSERT_TRUE(CardOf(2)->_infoButton->gameObject().activeSelf()) << "selected, for a tester";
    CardOf(2)->_infoButton->OnClickEvent.Invoke();
    CardOf(2)->_infoButton->OnClickEvent.Invoke();
    engine::Transform& root = *screens->RaidUiRoot();
    std::vector<UIScreen*> windows;
    for (int i = 0; i < root.childCount(); ++i) {
      engine::GameObject& child = root.GetChild(i).gameObject();
      const RaidStatsSection* section = nullptr;
      if (auto* plain = child.GetComponent<RaidDromakWindowView>()) {
        EXPECT_FALSE(c.shards);
        EXPECT_EQ(plain->data.dromakID, 2);
        windows.push_back(plain);
        section = &plain->RaidStats();
      } else if (auto* shard = child.GetComponent<RaidDromakWindowView_Shards>()) {
        EXPECT_TRUE(c.shards);
        EXPECT_EQ(shard->data.dromakID, 2);
        windows.push_back(shard);
        section = &shard->RaidStats();
      }
      if (!section) continue;
      ASSERT_EQ(section->fighter.has_value(), expectFighter);
      if (expectFighter) {
        EXPECT_FLOAT_EQ(section->fighter->maxHealth, placed.maxHealth);
        EXPECT_FLOAT_EQ(section->fighter->damage, placed.damage);
        EXPECT_FLOAT_EQ(section->fighter->attackCooldown, placed.attackCooldown);
        EXPECT_FLOAT_EQ(section->fighter->attackCritChance, placed.attackCritChance);
        EXPECT_FLOAT_EQ(section->fighter->attackCritFactor, placed.attackCritFactor);
        EXPECT_FLOAT_EQ(section->fighter->evadeChance, placed.evadeChance);
      }
    }
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(&root.GetChild(root.childCount() - 1).gameObject(), &windows[1]->gameObject()) << "the last one is on top";
    engine::Ref<UIScreen> first = windows[0], second = windows[1];
    first->Show(false);
    h.RunFrames(1);
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    second->Show(false);
    h.RunFrames(1);
    EXPECT_FALSE(second);
    cards->Deactivate();
    run.taps->OnCardClicked(2);
  }
  run.surface->present = true;
}

// A missing view or card strip is logged, and nothing is drawn or raised.
TEST_F(CardsTest, MissingViewsAreLoggedAndLeaveEverythingAlone) {
  engine::LogCapture log;
  auto cards = MakeCards();
  View()._dromakDeckView = nullptr;
  cards->Activate();
  EXPECT_TRUE(log.Contains("[DromakCardsViewController] DromakDeckView is null!"));
  run.health->SetDromakHealth(1, 0.3f);
  screens->ResetScreens();
  auto empty = LoadedScreens(h, Without(ERaidScreenType::BeforeFightScreen));
  auto bare = std::make_shared<BeforeFightScreenController>(empty, run.raid, run.taps, run.deck);
  bare->Show();
  EXPECT_TRUE(log.Contains("[BeforeFightScreenController] screen is null!"));
  bare->Hide();
}

class SmallScreensTest : public ::testing::Test, protected StageScreens {
 protected:
  std::shared_ptr<FixedGang> gang = std::make_shared<FixedGang>();
  std::shared_ptr<EnemyInfoScreenController> enemyInfo =
      std::make_shared<EnemyInfoScreenController>(screens, run.raid, rewards, gang);
  RaidEnemyInfoScreen& EnemyView() { return *screens->GetScreen<RaidEnemyInfoScreen>(ERaidScreenType::EnemyInfoScreen); }
};

// The stage's gang fills the slots (five of six) and the rewards fill the grid before the screen opens; a gang
// without cards, or none, opens nothing.
TEST_F(SmallScreensTest, EnemyInfoFillsCardsAndRewardsBeforeItOpens) {
  for (const std::optional<MobData>& nothing : {std::optional<MobData>(), std::optional<MobData>(GangOf(0))}) {
    gang->gang = nothing;
    enemyInfo->ShowCurrentEnemies().Forget();
    EXPECT_FALSE(EnemyView().rootIsActive());
  }
  EXPECT_TRUE(rewards->stages.empty());

  gang->gang = GangOf(6);
  run.storage->SetCurrentStage(2);
  engine::TaskCompletionSource<std::shared_ptr<const ItemCommonVisualList>> loading;
  struct Deferred final : IRaidRewardProvider {
    explicit Deferred(engine::TaskCompletionSource<std::shared_ptr<const ItemCommonVisualList>> s) : source(s) {}
    engine::Task<std::shared_ptr<const ItemCommonVisualList>> GetFullRaidRewardsAsync(std::int32_t) override { return source.Task(); }
    engine::Task<std::shared_ptr<const ItemCommonVisualList>> GetFullRaidRewardsAsync() override { return source.Task(); }
    engine::Task<std::shared_ptr<const ItemCommonVisualList>> GetStageRewardsAsync(std::int32_t, std::int32_t) override { return source.Task(); }
    engine::Task<std::shared_ptr<const ItemCommonVisualList>> GetStageRewardsAsync(std::int32_t s) override {
      asked = s;
      return source.Task();
    }
    std::vector<std::shared_ptr<const RewardContainer>> GetStageRewardContainers(std::int32_t) override { return {}; }
    engine::TaskCompletionSource<std::shared_ptr<const ItemCommonVisualList>> source;
    std::int32_t asked = 0;
  };
  auto deferred = std::make_shared<Deferred>(loading);
  auto controller = std::make_shared<EnemyInfoScreenController>(screens, run.raid, deferred, gang);
  auto shown = controller->ShowCurrentEnemies();
  EXPECT_EQ(ActiveSlots(EnemyView()), 5) << "six cards on five slots";
  EXPECT_FALSE(EnemyView().rootIsActive()) << "not before the rewards";
  EXPECT_EQ(deferred->asked, 2);
  auto items = std::make_shared<ItemCommonVisualDataList>();
  for (int i = 0; i < 2; ++i) items->push_back(std::make_shared<const ItemCommonVisualData>("Coins", "10", nullptr, EItemType::RUB));
  loading.TrySetResult(std::make_shared<const ItemCommonVisualList>(items));
  h.RunFrames(1);
  EXPECT_TRUE(shown.IsCompleted());
  EXPECT_TRUE(EnemyView().rootIsActive());
  EXPECT_EQ(EnemyView().rewardsGrid.As<RaidItemsGridView>()->ShownCount(), 2);
  auto* drawer = dynamic_cast<FightDromakCardDrawer*>(EnemyView().cardSlots[0]->Drawer());
  ASSERT_TRUE(drawer);
  EXPECT_EQ(drawer->levelText->text(), "1");
}

// Slots show as many entries as there are, up to the slots; a slot whose drawer is no fight card keeps its
// content with an error; no enemy view is logged and opens nothing.
TEST_F(SmallScreensTest, EnemySlotsShowTheirEntriesAndABadDrawerKeepsItsContent) {
  RaidEnemyInfoScreen& view = EnemyView();
  for (const int entries : {0, 2, 5, 6}) {
    std::vector<DromakCardDrawerData> data(static_cast<std::size_t>(entries));
    view.SetData(data);
    EXPECT_EQ(ActiveSlots(view), std::min(entries, 5)) << entries;
  }
  engine::LogCapture log;
  auto& wrong = engine::GameObject::CreateUI("WrongSlot", &view.transform()).AddComponent<DromakCardSlot>();
  wrong._prefab = engine::Template("PlainCard", [](engine::GameObject& root) { root.AddComponent<DromakCardDrawer>(); }, true);
  wrong._shardsPrefab = wrong._prefab;
  view.cardSlots = {&wrong};
  view.SetData(std::vector<DromakCardDrawerData>(1));
  EXPECT_TRUE(log.Contains("[RaidEnemyInfoScreen] Карточка в слоте WrongSlot не FightDromakCardDrawer"));

  auto none = LoadedScreens(h, Without(ERaidScreenType::EnemyInfoScreen));
  gang->gang = GangOf(2);
  std::make_shared<EnemyInfoScreenController>(none, run.raid, rewards, gang)->ShowCurrentEnemies().Forget();
  EXPECT_TRUE(log.Contains("[EnemyInfoScreenController] No screen found for RaidEnemyInfoScreen"));
  EXPECT_TRUE(rewards->stages.empty());
}

// The fight overlay switches its lists on opening and closing; a missing one is logged.
TEST_F(SmallScreensTest, FightScreenSwitchesItsElementsBothWays) {
  FightScreenController controller(screens);
  controller.Show();
  auto view = screens->GetScreen<RaidFightScreen>(ERaidScreenType::FightScreen);
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->rootIsActive());
  auto& hidden = engine::GameObject::CreateUI("Hidden", &view->transform());
  view->elementsToHide.push_back(&hidden);
  view->elementsToShow.front()->SetActive(false);
  controller.Hide();
  EXPECT_FALSE(view->rootIsActive());
  EXPECT_TRUE(view->elementsToShow.front()->activeSelf());
  EXPECT_FALSE(hidden.activeSelf());
}

class HealTest : public SmallScreensTest {
 protected:
  HealTest() {
    run.tables->With(ERemoteConfigs::RaidMain, R"([{"Name":"AdvHealPercent","Value":"0.25"}])");
    run.main->InitializeConfig();
    run.deck->CreateDeck();
    run.SetHealth(1, 0.5f);
    run.SetHealth(2, 0.9f);
    run.SetHealth(3, 0.0f);
    controller->OnAdsHealReceived().Subscribe([this] { ++received; });
  }
  std::shared_ptr<HealForAdScreenController> controller =
      std::make_shared<HealForAdScreenController>(screens, run.health, ads, premium);
  RaidHealForAdScreen& View() { return *screens->GetScreen<RaidHealForAdScreen>(ERaidScreenType::HealForAdScreen); }
  // Taps apart by more than the button's debounce.
  void Tap() {
    h.RunFor(0.3);
    View().adButton->Click();
  }
  int received = 0;
  int succeeded = 0;
};

// An earned ad heals the standing units by AdvHealPercent up to full, leaves the fallen, raises the event,
// calls back and closes; a failed ad keeps the screen for another try; taps while an ad runs start none.
TEST_F(HealTest, AnEarnedAdHealsTheStandingUnitsAndAFailedOneKeepsTheOffer) {
  controller->Show([this] { ++succeeded; });
  ASSERT_TRUE(View().rootIsActive());
  Tap();
  Tap();
  ASSERT_EQ(ads->shows.size(), 1u) << "one ad at a time";
  EXPECT_EQ(ads->shows[0], (std::pair<std::string, bool>{"RaidAdsHeal", false}));
  ASSERT_TRUE(ads->Finish(false));
  h.RunFrames(1);
  EXPECT_TRUE(View().rootIsActive());
  EXPECT_EQ(received, 0);
  EXPECT_FLOAT_EQ(run.health->GetDromakHealth(1), 0.5f);

  Tap();
  ASSERT_EQ(ads->shows.size(), 2u) << "another try";
  ASSERT_TRUE(ads->Finish(true));
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(run.health->GetDromakHealth(1), 0.75f);
  EXPECT_FLOAT_EQ(run.health->GetDromakHealth(2), 1.0f);
  EXPECT_FLOAT_EQ(run.health->GetDromakHealth(3), 0.0f);
  EXPECT_EQ(received, 1);
  EXPECT_EQ(succeeded, 1);
  EXPECT_FALSE(View().rootIsActive());
  Tap();
  EXPECT_EQ(ads->shows.size(), 2u) << "closed: unsubscribed";
}

// With premium the tap heals at once without an ad.
TEST_F(HealTest, PremiumHealsWithoutAnAd) {
  premium->active = true;
  controller->Show({});
  Tap();
  ASSERT_EQ(ads->shows.size(), 1u);
  EXPECT_TRUE(ads->shows[0].second) << "asked to skip";
  EXPECT_FLOAT_EQ(run.health->GetDromakHealth(1), 0.75f);
  EXPECT_EQ(received, 1);
  EXPECT_FALSE(View().rootIsActive());
}

// Without the view the error is logged and nothing is attached.
TEST_F(HealTest, AMissingViewIsLogged) {
  engine::LogCapture log;
  auto none = LoadedScreens(h, Without(ERaidScreenType::HealForAdScreen));
  std::make_shared<HealForAdScreenController>(none, run.health, ads, premium)->Show({});
  EXPECT_TRUE(log.Contains("[HealForAdScreenController] Screen is null!"));
}

class CompleteTest : public SmallScreensTest {
 protected:
  std::shared_ptr<RaidEventsDataProvider> events = std::make_shared<RaidEventsDataProvider>(run.tables);
  std::shared_ptr<CompleteRaidScreenController> controller =
      std::make_shared<CompleteRaidScreenController>(screens, run.raid, events, terms);
  RaidCompleteScreen& View() { return *screens->GetScreen<RaidCompleteScreen>(ERaidScreenType::CompleteRaidScreen); }
};

// The header is the event's title and the progress the formatted key; without an event row the header stays
// as authored and the progress is still written. The wait ends by the close button and also when the screen
// is closed another way.
TEST_F(CompleteTest, TheCompletionScreenShowsTheRaidAndItsWaitEndsHoweverItCloses) {
  run.tables->With(ERemoteConfigs::RaidEvents, R"([{"RaidID":"r","RaidTitle":"Raids/raid.docks.title"}])");
  events->InitializeConfig();
  run.storage->SetDifficulty(2);
  run.storage->SetCurrentStage(3);
  auto waiting = controller->ShowAndWaitClose();
  EXPECT_EQ(View().headerText->text(), "The Docks");
  EXPECT_EQ(View().progressText->text(), "Difficulty 2: stage 3 of 3");
  EXPECT_FALSE(waiting.IsCompleted());
  View().closeButton->onClick.Invoke();
  EXPECT_TRUE(waiting.IsCompleted());
  EXPECT_FALSE(View().rootIsActive());

  run.storage->SetRaidId(std::string("unknown"));
  auto again = controller->ShowAndWaitClose();
  // The authored header is its term, shown as its key here, where no terms are loaded.
  EXPECT_EQ(View().headerText->text(), "Raids/raid.complete.title");
  EXPECT_EQ(View().progressText->text(), "Difficulty 2: stage 3 of 0");
  View().Show(false);
  EXPECT_TRUE(again.IsCompleted()) << "closed without its button";
}

// SetProgress with the default key; without a view the wait ends at once after the error.
TEST_F(CompleteTest, ProgressUsesTheDefaultKeyAndAMissingViewEndsTheWaitAtOnce) {
  View().SetProgress(2, 10, 10);
  EXPECT_EQ(View().progressText->text(), "Difficulty 2: stage 10 of 10");
  engine::LogCapture log;
  auto none = LoadedScreens(h, Without(ERaidScreenType::CompleteRaidScreen));
  auto waiting = std::make_shared<CompleteRaidScreenController>(none, run.raid, events, terms)->ShowAndWaitClose();
  EXPECT_TRUE(waiting.IsCompleted());
  EXPECT_TRUE(log.Contains("[CompleteRaidScreenController] Screen not found!"));
}

// The revive view: a missing card slot is an error, the price a plain number.
TEST_F(SmallScreensTest, ReviveViewDrawsWithItsSlotAndWritesThePrice) {
  screens->ShowScreen(ERaidScreenType::ReviveScreen);
  auto view = screens->GetScreen<RaidReviveScreen>(ERaidScreenType::ReviveScreen);
  ASSERT_TRUE(view);
  view->SetPrice(0);
  EXPECT_EQ(view->priceText->text(), "0");
  int purchases = 0;
  view->OnPurchaseClicked.Subscribe([&] { ++purchases; });
  view->purchaseButton->Click();
  EXPECT_EQ(purchases, 1);
  engine::LogCapture log;
  view->cardSlot = nullptr;
  view->DrawDromakCard(DromakCardDrawerData{});
  EXPECT_TRUE(log.Contains("[RaidReviveScreen] DromakCardDrawer is not assigned!"));
}

}  // namespace raid_stage_screens_tests
