/*
 * Takes condition tables from JSON text through loading to the answers of the controller. A query
 * goes from the id to its row and from the row's type to the condition object serving it;
 * composites send their listed ids back through the controller. Load has to run before the
 * queries, because it publishes the table, binds the objects and initialises the data providers
 * ahead of the services. Tests steer the answers through the live value of one ReachMap condition
 * and then read which rows it was asked about.
 */
#include "config/conditions/UniversalConditionsController.h"

#include <gtest/gtest.h>

#include <limits>

#include "config/EmbeddedRemoteConfigs.h"
#include "config/RemoteConfigsSettings.h"
#include "config/conditions/CompositeAllCondition.h"
#include "config/conditions/CompositeAnyCondition.h"
#include "config/conditions/UniversalConditionAbstract.h"
#include "config/tests/ConfigTestSupport.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"

namespace universal_conditions_controller_tests {

// A comparing condition over a quantity the test sets; it records the rows it was asked about.
class LiveQuantityCondition final : public UniversalConditionAbstract {
 public:
  // The type is a parameter so that the same class can serve ReachMap rows or pose as a second
  // CompositeAny.
  explicit LiveQuantityCondition(EConditionType type) : type_(type) {}
  EConditionType Type() const override { return type_; }
  // Keeps a copy of the row, then lets the base class apply the row's operator with the live value
  // on the left and ConditionValue on the right.
  bool IsSatisfied(const UniversalConditionsData& row) override {
    asked.push_back(row);
    return Compare(row, value);
  }

  // One value is shared by all rows of this type. At 3, a row asking for at least 1 holds while a
  // row asking for at least 5 does not.
  float value = 0.0f;
  std::vector<UniversalConditionsData> asked;
  // The items read into rows' parsed forms, in the order they were read.
  std::vector<std::string> reads;

 protected:
  // Leaves the parsed row untouched and just notes the text, which lets a test count how often
  // items are read.
  void ReadItem(std::string_view item, ParsedConditionRow&) override { reads.emplace_back(item); }

 private:
  EConditionType type_;
};

// The controller and the composites over an embedded table `json` (no table when null), with a
// ReachMap condition whose live quantity the test sets.
class UniversalConditionsControllerTest : public ::testing::Test {
 protected:
  // With null the config is still listed in the settings but has no baked table, so initialisation
  // throws. The bindings are made before that point, which is why the controller can still be
  // queried afterwards.
  void Load(const char* json) {
    auto settings = config_test::MakeSettings({ERemoteConfigs::UniversalConditions});
    if (json)
      settings->_bakedFallbacks.push_back(
          {ERemoteConfigs::UniversalConditions, ConfigAsset::FromText("UniversalConditions", json)});
    configs_->FetchRemoteConfigs(settings, std::string(config_test::kBadge));
    container_.BindInstance(std::static_pointer_cast<IRemoteConfigs>(configs_));
    BindControllerAndComposites();
    container_.BindInstance(std::static_pointer_cast<IUniversalCondition>(reachMap_));
    // Data providers come first because they load the rows; the services are initialised on top of
    // them.
    for (const auto& provider : container_.ResolveAll<IConfigDataProviderInitializer>())
      provider->InitializeConfig();
    for (const auto& service : container_.ResolveAll<IInitializable>()) service->Initialize();
  }
  // Kept apart from Load so that a test can add a conflicting condition before the controller is
  // first resolved.
  void BindControllerAndComposites() {
    container_.BindInterfacesTo<UniversalConditionsController>().AsSingle();
    container_.BindInterfacesTo<CompositeAllCondition>().AsSingle();
    container_.BindInterfacesTo<CompositeAnyCondition>().AsSingle();
  }
  IUniversalConditionsController& Controller() {
    return *container_.Resolve<IUniversalConditionsController>();
  }
  // The returned reference outlives the temporary pointer from Resolve because the container keeps
  // the single provider alive.
  const std::vector<std::string>& Ids() {
    return container_.Resolve<IUniversalConditionsDataProvider>()->AllConditionIDs();
  }

