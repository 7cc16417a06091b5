/*
 * Sends typed lines to a development console that carries the fight commands, then reads the fight
 * manager, the log and the fakes for their effect. A test first puts the manager in a state: Init
 * alone leaves it before the fight, while Start gives a running one. Run then reports only whether
 * the console accepted the line, so a command that declines to act still returns true and the
 * refusal has to be read from the log. The infinite-health switches are static and would outlive a
 * test, so the fixture clears them. Services are looked up through the container, which lets a
 * test bind a fake or leave one out.
 */
#include "fight/FightCheats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fight/BossData.h"
#include "fight/FightCaseCheats.h"
#include "fight/IBossDataProvider.h"
#include "fight/IFightEntrance.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "fight/tests/FightFixture.h"
#include "ui/components/SpriteProgressbar.h"

namespace fight_cheats_tests {

using fight_fixture::FightFixture;
using fight_fixture::Stats;

// The share of the full bar the fill is drawn at.
float FillShare(const SpriteProgressbar& bar) {
  // The fill's own width times the scale it inherits gives the width on screen. The extents are
  // half of the full width, hence the doubling: extents of 2 with a fill of 4 at scale 1 give 1,
  // and the same fill at scale 0.5 gives 0.5.
  return bar.fillRend->size().x * bar.bgT->lossyScale().x / (2 * bar.startFillBounds.extents.x);
}

// Makes a new config on each call, so the environments compared in one test share no state.
std::shared_ptr<GameConfigSO> ConfigOf(EBuildEnvironment environment) {
  auto config = std::make_shared<GameConfigSO>();
  config->BuildEnvironment = environment;
  return config;
}

class Bosses final : public IBossDataProvider {
 public:
  // A map without a row gives null instead of an insertion, so a test may fill a few maps and
  // leave the others as gaps.
  std::shared_ptr<const BossData> GetBossData(std::int32_t mapIndex) const override {
    const auto it = rows.find(mapIndex);
    return it == rows.end() ? nullptr : it->second;
  }
  std::map<std::int32_t, std::shared_ptr<const BossData>> rows;
};

class Entrance final : public IFightEntrance {
 public:
  bool CanEnterFight() const override { return true; }
  // Keeps the whole fight as it was handed over, so a test can check the squads inside it and also
  // how many times a fight was entered.
  void EnterFight(FightData fightData) override { entered.push_back(std::move(fightData)); }
  std::vector<FightData> entered;
};

// A fight manager with its fakes and a development console carrying the fight commands.
class FightCheatsTest : public ::testing::Test, public FightFixture {
 protected:
  // Both cheat objects are locals that are gone when the constructor returns, while the tests run
  // the commands later. The registered commands must therefore hold what they need themselves and
  // not refer back to these objects.
  FightCheatsTest() {
    container.Bind<IFightEndController>().FromInstance(end);
    FightCheats cheats(console, ConfigOf(EBuildEnvironment::Dev));
    FightCaseCheats caseCheats(console, ConfigOf(EBuildEnvironment::Dev));
  }
  ~FightCheatsTest() override {
    // The flags are static members. The infinite-health test ends with both side switches on, and
    // without this reset the next test in the process would start with them.
    FightCheats::infiniteHPAllies = FightCheats::infiniteHPEnemies = FightCheats::infiniteHPAll = false;
  }

  // Gives one card per health value, with ids counting up from firstId: Side(100, {300, 400},
  // true) yields enemies 100 and 101. The tests start enemies at 100 and allies at 200, so the ids
  // of the two sides don't meet.
  std::vector<DromakCard> Side(std::int32_t firstId, const std::vector<std::int32_t>& hps, bool enemy) {
    std::vector<DromakCard> cards;
    for (std::size_t i = 0; i < hps.size(); ++i) {
      Stats s;
      s.hp = hps[i];
      cards.push_back(Card(firstId + static_cast<std::int32_t>(i), s, enemy));
    }
    return cards;
  }
  // False means that the console refused the line, for example over a missing or unreadable
  // argument. A command that ran and only logged a warning or an error gives true.
  bool Run(const std::string& line) { return console->Execute(line).ok; }

