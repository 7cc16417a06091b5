/*
 * Runs the board's console commands by text and compares what they log, answer and change. A
 * console is filled by MapCheats, the fixture swaps in building data with simple number ranges,
 * and Run executes one line while collecting its log output and events. Bought tiles are the usual
 * starting point for upgrades, whose effects are read from levels, stats, the event list and the
 * recorded experience. One separate test runs the commands with no board present.
 */
#include "board/MapCheats.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/HeroBehaviour.h"
#include "board/tests/TileWorld.h"
#include "engine/LogCapture.h"
#include "tests/support/Harness.h"
#include "player/IPlayerExperienceController.h"

namespace map_cheats_tests {

using board_testing::TileWorldTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Stands in for the player's experience and only remembers what was added. The total stays 0
// whatever is paid in, and neither event is raised here.
class RecordingExperience final : public IPlayerExperienceController {
 public:
  std::int32_t Experience() const override { return 0; }
  void AddExperience(std::int32_t value) override { added.push_back(value); }
  void SetExperience(std::int32_t) override {}
  engine::Event<std::int32_t, std::int32_t>& OnExperienceChangedEvent() override { return changed; }
  engine::Event<std::int32_t>& PlayerLevelChanged() override { return levelChanged; }
  // One entry per call in call order, so a test can tell a single payment of 50 from several that
  // add up to it.
  std::vector<std::int32_t> added;
  engine::Event<std::int32_t, std::int32_t> changed;
  engine::Event<std::int32_t> levelChanged;
};

// The MapCheats object is destroyed when this function returns while the console lives on, so the
// registered commands must not depend on it.
std::shared_ptr<engine::console::DebugConsole> Console() {
  auto console = std::make_shared<engine::console::DebugConsole>();
  MapCheats cheats(console);
  return console;
}

// The cheats over the tile world, driven through the console. Kiosks T1_01 and T1_02 grow by ranges:
// Capacity and Sales over 3 steps (top level 5), Exp 10..50 over 5 levels; the businesses gain Exp 20..100.
class MapCheatsTest : public TileWorldTest {
 protected:
  MapCheatsTest() {
    // The cast makes the binding go under the interface type rather than under the recording
    // class.
    container.BindInstance(std::static_pointer_cast<IPlayerExperienceController>(experience));
    for (const char* id : {"T1_01", "T1_02"}) RangeKiosk(id);
    for (const char* id : {"B1_01", "B1_02"}) {
      // The info is copied, changed and put back under its id, so other holders of the old object
      // see no difference.
      auto info = std::make_shared<BusinessInfo>(*buildings->businesses[id]);
      info->stats[EStatType::Exp] = Range(EStatType::Exp, 20, 100, 5);
      buildings->businesses[id] = info;
    }
    // Both handlers write to the list inherited from the fixture, so upgrade lines and purchase
    // lines such as "get" and "claim" stand in the order they were raised.
    MEvent::Subscribe<PlayEvent_UpgradeStat>(this, [this](const PlayEvent_UpgradeStat& e) {
      events.push_back("stat " + e.tileID + " " + engine::Enum::ToString(e.statType) + " " +
                       std::to_string(e.level));
    });
    MEvent::Subscribe<PlayEvent_UpgradeTile>(this, [this](const PlayEvent_UpgradeTile& e) {
      events.push_back("level " + e.tileID + " " + std::to_string(e.level));
    });
  }

  // Values are spread evenly from `start` at level 1 to `max` at the top level. Exp 10 to 50 over
  // 5 levels gives 10, 20, 30, 40, 50; Capacity 10 to 50 over 3 steps gives 10, 30, 50; Sales 2 to
  // 6 gives 2, 4, 6.
  static std::shared_ptr<const StatContainerBase> Range(EStatType type, std::int32_t start, std::int32_t max,
                                                        int levels) {
    auto table = std::make_shared<StatContainerUpgradableRange<std::int32_t>>(type);
    table->range = {start, max};
    table->maxLevel = levels;
    return table;
  }

  void RangeKiosk(const std::string& id) {
    auto info = std::make_shared<KioskInfo>(*buildings->kiosks[id]);
    info->stats[EStatType::Exp] = Range(EStatType::Exp, 10, 50, 5);
    info->upgradableStats[EStatType::Capacity] = Range(EStatType::Capacity, 10, 50, 3);
    info->upgradableStats[EStatType::Sales] = Range(EStatType::Sales, 2, 6, 3);
    buildings->kiosks[id] = info;
    auto row = std::make_shared<BuildingsData>();
    row->ID = id;
    // The kiosk's level counts the steps of both stats together: level 1 plus two stats with 2
    // raises each makes 5. Changing the 3 steps means changing this number as well.
    row->Levels = 5;
    row->UpgradeLevels = 3;
    buildings->rows[id] = row;
  }