  engine::TestDataFolder data_;
  std::shared_ptr<EmbeddedRemoteConfigs> configs_ =
      std::make_shared<EmbeddedRemoteConfigs>(config_test::MakeEncryption());
  std::shared_ptr<LiveQuantityCondition> reachMap_ =
      std::make_shared<LiveQuantityCondition>(EConditionType::ReachMap);
  engine::di::Container container_;
};

TEST(UniversalConditionOperatorTest, OperatorsCompareTheLiveQuantityWithTheValue) {
  struct Case {
    const char* op;
    float actual;
    float expected;
    bool holds;
  };
  // An empty operator falls back to the ">=" passed as default. Unknown text compares as false
  // whatever the numbers: "=>" fails for 4 and 3, and "<>" fails for 2 and 3 although "<" would
  // hold, so the text is matched whole. Equality has no tolerance, so 3.0001 is not equal to 3.
  const Case cases[] = {
      {"", 3, 3, true},    {"", 2, 3, false},    {">=", 3, 3, true},  {">", 3, 3, false},
      {">", 4, 3, true},   {"<", 2, 3, true},    {"<", 3, 3, false},  {"<=", 3, 3, true},
      {"<=", 4, 3, false}, {"==", 3, 3, true},   {"=", 3, 3, true},   {"=", 3.0001f, 3, false},
      {"!=", 3, 3, false}, {"!=", 2, 3, true},   {"=>", 4, 3, false}, {"<>", 2, 3, false},
      {"!", 2, 3, false},  {">==", 4, 3, false}, {"=<", 2, 3, false},
  };
  for (const Case& c : cases) {
    const auto compare = UniversalConditionAbstract::ParseOperator(c.op, ">=");
    EXPECT_EQ(compare(c.actual, c.expected), c.holds) << c.actual << " '" << c.op << "' " << c.expected;
  }
}

TEST(UniversalConditionArgumentTest, ItemParsers) {
  using A = UniversalConditionAbstract;
  // Empty parts are dropped and spaces are removed even inside a part, so "b c" becomes "bc".
  EXPECT_EQ(A::ParseItemAsStringArray(",a,,b c,"), (std::vector<std::string>{"a", "bc"}));
  EXPECT_TRUE(A::ParseItemAsStringArray("").empty());
  // Parts that are no number or do not fit 32 bits are skipped, not clamped or turned into 0.
  EXPECT_EQ(A::ParseItemAsIntArray("1,x,-2,99999999999,+3"), (std::vector<std::int32_t>{1, -2, 3}));
  EXPECT_EQ(A::ParseItemAsCurrency("RUB"), EItemType::RUB);
  // A currency can be given by number as well as by name, but names are case-sensitive: "rub"
  // gives None.
  EXPECT_EQ(A::ParseItemAsCurrency("2"), EItemType::USD);
  EXPECT_EQ(A::ParseItemAsCurrency("rub"), EItemType::None);
  // Unknown names are left out of the list instead of appearing in it as None.
  EXPECT_EQ(A::ParseItemAsCurrencyTypes("RUB,Nope,USD"),
            (std::vector<EItemType>{EItemType::RUB, EItemType::USD}));
  EXPECT_TRUE(A::ParseItemAsCurrencyTypes("").empty());
  EXPECT_EQ(A::ParseItemAsDromakId("17"), 17);
  // The whole text must be a number. Failure is the smallest 32-bit value, which keeps it distinct
  // from an id of 0.
  EXPECT_EQ(A::ParseItemAsDromakId("17a"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(A::ParseItemAsDromakId(""), std::numeric_limits<std::int32_t>::min());

  engine::LogCapture log;
  EXPECT_TRUE(A::ParseItemAsBool("TRUE"));
  EXPECT_FALSE(A::ParseItemAsBool(" False "));
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
  // Unreadable text counts as true and logs an error, so a typing mistake in a table switches the
  // flag on.
  EXPECT_TRUE(A::ParseItemAsBool("yes"));
  EXPECT_EQ(log.Lines(engine::LogType::Error),
            (std::vector<std::string>{"Can't parse \"yes\" as bool. Set true by default"}));
}

TEST_F(UniversalConditionsControllerTest, RowsAreNormalisedAndTypesResolveCaseInsensitively) {
  engine::LogCapture log;
  // Row "a" has stray spaces and a lowercase type; row "b" names its type by number. Both end up
  // at the ReachMap condition. Spaces inside the item and the operator go too: " Quest 1 " becomes
  // "Quest1" and "> =" becomes ">=".
  Load(R"([{"ConditionID":"a","ConditionType":" reachmap ","ConditionItem":" Quest 1 ","ConditionValue":3,
             "ConditionOperator":"> ="},
            {"ConditionID":"b","ConditionType":"2","ConditionOperator":" <= "},
            {"ConditionID":"c","ConditionType":"ReachMap","ConditionOperator":"=>"}])");
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Warning), 0u) << log.Dump();
  reachMap_->value = 3;
  EXPECT_TRUE(Controller().IsConditionSatisfied("a"));
  ASSERT_EQ(reachMap_->asked.size(), 1u);
  EXPECT_EQ(reachMap_->asked[0].ConditionItem, "Quest1");
  EXPECT_EQ(reachMap_->asked[0].ConditionOperator, ">=");
  // An absent value is 0.
  EXPECT_FALSE(Controller().IsConditionSatisfied("b"));
  // Row "b" compares with 0 using "<=": the live value 3 fails above and 0 passes here.
  reachMap_->value = 0;
  EXPECT_TRUE(Controller().IsConditionSatisfied("b"));
  // Row "c" has the value 0, so with ">=" all three live values would pass. They fail because "=>"
  // is an unknown operator, and nothing in the log points to it.
  for (float live : {0.0f, 3.0f, 100.0f}) {
    reachMap_->value = live;
    EXPECT_FALSE(Controller().IsConditionSatisfied("c")) << live;
  }
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Warning), 0u) << log.Dump();
}