  // Initialised in the class, so it exists before the constructor body registers commands in it.
  std::shared_ptr<engine::console::DebugConsole> console = std::make_shared<engine::console::DebugConsole>();
};

TEST(FightCheatsRegistration, OnlyADevelopmentBuildHasTheCommands) {
  // These are the fourteen names the two cheat classes must register between them. A new command
  // has to be added here to be covered, since the count below ignores names it doesn't know.
  const std::vector<std::string> names{"fight_v", "fight_l", "fight_squad_all", "fight_flee", "fight_enemies_left",
                                       "fight_restart", "start_boss_fight", "start_boss_fight_by_map", "list_bosses",
                                       "fight_restart_in_scene", "inf_hp_a", "inf_hp_e", "inf_hp_all", "fight_case"};
  // Each environment gets its own console, because commands left from the previous pass would
  // spoil the count.
  for (const auto environment : {EBuildEnvironment::Dev, EBuildEnvironment::Stage, EBuildEnvironment::Prod}) {
    auto console = std::make_shared<engine::console::DebugConsole>();
    FightCheats cheats(console, ConfigOf(environment));
    FightCaseCheats caseCheats(console, ConfigOf(environment));
    std::size_t found = 0;
    for (const auto& command : console->Commands())
      found += std::find(names.begin(), names.end(), command.name) != names.end();
    EXPECT_EQ(found, environment == EBuildEnvironment::Prod ? 0u : names.size()) << engine::Enum::ToString(environment);
  }
}

TEST_F(FightCheatsTest, EndingAFightNeedsAPlacedSquadAndThenEndsAtOnceWithTheResult) {
  // The enemies are placed but the squad is empty, which is the state in which both ending
  // commands must decline.
  manager->Init(Data(Side(100, {100}, true), {}));
  for (const char* line : {"fight_v", "fight_l"}) {
    ASSERT_TRUE(Run(line));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[FightCheats] бой ещё не начат — отряд пуст, завершать нечего"));
    EXPECT_FALSE(manager->hasFinished);
    EXPECT_EQ(manager->fightData.result, EFightResult::None);
  }
  // An accepted command would end the fight in the next frame, so two frames are enough to show
  // that none was scheduled.
  harness.RunFrames(2);
  EXPECT_TRUE(end->ended.empty());

  for (const auto& [line, result] : {std::pair{"fight_v", EFightResult::Victory}, std::pair{"fight_l", EFightResult::Defeat}}) {
    SCOPED_TRACE(line);
    // Clearing the manager and the recorded ends makes the second pass count its own fight, not
    // the one the first pass finished.
    manager->Clear();
    end->ended.clear();
    Start(Data(Side(100, {100}, true), Side(200, {100}, false)));
    // A speed other than 1 is set first, so the check below proves that ending the fight puts
    // normal speed back.
    engine::Time::SetTimeScale(3);
    ASSERT_TRUE(Run(line));
    EXPECT_TRUE(manager->hasFinished);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    harness.RunFrames(1);
    ASSERT_EQ(end->ended.size(), 1u) << "the fight ends in the next frame, without the end delay";
    EXPECT_EQ(end->ended[0].result, result);
    ASSERT_TRUE(Run(line)) << "a finished fight is not finished again";
    // Runs past the ordinary end delay as well, so that a second, delayed end would be caught and
    // not just an immediate one.
    harness.RunFor(manager->fightEndDelay + 0.1);
    EXPECT_EQ(end->ended.size(), 1u);
  }
}

TEST_F(FightCheatsTest, LeavingEnemiesFellsTheRestAndSetsTheKeptOnesHealthWithinOneAndTheirMaximum) {
  struct Case {
    std::string line;
    // Expected health of the enemies left standing, in list order. Its length is also the number
    // that must survive.
    std::vector<std::int32_t> keptHealth;
  };
  // Keeping 2 at 500 gives 300 and 500, because the first enemy's maximum is only 300. Keeping 0
  // at 0 still leaves one enemy with 1 health, and keeping 9 at -5 leaves the five there are, each
  // raised to 1. No case may empty the side, as the fight must go on.
  for (const Case& c : {Case{"fight_enemies_left 2 500", {300, 500}}, Case{"fight_enemies_left 0 0", {1}},
                        Case{"fight_enemies_left 9 -5", {1, 1, 1, 1, 1}}}) {
    SCOPED_TRACE(c.line);
    manager->Clear();
    Start(Data(Side(100, {300, 1000, 1000, 1000, 1000}, true), Side(200, {100}, false)));
    ASSERT_TRUE(manager->hasInitFighters);
    // A copy taken before the command, so the indexes below follow the starting order whatever the
    // command does to the manager's own list.
    const std::vector<Fighter*> enemies = manager->enemies;
    ASSERT_EQ(enemies.size(), 5u);
    ASSERT_TRUE(Run(c.line));
    std::int32_t total = 0;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
      if (i < c.keptHealth.size()) {
        EXPECT_NE(enemies[i]->CurrentState(), FighterState::Dying) << i;
        EXPECT_EQ(enemies[i]->currentHealth, c.keptHealth[i]) << i;
        total += c.keptHealth[i];
      } else {
        EXPECT_EQ(enemies[i]->CurrentState(), FighterState::Dying) << i;
        EXPECT_EQ(enemies[i]->currentHealth, 0) << i;
      }
    }
    EXPECT_EQ(manager->enemiesCount, static_cast<std::int32_t>(c.keptHealth.size()));
    // The sum covers the kept enemies only, since the fallen stand at 0: the first case gives 300
    // + 500 = 800.
    EXPECT_EQ(manager->enemyHealth, total) << "the side's health follows every change";
    EXPECT_FALSE(manager->hasFinished);
  }
}