  // The lines of the run that are the cheats' own or errors of the tiles; the tile animations' lines aside.
  // The console's own answer lines go to `answers` when given.
  std::vector<std::string> Run(const std::string& line, std::vector<std::string>* answers = nullptr) {
    // Drops what the test's own purchases raised, so `events` afterwards holds only what this
    // command caused.
    events.clear();
    engine::LogCapture log;
    auto result = console->Execute(line);
    if (answers) *answers = std::move(result.lines);
    std::vector<std::string> lines;
    for (auto& text : log.Lines())
      if (!text.starts_with("[Animator]")) lines.push_back(std::move(text));
    return lines;
  }

  // Member initialisers run before the constructor body, which is why the constructor can already
  // bind this object.
  std::shared_ptr<RecordingExperience> experience = std::make_shared<RecordingExperience>();
  std::shared_ptr<engine::console::DebugConsole> console = Console();
};

// A plain test without the fixture, so that nothing creates a board; the harness alone is set up.
TEST(MapCheatsWithoutBoardTest, TheBuyAndUpgradeCommandsRefuseWithoutABoard) {
  testing_support::Harness harness;
  const auto console = Console();
  // The precondition of the whole test: with a board left over, the commands would take another
  // path.
  ASSERT_EQ(MapBehaviour::inst(), nullptr);
  for (const char* line : {"kiosks_unlock_all", "businesses_unlock_all", "kiosks_upgrade_all",
                           "kiosks_upgrade 1 1", "businesses_upgrade_all", "businesses_upgrade 1 1"}) {
    SCOPED_TRACE(line);
    engine::LogCapture log;
    // Refusing counts as a successful command; the reason goes to the log and not into the result.
    EXPECT_TRUE(console->Execute(line).ok);
    EXPECT_THAT(log.Lines(), ElementsAre("[MapCheats]: MapBehaviour.inst is null"));
  }
  // One capture spans both commands and expects a single line: listing tiles without a board is
  // silent, and only the walk reports it.
  engine::LogCapture log;
  console->Execute("map_tiles_show");
  console->Execute("map_goto -t Trade");
  EXPECT_THAT(log.Lines(), ElementsAre("[MapCheats]: MapBehaviour.inst is null")) << "the walk says why not";
}

TEST_F(MapCheatsTest, EveryCommandIsRegisteredWithItsHelpText) {
  std::vector<std::string> names;
  for (const auto& command : console->Commands())
    if (command.name != "help") names.push_back(command.name);
  // The name map_goto stands twice because it is registered in two forms, one with a flag and one
  // without.
  EXPECT_THAT(names, ElementsAre("map_change", "map_change_anim", "map_goto", "map_goto", "map_tiles_show",
                                 "kiosks_unlock_all", "businesses_unlock_all", "kiosks_upgrade_all",
                                 "kiosks_upgrade", "businesses_upgrade_all", "businesses_upgrade"));
  ASSERT_EQ(console->Commands()[3].name, "map_goto");
  EXPECT_EQ(console->Commands()[3].help,
            "Позволяет передвинуться на ближайшую клетку нужного типа\n\nПроизводит посик по ID клетки\n"
            "При добавления флага -t производит поиск по типу клетки");
  // This index runs over the full list including "help", so kiosks_upgrade is at 9 here but at 8
  // in `names`.
  ASSERT_EQ(console->Commands()[9].name, "kiosks_upgrade");
  EXPECT_EQ(console->Commands()[9].help,
            "Прокачивает n киосков до уровня m. Параметры: количество киосков, целевой уровень");
}

TEST_F(MapCheatsTest, CountAndLevelBelowOneAreRefusedAndChangeNothing) {
  // Both tiles are bought and below their top level, so a command that failed to refuse would have
  // something to upgrade and the checks below would notice.
  Kiosk(1).BuyTile(false, false);
  Business(2).BuyTile(false, false);
  // In "kiosks_upgrade -2 0" both arguments are wrong and only the count is reported, which fixes
  // the order of the checks.
  const struct {
    const char* line;
    const char* refusal;
  } cases[] = {
      {"kiosks_upgrade 0 3", "[MapCheats]: Count must be greater than 0."},
      {"kiosks_upgrade -2 0", "[MapCheats]: Count must be greater than 0."},
      {"kiosks_upgrade 2 0", "[MapCheats]: Target level must be greater than 0."},
      {"businesses_upgrade 0 3", "[MapCheats]: Count must be greater than 0."},
      {"businesses_upgrade 1 -1", "[MapCheats]: Target level must be greater than 0."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_THAT(Run(c.line), ElementsAre(c.refusal));
    EXPECT_THAT(events, IsEmpty());
  }
  EXPECT_EQ(Kiosk(1).level(), 1);
  EXPECT_EQ(Business(2).level(), 1);
  EXPECT_THAT(experience->added, IsEmpty());
}

TEST_F(MapCheatsTest, GoToMovesTheHeroToTheClosestTileByTypeOrById) {
  auto& heroToken = engine::GameObject::Create("hero").AddComponent<HeroBehaviour>();
  game->hero = &heroToken;
  // Type names ignore case, so "tRaDe" works, while "kiosk" is no type name at all. An id may be
  // given in part: "_09" leads to tile 10, ten steps forward from tile 0. The unknown flag -x does
  // nothing and says nothing.
  const struct {
    const char* line;
    int target;  // -1: the hero stays
    const char* error;
    // The start of the command's answer; none when it refuses.
    const char* answer;
  } cases[] = {
      {"map_goto -t Fight", 5, nullptr, "[MapCheats]: The hero walks 5 tiles to "},
      {"map_goto -t tRaDe", 1, nullptr, "[MapCheats]: The hero walks 1 tile to "},
      {"map_goto B1_02", 7, nullptr, "[MapCheats]: The hero walks 7 tiles to B1_02."},
      {"map_goto _09", 10, nullptr, "[MapCheats]: The hero walks 10 tiles to "},
      {"map_goto -t kiosk", -1, "Invalid tile type: kiosk", nullptr},
      {"map_goto -t", -1, "Tile type name is missing after '-t' flag.", nullptr},
      {"map_goto -x Fight", -1, nullptr, nullptr},
      {"map_goto Z9", -1, "[MapCheats]: No tile id on this board contains 'Z9'; map_tiles_show lists them.",
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Each case starts over from tile 0, for the token as well as for the fixture's hero. Without
    // clearing the state and the target, a refused command would seem to have repeated the walk of
    // the case before.
    heroToken.MoveTo(&Tile(0));
    hero.tile = &Tile(0);
    heroToken.state = EHeroState::None;
    districts->ClearTargetHeroTile(0);
    std::vector<std::string> answers;
    const auto lines = Run(c.line, &answers);
    std::int32_t target = -1;
    // The target is read only while the hero is moving; otherwise it keeps the -1 that the table
    // uses for staying put.
    if (heroToken.state == EHeroState::Moving) districts->TryGetTargetHeroTile(0, target);
    EXPECT_EQ(target, c.target);
    if (c.error)
      EXPECT_THAT(lines, ElementsAre(c.error));
    else
      EXPECT_THAT(lines, IsEmpty());
    if (c.answer)
      EXPECT_THAT(answers, ElementsAre(::testing::StartsWith(c.answer)));
    else
      EXPECT_THAT(answers, IsEmpty());
  }
}

TEST_F(MapCheatsTest, TheTileListShowsEveryTileInBoardOrder) {
  const auto lines = Run("map_tiles_show");
  // One line per tile, in ring order, so the line index equals the tile number.
  ASSERT_EQ(lines.size(), kRing.size());
  EXPECT_EQ(lines[0], "Id: X1 number: 0 type: XATA");
  EXPECT_EQ(lines[1], "Id: T1_01 number: 1 type: Trade");
  EXPECT_EQ(lines[11], "Id: E1_01 number: 11 type: Empty");
}

TEST_F(MapCheatsTest, UnlockingBuysEveryNeutralTileThroughThePurchaseWithoutPaying) {
  // A captured kiosk is not neutral, so the command has to pass over it: of the kiosks 1, 3, 6, 8
  // and 9 it buys four.
  Kiosk(3).CaptureTile();
  // The player holds some money, so a purchase that did charge would show up in the balance
  // compared below.
  Credit(100);
  const auto rub = Rub();
  board_testing::TileWorldTest::events.clear();
  EXPECT_THAT(Run("kiosks_unlock_all"),
              ElementsAre("Couldn't find kiosk info for tile T1_09", "[MapCheats]: Buyed 4 kiosks."));
  // Tile 9 is bought and counted even though the run also logs missing kiosk info.
  for (int number : {1, 6, 8, 9}) EXPECT_EQ(Tile(number).State(), ETileState::Acquired) << number;
  EXPECT_EQ(Tile(3).State(), ETileState::Captured);
  EXPECT_EQ(Rub(), rub);
  // The purchase's own events (T1_04 completes the kvass kiosks), then the claim of each kiosk.
  EXPECT_THAT(TileWorldTest::events,
              ElementsAre("level T1_01 1", "get T1_01", "claim T1_01", "level T1_03 1", "get T1_03",
                          "claim T1_03", "level T1_04 1", "get T1_04", "monopoly kvass", "claim T1_04",
                          "level T1_09 1", "get T1_09", "claim T1_09"));
  // Kiosk 3 is still captured, yet the answer is that all are bought: only neutral kiosks count as
  // left to buy.
  EXPECT_THAT(Run("kiosks_unlock_all"), ElementsAre("[MapCheats]: All kiosks are bought already."));

  EXPECT_THAT(Run("businesses_unlock_all"), ElementsAre("[MapCheats]: Buyed 3 business."));
  for (int number : {2, 7, 10}) EXPECT_EQ(Tile(number).State(), ETileState::Acquired) << number;
  EXPECT_THAT(Run("businesses_unlock_all"), ElementsAre("[MapCheats]: All businesses are bought already."));
}

TEST_F(MapCheatsTest, KioskUpgradesRaiseTheRangeStatsToTheTargetStepAndPayTheNewLevelsExperience) {
  Kiosk(1).BuyTile(false, false);
  Kiosk(3).BuyTile(false, false);
  // Every stat already stands at step 1.
  EXPECT_THAT(Run("kiosks_upgrade 2 1"), ElementsAre("[MapCheats]: Upgraded 0 kiosks to level 1."));
  EXPECT_THAT(events, IsEmpty());

  EXPECT_THAT(Run("kiosks_upgrade 1 2"), ElementsAre("[MapCheats]: Upgraded 1 kiosks to level 2."));
  // The target is a step of each stat and not the kiosk's level. Raising Capacity and Sales from
  // step 1 to 2 adds two levels, 1 to 3.
  EXPECT_EQ(Kiosk(1).level(), 3);
  EXPECT_EQ(Kiosk(1).GetCapacity(), 30);
  EXPECT_EQ(Kiosk(3).level(), 1);
  EXPECT_THAT(events,
              ElementsAre("stat T1_01 Capacity 2", "stat T1_01 Sales 2", "level T1_01 2", "level T1_01 3"));
  // A kiosk is paid once, for the level it ends on: 30 for level 3, with nothing for passing level
  // 2.
  EXPECT_THAT(experience->added, ElementsAre(30));

  // The target is each stat's top step.
  EXPECT_THAT(Run("kiosks_upgrade_all"), ElementsAre("[MapCheats]: Upgraded 2 kiosks to max level."));
  EXPECT_EQ(Kiosk(1).level(), 5);
  EXPECT_EQ(Kiosk(3).level(), 5);
  EXPECT_EQ(Kiosk(3).GetSales(), 6);
  EXPECT_THAT(experience->added, ElementsAre(30, 50, 50));
  // Both kiosks are at the top, so there is no candidate and the answer differs from "Upgraded 0",
  // which is given when kiosks could still grow but already meet the target.
  EXPECT_THAT(Run("kiosks_upgrade 5 5"), ElementsAre("[MapCheats]: Can't find any kiosk to upgrade."));
}

TEST_F(MapCheatsTest, BusinessUpgradesRaiseOneLevelAtATimeUpToTheTopLevel) {
  Business(2).BuyTile(false, false);
  Business(7).BuyTile(false, false);
  EXPECT_THAT(Run("businesses_upgrade 1 99"), ElementsAre("[MapCheats]: Upgraded 1 businesses to level 99."));
  // The requested 99 is cut off at the top level 5, although the answer repeats the number as
  // typed. A count of 1 takes the first business on the board and leaves tile 7 alone.
  EXPECT_EQ(Business(2).level(), 5);
  EXPECT_EQ(Business(7).level(), 1);
  EXPECT_THAT(events, ElementsAre("level B1_01 2", "level B1_01 3", "level B1_01 4", "level B1_01 5"));
  // Unlike kiosks, a business is paid for every level it passes: 40, 60, 80 and 100 for levels 2
  // to 5.
  EXPECT_THAT(experience->added, ElementsAre(40, 60, 80, 100));

  // The business on tile 2 is already at the top and is not counted, so only one is reported.
  EXPECT_THAT(Run("businesses_upgrade_all"), ElementsAre("[MapCheats]: Upgraded 1 businesses to max level."));
  EXPECT_EQ(Business(7).level(), 5);
  EXPECT_THAT(Run("businesses_upgrade_all"),
              ElementsAre("[MapCheats]: Can't find any businesses to upgrade."));
}

}  // namespace map_cheats_tests