TEST_F(UniversalConditionsControllerTest, BadRowsAreReportedOnceAndKept) {
  engine::LogCapture log;
  Load(R"([{"ConditionID":"Offer1","ConditionType":"ReachMap","ConditionValue":1},
            {"ConditionID":"offer1","ConditionType":"ReachMap","ConditionValue":5},
            {"ConditionID":"Offer1","ConditionType":"ReachMap","ConditionValue":9},
            {"ConditionType":"ReachMap"},
            {"ConditionID":"start","ConditionType":"GameStart"},
            {"ConditionID":"odd","ConditionType":" Sometimes "},
            {"ConditionID":"untyped"},
            {"ConditionID":"unserved","ConditionType":"LostRow"}])");
  // Messages follow table order. The repeated "Offer1" and the row without an id are dropped;
  // GameStart and LostRow are known types for which no condition object is bound.
  EXPECT_EQ(log.Lines(engine::LogType::Error),
            (std::vector<std::string>{
                "Condition id \"Offer1\" is already added!",
                "UniversalConditionsController: Condition of type \"ReachMap\" has no id and is skipped!",
                "UniversalConditionsController: Condition with type \"GameStart\" not exist!",
                "UniversalConditionsController: Condition with type \"LostRow\" not exist!"}));
  EXPECT_EQ(log.Lines(engine::LogType::Warning),
            (std::vector<std::string>{
                "UniversalConditionsController: Condition type \"Sometimes\" for id \"odd\" was not parsed!",
                "UniversalConditionsController: Condition type \"\" for id \"untyped\" was not parsed!"}));
  // Rows with an unknown or unserved type stay in the list, so their ids exist but cannot be
  // satisfied.
  EXPECT_EQ(Ids(), (std::vector<std::string>{"Offer1", "offer1", "start", "odd", "untyped", "unserved"}));

  // The first row with an id wins; ids are case-sensitive.
  reachMap_->value = 3;
  // The live value 3 meets the 1 of the first "Offer1" row; the 9 of the repeated row would have
  // failed. "offer1" is a separate row that needs 5.
  EXPECT_TRUE(Controller().IsConditionSatisfied("Offer1"));
  EXPECT_FALSE(Controller().IsConditionSatisfied("offer1"));

  // Drops the messages from loading, so that the comparison below sees just those from the two
  // queries.
  log.Clear();
  EXPECT_FALSE(Controller().IsConditionSatisfied("start"));
  EXPECT_FALSE(Controller().IsConditionSatisfied("odd"));
  // A query for such a row logs an error in addition to the one from loading. It quotes the type
  // as written, with its spaces, whereas the loading warning shows it trimmed.
  EXPECT_EQ(
      log.Lines(engine::LogType::Error),
      (std::vector<std::string>{
          "UniversalConditionsController: Condition with id \"start\" and type \"GameStart\" not found!",
          "UniversalConditionsController: Condition with id \"odd\" and type \" Sometimes \" not found!"}));
}

TEST_F(UniversalConditionsControllerTest, QueriesOfMissingIdsAreFalse) {
  Load(
      R"([{"ConditionID":"c1","ConditionType":"ReachMap"},{"ConditionID":"c2","ConditionType":"ReachMap"}])");
  engine::LogCapture log;
  // An empty id is answered with false before any lookup, so it logs nothing, unlike an unknown
  // id.
  EXPECT_FALSE(Controller().IsConditionSatisfied(""));
  EXPECT_EQ(log.Lines().size(), 0u);
  // A single query is looked up exactly as given.
  EXPECT_FALSE(Controller().IsConditionSatisfied(" c1 "));
  EXPECT_EQ(log.Lines(engine::LogType::Error),
            (std::vector<std::string>{
                "UniversalConditionsController: Condition data with id \" c1 \" not found!"}));
}

