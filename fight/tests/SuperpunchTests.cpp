/*
 * Checks the superpunch from the price paid to the punch landed, with the dial, button and
 * configuration rows around it. In the controller tests an activation takes the cost and slows
 * time, ExecuteSuperpunch arms an ally and restores time, and OnSuperpunchApplied counts the punch
 * and makes the cost final; until then a cancel or the armed ally's death pays it back. Those
 * tests work through shared state: one balance map behind both the economy and the energy
 * controller, one editable row, and the global time scale, which must be put back to 1. The dial
 * tests read the same kind of row through the service locator and check angles, zones and timing.
 * The rest covers reading the rows, their binary snapshot and the button's states.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/IUniversalConditionsController.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "economy/currency/IEconomyStorage.h"
#include "economy/currency/IEnergyController.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"
#include "engine/fs/File.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "fight/DamageArgs.h"
#include "fight/FighterTemplates.h"
#include "fight/presentation/superpunch/SuperpunchButtonView.h"
#include "fight/presentation/superpunch/SuperpunchView.h"
#include "fight/superpunch/SuperkickBinaryCodec.h"
#include "fight/superpunch/SuperkickDataProvider.h"
#include "fight/superpunch/SuperpunchController.h"
#include "fight/tests/FightFixture.h"
#include "tests/support/OneTableConfigs.h"
#include "tests/support/SourceTree.h"
#include "ui/components/UIArcProgress.h"

namespace superpunch_tests {

using fight_fixture::FightFixture;
using fight_fixture::Stats;

// The balances, kept in a map.
class Balances final : public IEconomyStorage {
 public:
  engine::Event<>& OnModelUpdated() override { return updated; }
  float EnergyCarrySeconds() const override { return 0; }
  void SetEnergyCarrySeconds(float) override {}
  // operator[] creates a missing entry as zero, so a currency the test never set reads as a
  // balance of 0.
  Currency GetCurrency(EItemType type) override { return {type, amounts[type]}; }
  const CurrencyContainer::Dictionary& GetCurrencyValues() override { return values.dict; }
  // The setters write to amounts alone: they neither raise updated nor fill values, so a test that
  // relies on the event or the dictionary has to drive those itself.
  void SetCurrency(Currency data) override { amounts[data.type] = data.amount; }
  void SetEnergy(std::int32_t value) override { amounts[EItemType::Energy] = value; }
  engine::Event<> updated;
  std::map<EItemType, std::int32_t> amounts;
  CurrencyContainer values;
};

// Energy changes with their context, applied to the balances.
class EnergyLog final : public IEnergyController {
 public:
  explicit EnergyLog(std::shared_ptr<Balances> balances) : balances_(std::move(balances)) {}
  engine::Event<const Analytics::Data::EnergyDetails&>& OnEnergyChanged() override { return changed_; }
  engine::Event<std::int32_t>& OnEnergyChangedEvent() override { return changedValue_; }
  std::int32_t Energy() override { return balances_->amounts[EItemType::Energy]; }
  float EnergyCarrySeconds() const override { return 0; }
  void SetEnergyCarrySeconds(float) override {}
  void SetEnergyWithoutNotify(std::int32_t value) override { balances_->amounts[EItemType::Energy] = value; }
  void SetEnergy(std::int32_t value, const Analytics::Data::EnergyDetails*) override {
    balances_->amounts[EItemType::Energy] = value;
  }
  // The one method that records a call. Spending arrives as a negative value, so a cost of 2 is
  // logged as -2 and a refund as +2. The balance is not clamped at zero, which means the
  // affordability check has to happen before this point. Null args and unset optionals are both
  // logged as empty strings.
  void AddEnergy(std::int32_t value, const CurrencyOpArgs* args) override {
    balances_->amounts[EItemType::Energy] += value;
    calls.push_back({value, args ? args->From.value_or("") : "", args ? args->Goal.value_or("") : "",
                     args ? args->ObjectName.value_or("") : ""});
  }
  // An aggregate with a defaulted comparison, so a test can compare the whole list of calls with a
  // braced literal. The field order matters to those literals: value, from, goal, objectName.
  struct Call {
    std::int32_t value;
    std::string from, goal, objectName;
    friend bool operator==(const Call&, const Call&) = default;
  };
  std::vector<Call> calls;

 private:
  // The same object that is bound as IEconomyStorage, so a change made through either interface is
  // seen through the other.
  std::shared_ptr<Balances> balances_;
  engine::Event<const Analytics::Data::EnergyDetails&> changed_;
  engine::Event<std::int32_t> changedValue_;
};

// Answers every level with the same row. The row is copied out on each call, so an edit to it
// reaches the code under test at its next GetData, not in a copy it already holds.
class Rows final : public ISuperkickDataProvider {
 public:
  SuperkickData GetData(std::int32_t) override { return row; }
  SuperkickData row;
};

// A condition holds exactly when its id is in the set, so a test unlocks something by inserting
// the id.
class Conditions final : public IUniversalConditionsController {
 public:
  // The set uses the default comparator, which cannot look up a string_view, hence the temporary
  // string.
  bool IsConditionSatisfied(std::string_view id) override { return satisfied.contains(std::string(id)); }
  bool IsAllConditionsSatisfied(const std::vector<std::string>& ids) override {
    // An empty list passes the loop untouched and counts as satisfied.
    for (const std::string& id : ids)
      if (!satisfied.contains(id)) return false;
    return true;
  }
  std::set<std::string> satisfied;
};

// The base row the tests start from. The four zone factors 3, 2, 1.5 and 1 all differ, so a
// multiplier alone tells which zone was hit. Fills are shares of the 90 degrees on each side of
// the centre: 0.1 reaches 9 degrees either way. The increase and the decreases are percentages
// applied once per landed punch, so 25 means times 1.25 and 20 means times 0.8. Changing a number
// here shifts the expected values in both fixtures.
SuperkickData Row() {
  SuperkickData row;
  row.HeroLevel = 3;
  row.PerFight = 1;
  row.IndicatorSpeed = 1.5f;
  row.SpeedIncrease = 25;
  row.MaxZoneFill = 0.1f;
  row.MaxZoneFactor = 3;
  row.MaxZoneDecrease = 20;
  row.MediumZoneFill = 0.2f;
  row.MediumZoneFactor = 2;
  row.MediumZoneDecrease = 10;
  row.MinZoneFill = 0.4f;
  row.MinZoneFactor = 1.5f;
  row.MinZoneDecrease = 50;
  row.OutZoneFactor = 1;
  row.ResourceType = EItemType::Energy;
  row.ResourceCost = 2;
  row.TimeSlowdownFactor = 0.2f;
  row.TargetSelection = ESuperpunchTargetSelection::MaxPower;
  return row;
}

// The fight fixture's manager with allies made by hand, the balances behind Economy and the controller over a
// row the test sets, reachable through the service locator as the fighters reach it.
class SuperpunchControllerTest : public ::testing::Test, public FightFixture {
 protected:
  // The storage is bound before the controller is built and bound, and the body runs after the
  // base fixture and the members below are ready, so container, manager, rows and energy can all
  // be used here.
  SuperpunchControllerTest() {
    container.Bind<IEconomyStorage>().FromInstance(balances);
    rows->row = Row();
    controller = std::make_shared<SuperpunchController>(rows, energy, std::make_shared<fight_fixture::HeroLevel>(),
                                                        conditions);
    container.Bind<ISuperpunchController>().FromInstance(controller);
    // Set by hand because Ally() appends to the manager's lists and does not touch these counts.
    manager->alliesCount = manager->enemiesCount = 10;
    balances->amounts[EItemType::Energy] = 10;
    engine::Time::SetTimeScale(1);
  }
  // The time scale is global and outlives the test. Restoring it here also covers a test that an
  // ASSERT ended while time was slowed.
  ~SuperpunchControllerTest() override { engine::Time::SetTimeScale(1); }

  // Init is asynchronous, so the harness is run until it completes and only then does the fighter
  // join the lists. The order of the calls is the order of the list, which decides between allies
  // of equal power. The reference stays usable because the fighter belongs to its game object, not
  // to this function.
  Fighter& Ally(std::int32_t id, std::int32_t damage) {
    auto& object = engine::Instantiate(FighterTemplates::Ally());
    auto* fighter = object.GetComponent<Fighter>();
    fighter->DromakCard = Card(id, Stats{100, damage}, false);
    engine::Task<> init = fighter->Init({});
    harness.RunUntil([&init] { return init.IsCompleted(); });
    manager->fighters.push_back(fighter);
    manager->allies.push_back(fighter);
    return *fighter;
  }
  // Goes through GetDamage like any hit instead of setting a flag, so the controller learns of the
  // death in the way the refund test needs.
  static void Kill(Fighter& fighter) {
    DamageArgs lethal;
    lethal.damage = 100000;
    fighter.GetDamage(lethal);
  }
  // A dial view on the fight manager's camera, for the flows that need one.
  SuperpunchView& View() {
    auto& object = engine::GameObject::CreateUI("Dial");
    return object.AddComponent<SuperpunchView>();
  }
  // The armed fighter: the controller arms it with the multiplier.
  void Reset() {
    // Only the controller is told of the new fight. Allies, balances and the row belong to the
    // fixture, so tests set those up first and then call this.
    controller->ResetForNewFight();
  }

  // Members are initialised in the order declared. energy is built over balances, so balances has
  // to stay above it.
  std::shared_ptr<Balances> balances = std::make_shared<Balances>();
  std::shared_ptr<EnergyLog> energy = std::make_shared<EnergyLog>(balances);
  std::shared_ptr<Rows> rows = std::make_shared<Rows>();
  std::shared_ptr<Conditions> conditions = std::make_shared<Conditions>();
  std::shared_ptr<SuperpunchController> controller;
};

TEST_F(SuperpunchControllerTest, ABalanceEqualToTheCostActivatesAndOneLessRefusesWithoutAChange) {
  Ally(1, 10);
  struct Case {
    std::int32_t balance;
    bool activates;
  };
  // The cost is 2, so these are the exact border and one below it. The second case must leave both
  // the balance of 1 and the time scale as they were.
  for (const Case c : {Case{2, true}, Case{1, false}}) {
    SCOPED_TRACE(c.balance);
    balances->amounts[EItemType::Energy] = c.balance;
    // The first case leaves a spend and its refund in the log, which would fail the empty check of
    // the second.
    energy->calls.clear();
    Reset();
    EXPECT_EQ(controller->TryActivateSuperpunch(), c.activates);
    EXPECT_EQ(controller->IsMinigameActive(), c.activates);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.activates ? 0.2f : 1.0f);
    EXPECT_EQ(balances->amounts[EItemType::Energy], c.activates ? 0 : 1);
    if (c.activates) {
      EXPECT_EQ(energy->calls, (std::vector<EnergyLog::Call>{{-2, "Fight", "SuperKick", "None"}}))
          << "spent through the energy controller";
      controller->CancelSuperpunch();
      EXPECT_EQ(balances->amounts[EItemType::Energy], 2) << "a cancel gives the cost back";
    } else {
      EXPECT_TRUE(energy->calls.empty());
    }
    engine::Time::SetTimeScale(1);
  }
}

TEST_F(SuperpunchControllerTest, ALandedPunchCountsAndKeepsItsCostAndTheFightsLimitRefusesTheNext) {
  Fighter& ally = Ally(1, 10);
  SuperpunchView& view = View();
  controller->SetView(&view);
  // The type is passed along when the cost is spent, so it has to be set before the activation.
  // The test above leaves it alone and gets "None".
  manager->fightData.mobData.type = EFightType::Attack;
  Reset();
  ASSERT_TRUE(controller->TryActivateSuperpunch());
  controller->ExecuteSuperpunch(3);
  EXPECT_TRUE(ally.shouldDoSuperpunch);
  EXPECT_FLOAT_EQ(ally.superpunchDamageMultiplier, 3.0f);
  EXPECT_TRUE(controller->IsSuperpunchInProgress());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  // Called by hand in place of the blow itself. From here the count is 1 and the cost is no longer
  // refundable, although the punch was still in progress a moment before.
  controller->OnSuperpunchApplied();
  EXPECT_EQ(controller->SuperpunchCount(), 1);
  // A cancel while the impact plays gives nothing back: the cost is consumed.
  controller->CancelSuperpunch();
  EXPECT_EQ(balances->amounts[EItemType::Energy], 8);
  // One entry means the spend alone: the cancel wrote no refund, not even one that something else
  // then took back.
  EXPECT_EQ(energy->calls.size(), 1u);
  EXPECT_EQ(energy->calls[0].objectName, "Attack") << "the fight type goes with the energy";
  EXPECT_FALSE(controller->CanActivateSuperpunch()) << "the count is at the fight's limit";
  EXPECT_FALSE(controller->TryActivateSuperpunch());
  EXPECT_EQ(balances->amounts[EItemType::Energy], 8);
  // The next fight starts the count over.
  Reset();
  EXPECT_TRUE(controller->CanActivateSuperpunch());
}

TEST_F(SuperpunchControllerTest, AfterTheZoomTimeSlowsToHalfTheFactorWithinItsBounds) {
  Ally(1, 10);
  struct Case {
    float factor, slowed;
  };
  // Half of 0.04 is 0.02, which is raised to the lower bound of 0.03. Half of 0.5 is 0.25 and is
  // used as it is. Half of 3 is 1.5, which is cut to 1 so that the dial never speeds time up.
  for (const Case c : {Case{0.04f, 0.03f}, Case{0.5f, 0.25f}, Case{3, 1}}) {
    SCOPED_TRACE(c.factor);
    rows->row.TimeSlowdownFactor = c.factor;
    Reset();
    ASSERT_TRUE(controller->TryActivateSuperpunch());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.factor);
    // Without a dial the zoom counts 0.2 s, on real time whatever the time scale.
    harness.RunFor(0.1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.factor);
    // This makes 0.25 s in all, past the 0.2 s of the zoom. On scaled time the first case would
    // have counted only 0.01 s by now and would still be at 0.04.
    harness.RunFor(0.15);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.slowed);
    controller->CancelSuperpunch();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.slowed >= 0.999f ? c.slowed : 1.0f);
    engine::Time::SetTimeScale(1);
  }
}

TEST_F(SuperpunchControllerTest, TheRuleChoosesTheLivingAllyAndWithEveryAllyDyingTheCostComesBack) {
  // Two allies share the top power of 20 with a weaker one between them, so the test tells the
  // first strongest from both the last strongest and the first in the list.
  Fighter& first = Ally(1, 20);
  Fighter& weak = Ally(2, 5);
  Fighter& second = Ally(3, 20);
  static_cast<void>(weak);
  Reset();
  ASSERT_TRUE(controller->TryActivateSuperpunch());
  controller->ExecuteSuperpunch(2);
  EXPECT_TRUE(first.shouldDoSuperpunch) << "equal power goes to the first of the list";
  EXPECT_FALSE(second.shouldDoSuperpunch);
  controller->CancelSuperpunch();

  // An unknown rule draws among the living: a draw of 2 of three picks the third.
  rows->row.TargetSelection = static_cast<ESuperpunchTargetSelection>(7);
  Reset();
  Script({2});
  ASSERT_TRUE(controller->TryActivateSuperpunch());
  engine::Random::Seed(7);
  controller->ExecuteSuperpunch(2);
  EXPECT_TRUE(second.shouldDoSuperpunch);
  controller->CancelSuperpunch();

  rows->row.TargetSelection = ESuperpunchTargetSelection::MaxPower;
  Kill(first);
  Kill(second);
  Reset();
  ASSERT_TRUE(controller->TryActivateSuperpunch());
  controller->ExecuteSuperpunch(2);
  EXPECT_TRUE(weak.shouldDoSuperpunch) << "the dying are skipped";
  controller->CancelSuperpunch();
  Kill(weak);
  Reset();
  // Read after the earlier cancels and kills, so the comparison covers the last activation alone.
  const std::int32_t balance = balances->amounts[EItemType::Energy];
  EXPECT_FALSE(controller->TryActivateSuperpunch());
  EXPECT_EQ(balances->amounts[EItemType::Energy], balance) << "refunded at once";
  EXPECT_FALSE(controller->IsMinigameActive());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SuperpunchControllerTest, ACancelRefundsOnlyWhatIsPendingAndGivesTimeBackUnlessTheFightEndHasAlready) {
  Ally(1, 10);
  Reset();
  controller->CancelSuperpunch();
  EXPECT_TRUE(energy->calls.empty()) << "nothing pending, nothing given back";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

  struct Case {
    float scaleAtCancel, after;
  };
  // A scale of 0.999 or more counts as already restored and is left alone; at 0.5 the cancel sets
  // it to 1. EXPECT_FLOAT_EQ allows only a few units in the last place, so it does tell 0.999 from
  // 1. The cost comes back in both cases.
  for (const Case c : {Case{0.999f, 0.999f}, Case{0.5f, 1.0f}}) {
    SCOPED_TRACE(c.scaleAtCancel);
    Reset();
    ASSERT_TRUE(controller->TryActivateSuperpunch());
    engine::Time::SetTimeScale(c.scaleAtCancel);
    controller->CancelSuperpunch();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.after);
    EXPECT_EQ(balances->amounts[EItemType::Energy], 10);
    engine::Time::SetTimeScale(1);
  }
}

TEST_F(SuperpunchControllerTest, TheDeathOfTheArmedAllyRefundsAndAnotherDeathChangesNothing) {
  Fighter& armed = Ally(1, 20);
  Fighter& other = Ally(2, 5);
  Reset();
  ASSERT_TRUE(controller->TryActivateSuperpunch());
  controller->ExecuteSuperpunch(2);
  // The weaker ally was not armed, since MaxPower picks 20 over 5, so its death leaves the balance
  // at 8. Killing the armed one brings it back to 10.
  Kill(other);
  EXPECT_TRUE(controller->IsSuperpunchInProgress()) << "the death of another ally changes nothing";
  EXPECT_EQ(balances->amounts[EItemType::Energy], 8);
  Kill(armed);
  EXPECT_FALSE(controller->IsSuperpunchInProgress());
  EXPECT_EQ(balances->amounts[EItemType::Energy], 10);
}

TEST_F(SuperpunchControllerTest, ARoublePricedSuperpunchGoesThroughTheEconomyAsTheSuperpunchsActivation) {
  Ally(1, 10);
  rows->row.ResourceType = EItemType::RUB;
  rows->row.ResourceCost = 300;
  balances->amounts[EItemType::RUB] = 300;
  std::vector<std::pair<EMechanicName, EMechanicDetail>> gains;
  // The event is static and the handler holds a reference to the local vector, so the subscription
  // must end before the test returns. That is why it is dropped before the checks on gains.
  const auto token = Economy::OnCurrencyAdded.Subscribe([&gains](EItemType, std::int32_t, const CurrencyOpArgs& args) {
    gains.emplace_back(args.MechanicName, args.MechanicDetail);
  });
  Reset();
  ASSERT_TRUE(controller->TryActivateSuperpunch());
  EXPECT_EQ(balances->amounts[EItemType::RUB], 0);
  EXPECT_TRUE(energy->calls.empty());
  controller->CancelSuperpunch();
  Economy::OnCurrencyAdded.Unsubscribe(token);
  EXPECT_EQ(balances->amounts[EItemType::RUB], 300);
  ASSERT_FALSE(gains.empty());
  // Compared as plain integers, so renumbering either enum fails here even if the names stay the
  // same.
  EXPECT_EQ(static_cast<int>(gains.back().first), 35);
  EXPECT_EQ(static_cast<int>(gains.back().second), 101);
}

TEST_F(SuperpunchControllerTest, AnUnmetUnlockConditionRefuses) {
  Ally(1, 10);
  rows->row.ConditionId = "district_reached_1";
  Reset();
  EXPECT_FALSE(controller->TryActivateSuperpunch());
  conditions->satisfied.insert("district_reached_1");
  // Tried again without a Reset: a refusal leaves the controller ready, and the condition is
  // looked up afresh at each attempt.
  EXPECT_TRUE(controller->TryActivateSuperpunch());
  controller->CancelSuperpunch();
}

// The provider over a payload text, as the configuration parses it.
SuperkickDataProvider Provider(std::optional<std::string> payload) {
  return SuperkickDataProvider(std::make_shared<OneTableConfigs>(ERemoteConfigs::Superkick, payload.value_or("")));
}

TEST(SuperkickDataProviderTest, TheShippedRowsCoverEveryHeroLevelWithThePerFightSteps) {
  engine::LogCapture log;
  SuperkickDataProvider provider =
      Provider(engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/config/Superkick.json"));
  provider.InitializeConfig();
  // The steps are 1 punch for levels 1 to 4, 2 for levels 5 to 14 and 3 from level 15. Level 5
  // already gets 2 and level 15 already gets 3.
  for (std::int32_t level = 1; level <= 30; ++level) {
    SCOPED_TRACE(level);
    const SuperkickData row = provider.GetData(level);
    EXPECT_EQ(row.HeroLevel, level);
    EXPECT_EQ(row.PerFight, level < 5 ? 1 : level < 15 ? 2 : 3);
    EXPECT_EQ(row.ResourceType, EItemType::Energy);
    EXPECT_EQ(row.ResourceCost, 2);
    EXPECT_EQ(row.TargetSelection, ESuperpunchTargetSelection::MaxPower);
    EXPECT_EQ(row.ConditionId, "district_reached_0");
  }
  EXPECT_FLOAT_EQ(provider.GetData(1).IndicatorSpeed, 1.5f);
  EXPECT_FLOAT_EQ(provider.GetData(30).IndicatorSpeed, 2.5f);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
}

TEST(SuperkickDataProviderTest, AMissingTableOrLevelGivesTheQuotedErrorAndAZeroRow) {
  engine::LogCapture log;
  SuperkickDataProvider early = Provider(std::nullopt);
  // Asked before InitializeConfig on purpose. Both failures return a default row and an error in
  // the log, not an exception, so callers have to cope with a row of defaults.
  EXPECT_EQ(early.GetData(1), SuperkickData{});
  EXPECT_TRUE(log.ContainsPart("SuperkickDataProvider is not initialized yet")) << log.Dump();
  early.InitializeConfig();
  EXPECT_EQ(early.GetData(4), SuperkickData{});
  EXPECT_TRUE(log.ContainsPart("Can't find SuperkickData for level 4")) << log.Dump();
}

TEST(SuperkickDataProviderTest, ASecondRowOfALevelIsSkippedWithAWarningAndTheLaterLevelsStillRead) {
  engine::LogCapture log;
  // The duplicate stands between two good rows and has a different PerFight. Overwriting would
  // give 9 for level 1, and stopping at the duplicate would lose level 2.
  SuperkickDataProvider provider = Provider(R"([{"HeroLevel": 1, "PerFight": 1}, {"HeroLevel": 1, "PerFight": 9},
                                                {"HeroLevel": 2, "PerFight": 2}])");
  provider.InitializeConfig();
  EXPECT_EQ(provider.GetData(1).PerFight, 1) << "the first row of the level stays";
  EXPECT_EQ(provider.GetData(2).PerFight, 2);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1u) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("hero level 1")) << log.Dump();
}

// The snapshot must give back what went in, field by field and in the same row order. The string
// and both enums are changed from the base row, and a default row follows to show that unset
// fields survive too. A new field needs a distinct value here, or its loss goes unnoticed.
TEST(SuperkickBinaryCodecTest, TheSnapshotKeepsEveryField) {
  SuperkickData row = Row();
  row.ConditionId = "district_reached_2";
  row.ResourceType = EItemType::USD;
  row.TargetSelection = ESuperpunchTargetSelection::MaxDPS;
  const std::vector<SuperkickData> rows = {row, SuperkickData{}};
  const SuperkickBinaryCodec codec;
  engine::BinaryWriter writer;
  codec.Write(writer, &rows);
  const engine::Bytes bytes = writer.Take();
  engine::BinaryReader reader(bytes);
  // The codec hands back a type-erased pointer and static_pointer_cast checks nothing, so the type
  // named here must be the one Write was given.
  EXPECT_EQ(*std::static_pointer_cast<const std::vector<SuperkickData>>(codec.Read(reader)), rows);
}

// A dial over a row the service locator answers, with its four arcs and needle.
class SuperpunchViewTest : public ::testing::Test {
 protected:
  SuperpunchViewTest() {
    harness.Boot();
    rows->row = Row();
    container.Bind<ISuperkickDataProvider>().FromInstance(rows);
    locator = std::make_unique<ServiceLocator>(container);
    auto& root = engine::GameObject::CreateUI("Dial");
    auto& needle = engine::GameObject::CreateUI("Needle", &root.transform());
    view = &root.AddComponent<SuperpunchView>();
    // The test wires the needle and arcs by hand, and does so before any Show, which sets the
    // fills of the arcs.
    view->_rotatingIndicator = dynamic_cast<engine::RectTransform*>(&needle.transform());
    for (engine::Ref<UIArcProgress>* arc : {&view->_maxZoneArc, &view->_mediumZoneArc, &view->_minZoneArc,
                                            &view->_outZoneArc}) {
      auto& node = engine::GameObject::CreateUI("Arc", &root.transform());
      *arc = &node.AddComponent<UIArcProgress>();
    }
  }

  testing_support::Harness harness;
  engine::di::Container container;
  std::shared_ptr<Rows> rows = std::make_shared<Rows>();
  // Members are destroyed in reverse order, so the locator goes before the container it was built
  // over, and both go before the harness.
  std::unique_ptr<ServiceLocator> locator;
  SuperpunchView* view = nullptr;
};

TEST_F(SuperpunchViewTest, TheSpeedAndZonesStartFromTheRowAndCompoundPerLandedPunch) {
  view->Show(0);
  // An IndicatorSpeed of 1.5 becomes 150 degrees per second.
  EXPECT_FLOAT_EQ(view->RotationSpeed(), 150);
  EXPECT_FLOAT_EQ(view->MaxZoneHalfAngle(), 9);
  EXPECT_FLOAT_EQ(view->MediumZoneHalfAngle(), 18);
  EXPECT_FLOAT_EQ(view->MinZoneHalfAngle(), 36);
  EXPECT_FLOAT_EQ(view->_maxZoneArc->Value(), 0.1f);
  EXPECT_FLOAT_EQ(view->_outZoneArc->Value(), 1);
  EXPECT_FLOAT_EQ(view->CurrentNeedleAngle(), -90);
  view->Show(2);
  // Two landed punches compound instead of adding up: the speed grows by 1.25 * 1.25 = 1.5625 to
  // 234.375, the max zone shrinks by 0.8 * 0.8 = 0.64 to 5.76 degrees, and the min zone by 0.5 *
  // 0.5 = 0.25 to 9 degrees.
  EXPECT_FLOAT_EQ(view->RotationSpeed(), 150 * 1.5625f);
  EXPECT_FLOAT_EQ(view->MaxZoneHalfAngle(), 9 * 0.64f);
  EXPECT_FLOAT_EQ(view->MinZoneHalfAngle(), 36 * 0.25f);
  // The arc follows the shrunken zone: 0.4 * 0.25 = 0.1.
  EXPECT_FLOAT_EQ(view->_minZoneArc->Value(), 0.1f);
}

TEST_F(SuperpunchViewTest, AStopIsWorthTheFirstZoneThatHoldsItBordersIncluded) {
  struct Case {
    float maxFill, mediumFill, minFill, angle, factor;
  };
  const Case cases[] = {
      {0.1f, 0.2f, 0.4f, 9, 3},        // on the max border
      {0.1f, 0.2f, 0.4f, -9.01f, 2},   // just past it, left side
      {0.1f, 0.2f, 0.4f, 36, 1.5f},    // on the min border
      {0.1f, 0.2f, 0.4f, 36.5f, 1},    // outside every zone
      {0.5f, 0.2f, 0.4f, 40, 3},       // a max zone wider than medium wins its width
      {0.0f, 0.0f, 1.0f, -90, 1.5f},   // a fill of 1 covers the sweep's end
  };
  // Zones are tried from max to min on the distance from the centre, so the side does not matter.
  // In the fifth case a fill of 0.5 reaches 45 degrees and holds 40, although medium ends at 18
  // and min at 36.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    rows->row.MaxZoneFill = c.maxFill;
    rows->row.MediumZoneFill = c.mediumFill;
    rows->row.MinZoneFill = c.minFill;
    // Show must follow the edits, since it is what takes the fills from the row.
    view->Show(0);
    EXPECT_FLOAT_EQ(view->CalculateDamageMultiplier(c.angle), c.factor);
  }
}

// Classifying writes nothing, so the dial can classify any number of angles; the stop logs its zone once.
TEST_F(SuperpunchViewTest, OnlyTheStopLogsTheZoneItFellIn) {
  view->Show(0);
  // Opened after Show, so only what the classifying and the stop write is captured.
  engine::LogCapture log;
  // One angle for each result: 0 is in max, 12 in medium, 30 in min and -80 outside them all.
  for (const float angle : {0.0f, 12.0f, 30.0f, -80.0f}) view->CalculateDamageMultiplier(angle);
  EXPECT_EQ(log.Size(), 0u) << log.Dump();
  // No time has passed since Show, so the needle still stands at its start of -90, which is 90
  // degrees from the centre and past the 36 of the min zone.
  EXPECT_FLOAT_EQ(view->StopAndCalculateBonus(), 1);
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"[SuperpunchView] Попадание в OUT ЗОНУ (промах). Угол: -90.0°, "
                                                  "расстояние от центра: 90.0°, множитель: x1"});
}

TEST_F(SuperpunchViewTest, TheNeedleSweepsOnRealTimeTurnsBackAtTheEndAndStopsWhereItIs) {
  engine::Time::SetTimeScale(0.1f);
  view->Show(0);
  // 180 / 150 s to the right end.
  harness.RunFor(1.1);
  // From -90, 1.1 s at 150 degrees per second ends at 75. Time scaled by 0.1 would have left the
  // needle near -73. The tolerance of 3 degrees is 0.02 s of travel, room for the length of a
  // frame.
  EXPECT_NEAR(view->CurrentNeedleAngle(), 75, 3);
  harness.RunFor(0.2);
  // After 1.3 s the needle has travelled 195 degrees: 180 to the right end and about 15 back, so
  // it is near 75 again. The bounds are wide because the turn falls on a frame.
  EXPECT_LT(view->CurrentNeedleAngle(), 90) << "turned back at the right end";
  EXPECT_GT(view->CurrentNeedleAngle(), 50);
  const float multiplier = view->StopAndCalculateBonus();
  EXPECT_EQ(multiplier, view->DamageMultiplier);
  EXPECT_FLOAT_EQ(view->CurrentAngle, view->CurrentNeedleAngle());
  const float stopped = view->CurrentNeedleAngle();
  harness.RunFor(0.2);
  EXPECT_FLOAT_EQ(view->CurrentNeedleAngle(), stopped);
  engine::Time::SetTimeScale(1);
  // An animated hide keeps the dial on screen for its delay.
  view->Hide(true);
  // The dial counts as inactive at once, while its object is switched off only after the delay, so
  // the two must not be taken for the same thing.
  EXPECT_FALSE(view->IsActive());
  EXPECT_TRUE(view->gameObject().activeSelf());
  harness.RunFor(0.6);
  EXPECT_FALSE(view->gameObject().activeSelf());
}

TEST(SuperpunchButtonViewTest, ThePriceFaceReadsBalanceOverCostAndTakesTapsOnlyWhenItIsCovered) {
  testing_support::Harness harness;
  harness.Boot();
  auto& root = engine::GameObject::CreateUI("Button");
  auto& price = engine::GameObject::CreateUI("Price", &root.transform());
  auto& dial = engine::GameObject::CreateUI("Dial", &root.transform());
  auto& text = engine::GameObject::CreateUI("Text", &price.transform()).AddComponent<engine::ui::Text>();
  auto& button = root.AddComponent<engine::ui::Button>();
  auto& view = root.AddComponent<SuperpunchButtonView>();
  view._button = &button;
  view._resourceStateContainer = &price;
  view._resourceText = &text;
  view._minigameStateContainer = &dial;
  int taps = 0;
  view.SetOnClickCallback([&taps] { ++taps; });

  // The balance comes first and the cost second. With 4 against 5 the price is shown but the
  // button takes no taps.
  view.SetResourceState(4, 5, nullptr);
  EXPECT_EQ(text.text(), "4/5");
  EXPECT_TRUE(price.activeSelf());
  EXPECT_FALSE(dial.activeSelf());
  EXPECT_FALSE(button.interactable());
  // A cost of 0 is covered by any balance, so the button opens and the price is hidden instead of
  // reading "3/0".
  view.SetResourceState(3, 0, nullptr);
  EXPECT_FALSE(price.activeSelf()) << "no cost, no price";
  EXPECT_TRUE(button.interactable());
  view.SetMinigameState();
  EXPECT_EQ(view.CurrentState(), SuperpunchButtonState::MinigameState);
  EXPECT_TRUE(dial.activeSelf());
  // The same callback serves the minigame state, so a tap while the dial is showing still reaches
  // whoever set it.
  button.onClick.Invoke();
  EXPECT_EQ(taps, 1);
}

}  // namespace superpunch_tests