TEST_F(FightCheatsTest, LeavingEnemiesOutsideARunningFightWarnsAndChangesNothing) {
  // Init without Start leaves enemies in place but no running fight. The line itself is well
  // formed, so the console accepts it and the command has to decline.
  manager->Init(Data(Side(100, {300, 300}, true), Side(200, {100}, false)));
  ASSERT_TRUE(Run("fight_enemies_left 1 5"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[FightCheats] fight_enemies_left: бой не идёт"));
  EXPECT_EQ(manager->enemiesCount, 2);
  EXPECT_EQ(manager->enemies[1]->currentHealth, 300);
  EXPECT_FALSE(Run("fight_enemies_left 1")) << "the console refuses a missing argument";
  EXPECT_FALSE(Run("fight_enemies_left one 5")) << "and a word for a number";
}

TEST_F(FightCheatsTest, InfiniteHealthSwitchesExcludeEachOtherAndOffRestoresFullHealth) {
  Start(Data(Side(100, {300, 400}, true), Side(200, {100, 200}, false)));
  // 7 is nobody's full health here, so a fighter that was raised, restored or left alone can be
  // told apart.
  for (Fighter* f : manager->fighters) f->currentHealth = 7;
  ASSERT_TRUE(Run("inf_hp_a"));
  EXPECT_TRUE(FightCheats::IsInfiniteHPAllies());
  for (Fighter* f : manager->allies) EXPECT_EQ(f->currentHealth, FightCheats::InfiniteHealth);
  for (Fighter* f : manager->enemies) EXPECT_EQ(f->currentHealth, 7) << "the other side untouched";

  ASSERT_TRUE(Run("inf_hp_all"));
  EXPECT_TRUE(FightCheats::IsInfiniteHPAll());
  EXPECT_FALSE(FightCheats::IsInfiniteHPAllies()) << "only the all switch stays on";
  EXPECT_FALSE(FightCheats::IsInfiniteHPEnemies());
  for (Fighter* f : manager->fighters) EXPECT_EQ(f->currentHealth, FightCheats::InfiniteHealth);
  manager->enemies[0]->GetDamage(DamageArgs{50});
  EXPECT_EQ(manager->enemies[0]->currentHealth, FightCheats::InfiniteHealth) << "no damage taken";

  // The same line typed again switches it off. Health must return to each fighter's own maximum,
  // not to the 7 from before the cheat.
  ASSERT_TRUE(Run("inf_hp_all"));
  EXPECT_FALSE(FightCheats::IsInfiniteHPAll());
  for (std::size_t i = 0; i < manager->fighters.size(); ++i) {
    Fighter* f = manager->fighters[i];
    EXPECT_EQ(f->currentHealth, static_cast<std::int32_t>(f->maxHealth.value)) << i;
    // A fighter may have no bar or no fill, so the drawing is checked only where both exist. A
    // share of 1 means the bar was redrawn full along with the number.
    if (f->healthBar && f->healthBar->fillRend) {
      EXPECT_FLOAT_EQ(FillShare(*f->healthBar), 1) << i;
    }
  }

  // Turning on one side must leave the other side's switch alone, unlike the switch for all, which
  // cleared the side switch above.
  ASSERT_TRUE(Run("inf_hp_e"));
  ASSERT_TRUE(Run("inf_hp_a"));
  EXPECT_TRUE(FightCheats::IsInfiniteHPEnemies()) << "the side switches stand together";
  EXPECT_TRUE(FightCheats::IsInfiniteHPAllies());
}

TEST_F(FightCheatsTest, FleeingWorksFromTheSquadChoiceOnly) {
  // The fight is set up but not started, the one state in which fleeing is accepted.
  manager->Init(Data(Side(100, {100}, true), Side(200, {100}, false)));
  ASSERT_TRUE(Run("fight_flee"));
  ASSERT_EQ(end->left.size(), 1u);
  EXPECT_TRUE(end->left[0].didFlee);
  EXPECT_EQ(end->left[0].result, EFightResult::Defeat);

  manager->Clear();
  end->left.clear();
  // Once the fight runs, the same line must only warn: no departure reaches the end controller and
  // the flee mark stays unset.
  Start(Data(Side(100, {100}, true), Side(200, {100}, false)));
  ASSERT_TRUE(Run("fight_flee"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[FightCheats] fight_flee: нет экрана подготовки к бою"));
  EXPECT_TRUE(end->left.empty());
  EXPECT_FALSE(manager->fightData.didFlee);
}

TEST_F(FightCheatsTest, RestartingInTheSceneStartsTheSameFightOverFromTheSquadChoice) {
  Start(Data(Side(100, {100, 100}, true), Side(200, {100}, false)));
  // A result and a doubled speed are planted by hand, so the checks show that the restart clears
  // both.
  manager->fightData.result = EFightResult::Victory;
  engine::Time::SetTimeScale(2);
  ASSERT_TRUE(Run("fight_restart_in_scene"));
  EXPECT_FALSE(manager->hasInitFighters);
  EXPECT_EQ(manager->fightData.result, EFightResult::None);
  EXPECT_TRUE(manager->fightData.SelectedAllies.empty());
  EXPECT_TRUE(manager->allies.empty());
  EXPECT_EQ(manager->enemies.size(), 2u) << "the same enemies";
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(FightCheatsTest, ListingBossesCoversDistrictsOneToFiftyWithTheirPresetsAndPower) {
  auto bosses = std::make_shared<Bosses>();
  // Maps 1 and 50 are the edges of the listed range, and 0 and 51 lie just outside it. They have
  // rows too, so their absence from the log comes from the range and not from missing data.
  for (std::int32_t map : {0, 1, 50, 51}) {
    auto row = std::make_shared<BossData>();
    row->MapID = map;
    row->MobPresetIds = {"boss_" + std::to_string(map), "x"};
    row->PowerFactor = 1.5f;
    bosses->rows[map] = row;
  }
  container.Bind<IBossDataProvider>().FromInstance(bosses);
  ASSERT_TRUE(Run("list_bosses"));
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "Доступные боссы:"));
  // Each preset is followed by a comma and a space, and the power part brings its own, which is
  // where the two commas after x come from.
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "Карта 1: Стаканы босса = boss_1, x, , Сила = 1.5x"));
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "Карта 50: Стаканы босса = boss_50, x, , Сила = 1.5x"));
  EXPECT_FALSE(log.ContainsPart("Карта 0:"));
  EXPECT_FALSE(log.ContainsPart("Карта 51:"));
}