TEST_F(UniversalConditionsControllerTest, AllOfTrimsEachIdAndStopsAtTheFirstFalse) {
  Load(R"([{"ConditionID":"c1","ConditionType":"ReachMap","ConditionValue":1},
            {"ConditionID":"c2","ConditionType":"ReachMap","ConditionValue":2},
            {"ConditionID":"c3","ConditionType":"ReachMap","ConditionValue":3}])");
  // At 2 the rows c1 and c2 hold, needing 1 and 2, and c3 fails, needing 3.
  reachMap_->value = 2;
  auto& controller = Controller();
  EXPECT_TRUE(controller.IsAllConditionsSatisfied({" c1 ", "c2"}));
  // An empty list is false here, in contrast to a CompositeAll row with no ids, which is true.
  EXPECT_FALSE(controller.IsAllConditionsSatisfied({}));
  // A blank entry is not skipped: it makes the whole list false although c1 holds.
  EXPECT_FALSE(controller.IsAllConditionsSatisfied({"c1", "  "}));
  reachMap_->asked.clear();
  EXPECT_FALSE(controller.IsAllConditionsSatisfied({"c1", "c3", "c2"}));
  // c1 holds, c3 fails and ends the walk, so c2 is not asked and two rows are recorded.
  ASSERT_EQ(reachMap_->asked.size(), 2u);
  EXPECT_EQ(reachMap_->asked.back().ConditionID, "c3");
}

TEST_F(UniversalConditionsControllerTest, CompositesCombineListedRows) {
  Load(R"([{"ConditionID":"low","ConditionType":"ReachMap","ConditionValue":1},
            {"ConditionID":"high","ConditionType":"ReachMap","ConditionValue":5},
            {"ConditionID":"both","ConditionType":"CompositeAll","ConditionItem":"low, high"},
            {"ConditionID":"either","ConditionType":"CompositeAny","ConditionItem":",high,,low,"},
            {"ConditionID":"allNone","ConditionType":"CompositeAll","ConditionItem":""},
            {"ConditionID":"anyNone","ConditionType":"CompositeAny","ConditionItem":" , "},
            {"ConditionID":"nested","ConditionType":"CompositeAll","ConditionItem":"either,allNone"},
            {"ConditionID":"withUnknown","ConditionType":"CompositeAny","ConditionItem":"missing,low"}])");
  auto& controller = Controller();
  struct Case {
    const char* id;
    // Expected answers for live values of 0, 3 and 5, which lie below, between and at the
    // thresholds 1 and 5 of "low" and "high".
    bool atZero, atThree, atFive;
  };
  // "both" needs 5 and "either" needs 1. With no ids left, CompositeAll is true and CompositeAny
  // is false. "nested" joins "either" with the constantly true "allNone", so it matches "either".
  // In "withUnknown" the missing id counts as false and "low" decides.
  const Case cases[] = {
      {"both", false, false, true},     {"either", false, true, true}, {"allNone", true, true, true},
      {"anyNone", false, false, false}, {"nested", false, true, true}, {"withUnknown", false, true, true},
  };
  for (const Case& c : cases) {
    reachMap_->value = 0;
    EXPECT_EQ(controller.IsConditionSatisfied(c.id), c.atZero) << c.id;
    reachMap_->value = 3;
    EXPECT_EQ(controller.IsConditionSatisfied(c.id), c.atThree) << c.id;
    reachMap_->value = 5;
    EXPECT_EQ(controller.IsConditionSatisfied(c.id), c.atFive) << c.id;
  }

  // Evaluation stops at the deciding row: "either" never asks "low" once "high" holds.
  reachMap_->asked.clear();
  // The live value is still 5 from the last step of the loop, so "high", listed first, settles the
  // answer.
  EXPECT_TRUE(controller.IsConditionSatisfied("either"));
  ASSERT_EQ(reachMap_->asked.size(), 1u);
  EXPECT_EQ(reachMap_->asked[0].ConditionID, "high");

  // An unknown listed id logs its own error and counts as false.
  engine::LogCapture log;
  // At 0 "low" fails as well, so no listed row can make the composite true.
  reachMap_->value = 0;
  EXPECT_FALSE(controller.IsConditionSatisfied("withUnknown"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "UniversalConditionsController: Condition data with id \"missing\" not found!"));
}

