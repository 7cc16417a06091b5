/*
 * Tests two console commands that change the player's district progress, driving them by command
 * text as a developer would. The fixture wires a real districts storage to a stub map list, a
 * scripted quest manager and a recording "q_start", then lets the command object register itself
 * on the console. Each test executes a line and reads the result from three places: the storage,
 * the recorded quest ids and the captured log. The console's ok flag says whether a command ran,
 * not whether it achieved anything, so refusals are checked through the log.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/IMapsProvider.h"
#include "core/ServiceLocator.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "goals/quests/IQuestManager.h"
#include "playerdata/ModelType.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/Harness.h"
#include "worldmap/districts/DistinctAreaCheats.h"
#include "worldmap/districts/DistrictsModel.h"
#include "worldmap/districts/DistrictsStorage.h"

namespace distinct_area_cheats_tests {

// The map count is the only figure that matters here: with 5 maps the tests expect "distinct_open
// 4" to be accepted and "distinct_open 6" to be refused.
class Maps final : public IMapsProvider {
 public:
  const std::vector<std::string>* GetMapTileData(std::string_view) const override { return nullptr; }
  const std::vector<std::string>& GetMapTileData(std::int32_t) const override { return none_; }
  float GetMapTileIapModifier(std::int32_t) const override { return 1; }
  std::int32_t GetMapsCount() const override { return 5; }

 private:
  // The overload by index returns a reference, so the empty list has to live as long as the stub.
  std::vector<std::string> none_;
};

struct Goal {
  std::string id;
  EEventTrackerType type;
  // For a ReachMap goal this is the district to reach; the boss goals below carry 0.
  std::int32_t value;
};

// The scene's quest manager with a list of quest goals.
class Quests final : public engine::Component, public IQuestManager {
 public:
  void Init() override {}
  void WipeQuestsByMapId(std::int32_t) override {}
  void OnHeroStopped(MapTile*) override {}
  void RefreshKiosksQuestsGoals() override {}
  std::shared_ptr<Quest> FirstReachMapQuest(std::int32_t) const override { return nullptr; }
  // Scans in list order and returns the first match; without a value the type alone decides. Asked
  // for ReachMap and 3 over reach_2, own_shop (Own, 3) and "reach_3 old", it passes the first by
  // value and the second by type, and returns "reach_3 old".
  std::optional<std::string> FirstQuestIdWithGoal(EEventTrackerType type,
                                                  std::optional<std::int32_t> value) const override {
    for (const Goal& goal : goals)
      if (goal.type == type && (!value || goal.value == *value)) return goal.id;
    return std::nullopt;
  }
  std::vector<Goal> goals;
};

// A development build's console with the district commands and a "q_start" that notes the ids it gets,
// five districts saved with the hero in district 2.
class DistinctAreaCheatsTest : public ::testing::Test {
 protected:
  DistinctAreaCheatsTest() {
    h.Boot();
    container.Bind<IMapsProvider>().FromInstance(std::make_shared<Maps>());
    container.BindInterfacesTo<DistrictsStorage>().AsSingle();
    container.Install<ServiceLocatorInstaller>();
    container.Resolve<ServiceLocator>();
    // The concrete type is needed for SetDataSilent, and it is the same single instance the
    // commands change, so the tests can read their effect from it.
    districts = std::dynamic_pointer_cast<DistrictsStorage>(container.Resolve<IDistrictsStorage>());
    districts->SetDataSilent(ModelType::Of<DistrictsModel>().CreateDefault());
    // Being in district 2 makes 3 the next district, which the warning text and the reach_3 goal
    // rely on.
    districts->SetDistrictIndex(2);
    console->Add("q_start", "", [this](const std::string& id) { started.push_back(id); }, {{"id"}});
    cheats = std::make_unique<DistinctAreaCheats>(console, Config(EBuildEnvironment::Dev));
    // Added after the cheats are built, so the commands have to find the quest manager when they
    // run.
    quests = &engine::GameObject::Create("quests").AddComponent<Quests>();
  }

  static std::shared_ptr<GameConfigSO> Config(EBuildEnvironment environment) {
    auto config = std::make_shared<GameConfigSO>();
    config->BuildEnvironment = environment;
    return config;
  }

  // Declared first and therefore destroyed last, after the container, the console and the cheats.
  testing_support::Harness h;
  engine::di::Container container;
  std::shared_ptr<DistrictsStorage> districts;
  std::shared_ptr<engine::console::DebugConsole> console = std::make_shared<engine::console::DebugConsole>();
  std::unique_ptr<DistinctAreaCheats> cheats;
  Quests* quests = nullptr;
  std::vector<std::string> started;
};

TEST_F(DistinctAreaCheatsTest, TheCommandsExistOnlyInDevelopmentBuilds) {
  struct Case {
    EBuildEnvironment environment;
    bool registered;
  } const cases[] = {{EBuildEnvironment::Dev, true}, {EBuildEnvironment::Stage, true}, {EBuildEnvironment::Prod, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::Enum::ToString(c.environment));
    // The fixture's console already holds the commands from its Dev build, so each case needs a
    // fresh one.
    const auto own = std::make_shared<engine::console::DebugConsole>();
    const DistinctAreaCheats registering(own, Config(c.environment));
    EXPECT_EQ(own->Execute("distinct_open 3").ok, c.registered);
    EXPECT_EQ(own->Execute("distinct_open_next").ok, c.registered);
  }
  // A null config counts as no development build: nothing is registered and the command is
  // unknown.
  const auto own = std::make_shared<engine::console::DebugConsole>();
  const DistinctAreaCheats withoutConfig(own, nullptr);
  EXPECT_FALSE(own->Execute("distinct_open 3").ok);
}

TEST_F(DistinctAreaCheatsTest, OpenNextStartsTheBossQuestElseTheQuestReachingTheNextDistrict) {
  const std::string warning =
      "[DistinctAreaCheats] не найден квест битвы с боссом для перехода на следующий район, поэтому будет "
      "произведен поиск квеста прямого перехода на район 3.";
  // The two log flags are independent: warns marks the fallback from boss to reach quest, fails
  // marks that the fallback found nothing either, so "neither" sets both. The id "reach_3 old"
  // contains a space and must still arrive at "q_start" as one argument.
  struct Case {
    const char* name;
    std::vector<Goal> goals;
    std::vector<std::string> started;
    bool warns;
    bool fails;
  } const cases[] = {
      {"the first boss quest before any reach quest",
       {{"reach_3", EEventTrackerType::ReachMap, 3}, {"boss_a", EEventTrackerType::WinBoss, 0},
        {"boss_b", EEventTrackerType::WinBoss, 0}},
       {"boss_a"}, false, false},
      {"no boss: the reach quest of the next district, not of another",
       {{"reach_2", EEventTrackerType::ReachMap, 2}, {"own_shop", EEventTrackerType::Own, 3},
        {"reach_3 old", EEventTrackerType::ReachMap, 3}},
       {"reach_3 old"}, true, false},
      {"neither", {{"reach_4", EEventTrackerType::ReachMap, 4}}, {}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    quests->goals = c.goals;
    // The list belongs to the fixture and would otherwise carry ids over from the previous case.
    started.clear();
    engine::LogCapture log;
    // Holds for the "neither" case too, where the failure shows only as a logged error.
    EXPECT_TRUE(console->Execute("distinct_open_next").ok);
    EXPECT_EQ(started, c.started);
    EXPECT_EQ(log.Contains(engine::LogType::Warning, warning), c.warns) << log.Dump();
    EXPECT_EQ(log.Contains(engine::LogType::Error, "[DistinctAreaCheats] не найден квест перехода на следующую локацию."),
              c.fails)
        << log.Dump();
  }
}

TEST_F(DistinctAreaCheatsTest, OpenUnlocksAnExistingDistrictAndRefusesAnIndexAboveTheMaps) {
  EXPECT_FALSE(districts->IsDistrictUnlocked(4));
  EXPECT_TRUE(console->Execute("distinct_open 4").ok);
  EXPECT_TRUE(districts->IsDistrictUnlocked(4));
  EXPECT_EQ(districts->LastUnlockedDistrict(), 4);

  engine::LogCapture log;
  EXPECT_TRUE(console->Execute("distinct_open 6").ok);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Не найден район с индексом: 6")) << log.Dump();
  EXPECT_FALSE(districts->IsDistrictUnlocked(6));
  // The refused index leaves the earlier unlock of district 4 as the last one.
  EXPECT_EQ(districts->LastUnlockedDistrict(), 4);

  // A word that is not a number is the console's error line; nothing runs.
  EXPECT_FALSE(console->Execute("distinct_open four").ok);
  EXPECT_FALSE(console->Execute("distinct_open").ok);
}

}  // namespace distinct_area_cheats_tests