TEST_F(FightCheatsTest, CommandsWithoutTheirServiceLogAnErrorAndChangeNothing) {
  struct Case {
    const char* line;
    const char* error;
  };
  // The container has none of these services bound. The console still accepts each line, and the
  // command must name what it couldn't find instead of failing.
  for (const Case& c : {Case{"list_bosses", "[FightCheats] list_bosses: IBossDataProvider не найден"},
                        Case{"start_boss_fight", "[FightCheats] start_boss_fight: IQuestBoard не найден"},
                        Case{"start_boss_fight_by_map 3", "[FightCheats] start_boss_fight_by_map: IBossController не найден"},
                        Case{"fight_restart", "[FightCheats] fight_restart: IFightBoard не найден"},
                        Case{"fight_case A 0", "[fight_case] IFightEntrance не найден"}}) {
    SCOPED_TRACE(c.line);
    EXPECT_TRUE(Run(c.line));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error));
  }
  EXPECT_TRUE(roster->cards.empty());
}

TEST_F(FightCheatsTest, TheTestFightTakesItsVariantAndSquadAndLeavesTheRosterAlone) {
  struct Case {
    const char* line;
    const FightCaseCheats::Squad* allies;
    std::size_t squad;
  };
  auto entrance = std::make_shared<Entrance>();
  container.Bind<IFightEntrance>().FromInstance(entrance);
  for (std::int32_t id : {19, 20, 15, 16, 22, 133, 110, 107, 154, 116, 114, 111, 138, 128, 109, 129, 123})
    Template(id, Stats{});
  // Shares its id with the first ally of squad B but has level 3, so a command that wrote its
  // copies into the roster would change this card.
  DromakCard owned = Card(19, Stats{}, false, 3);
  roster->cards = {owned};
  // Covers the limits of both arguments. The letter is read in either case, and a variant that is
  // neither a nor b, such as bb, falls back to squad A. The squad number is held within range: 7
  // becomes 2 and -1 becomes 0.
  for (const Case& c : {Case{"fight_case b 7", &FightCaseCheats::AlliesB, 2},
                        Case{"fight_case B -1", &FightCaseCheats::AlliesB, 0},
                        Case{"fight_case a 1", &FightCaseCheats::AlliesA, 1},
                        Case{"fight_case bb 1", &FightCaseCheats::AlliesA, 1}}) {
    SCOPED_TRACE(c.line);
    entrance->entered.clear();
    ASSERT_TRUE(Run(c.line));
    ASSERT_EQ(entrance->entered.size(), 1u);
    const FightData& data = entrance->entered[0];
    EXPECT_EQ(data.mobData.type, EFightType::Attack);
    EXPECT_EQ(data.mobData.enemyName, "fight_case");
    ASSERT_EQ(data.mobData.mobsters.size(), 5u);
    ASSERT_EQ(data.FightOnlyAllies.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
      // Expected cards are read from the same tables the command uses, so changing a squad needs
      // no change here as long as it keeps five cards.
      const auto& enemy = FightCaseCheats::EnemySquads[c.squad][i];
      EXPECT_EQ(data.mobData.mobsters[i].ID, enemy.id);
      EXPECT_EQ(data.mobData.mobsters[i].level, enemy.level);
      EXPECT_EQ(data.mobData.mobsters[i].rankSegment, enemy.rankSegment);
      EXPECT_TRUE(data.mobData.mobsters[i].isEnemy);
      const auto& ally = (*c.allies)[i];
      EXPECT_EQ(data.FightOnlyAllies[i].ID, ally.id);
      EXPECT_EQ(data.FightOnlyAllies[i].level, ally.level);
      EXPECT_EQ(data.FightOnlyAllies[i].rankSegment, ally.rankSegment);
      EXPECT_FALSE(data.FightOnlyAllies[i].isEnemy);
      EXPECT_EQ(data.SelectedAllies[i], ally.id);
    }
    ASSERT_EQ(roster->cards.size(), 1u) << "nothing written to the roster";
    EXPECT_EQ(roster->cards[0].level, 3);
  }
  EXPECT_TRUE(log.ContainsPart("[fight_case] b: сила дромаков ")) << log.Dump() << "the variant as typed";
}