// Each row's text is read once, as the table loads, into the form its checks use: no check reads it again.
TEST_F(UniversalConditionsControllerTest, EachRowIsReadOnceAsTheTableLoads) {
  Load(R"([{"ConditionID":"a","ConditionType":"ReachMap","ConditionItem":" x ","ConditionValue":2,
             "ConditionOperator":"<"},
            {"ConditionID":"b","ConditionType":"ReachMap","ConditionValue":2},
            {"ConditionID":"both","ConditionType":"CompositeAny","ConditionItem":"b, a"}])");
  // One read for each of the two ReachMap rows, in table order: " x " arrives trimmed and the
  // absent item arrives as empty text. The composite row is not read by this condition.
  EXPECT_EQ(reachMap_->reads, (std::vector<std::string>{"x", ""}));
  reachMap_->value = 1;
  // At 1, "a" holds because 1 < 2, and "b" fails because 1 >= 2 is false. "both" asks "b" and then
  // "a". Three rounds repeat these checks, and the count of reads below must still be 2.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Controller().IsConditionSatisfied("a"));
    EXPECT_FALSE(Controller().IsConditionSatisfied("b"));
    EXPECT_TRUE(Controller().IsConditionSatisfied("both"));
    EXPECT_TRUE(Controller().IsAllConditionsSatisfied({" a ", "both"}));
  }
  EXPECT_EQ(reachMap_->reads.size(), 2u);
}

TEST_F(UniversalConditionsControllerTest, CompositeCyclesAreFalseAndLogged) {
  // "self" lists itself directly; "ping" and "pong" list each other. The live value stays 0, which
  // satisfies "met" because its absent value is 0 too, so "loopOrMet" can still become true
  // through its second id.
  Load(R"([{"ConditionID":"self","ConditionType":"CompositeAny","ConditionItem":"self"},
            {"ConditionID":"ping","ConditionType":"CompositeAll","ConditionItem":"pong"},
            {"ConditionID":"pong","ConditionType":"CompositeAll","ConditionItem":"ping"},
            {"ConditionID":"met","ConditionType":"ReachMap"},
            {"ConditionID":"loopOrMet","ConditionType":"CompositeAny","ConditionItem":"loopOrMet,met"}])");
  engine::LogCapture log;
  EXPECT_FALSE(Controller().IsConditionSatisfied("self"));
  // "ping" asks "pong", which asks "ping" again. The repeat counts as false, so both composites
  // fail and the recursion ends; the error names the id that was met twice.
  EXPECT_FALSE(Controller().IsConditionSatisfied("ping"));
  EXPECT_TRUE(log.Contains(
      engine::LogType::Error,
      "UniversalConditionsController: Condition with id \"self\" lists itself through composites!"));
  EXPECT_TRUE(log.Contains(
      engine::LogType::Error,
      "UniversalConditionsController: Condition with id \"ping\" lists itself through composites!"));
  // The cycle only removes the repeated row: the rest of the list still counts.
  EXPECT_TRUE(Controller().IsConditionSatisfied("loopOrMet"));
}

TEST_F(UniversalConditionsControllerTest, WithoutTheTableTheStepFailsAndEveryQueryIsFalse) {
  engine::LogCapture log;
  // The exception leaves Load during initialisation, so no rows are stored and later queries treat
  // each id as unknown.
  EXPECT_THROW(Load(nullptr), engine::InvalidOperation);
  EXPECT_TRUE(Ids().empty());
  EXPECT_FALSE(Controller().IsConditionSatisfied("anything"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "UniversalConditionsController: Condition data with id \"anything\" not found!"));
}

TEST_F(UniversalConditionsControllerTest, TwoObjectsOfOneTypeAreACompositionError) {
  container_.BindInstance(std::static_pointer_cast<IRemoteConfigs>(configs_));
  BindControllerAndComposites();
  // Competes with the real CompositeAny bound just above. A type may have one condition object,
  // since the row's type alone selects it.
  container_.BindInstance(std::static_pointer_cast<IUniversalCondition>(
      std::make_shared<LiveQuantityCondition>(EConditionType::CompositeAny)));
  // The conflict appears as soon as the controller is resolved, so no table has to be loaded for
  // this test.
  EXPECT_ANY_THROW(container_.Resolve<IUniversalConditionsController>());
}

}  // namespace universal_conditions_controller_tests