// The copies fight in place of the roster's cards, and the end of the fight writes none of them back.
TEST_F(FightCheatsTest, FightOnlyAlliesFightAtTheirOwnLevelsAndGainNothingInTheRoster) {
  DromakCard owned = Card(19, Stats{}, false, 3);
  roster->cards = {owned};
  // The built fight brings a copy of card 19 at level 9, while the roster owns the same id at
  // level 3. That difference shows which of the two is fighting.
  FightData data = FightCaseCheats::BuildCase("b", 0);
  // The ids are taken from the built fight itself, so templates exist for whichever cards the
  // squads hold.
  for (const DromakCard& card : data.mobData.mobsters) Template(card.ID, Stats{});
  for (const DromakCard& card : data.FightOnlyAllies) Template(card.ID, Stats{});
  Start(data);
  ASSERT_EQ(manager->allies.size(), 5u) << "every copy fights, owned or not";
  EXPECT_EQ(manager->allies[0]->DromakCard.ID, 19);
  EXPECT_EQ(manager->allies[0]->DromakCard.level, 9) << "the copy's level, not the roster's 3";
  ASSERT_TRUE(Run("fight_v"));
  harness.RunFor(manager->fightEndDelay + 0.1);
  ASSERT_EQ(end->ended.size(), 1u);
  ASSERT_EQ(roster->cards.size(), 1u);
  EXPECT_EQ(roster->cards[0].level, 3);
  EXPECT_EQ(roster->cards[0].experience, 0);
  // Experience is read from the result lines as well as from the roster, as a gain might be
  // reported without being stored.
  for (const auto& line : results->Differences()) EXPECT_EQ(line.GainedXP, 0) << line.DromakId;
}

}  // namespace fight_cheats_tests
