/*
 * Drives a FightManager through small fights and checks how it pairs and places fighters, scales
 * enemies, awards experience, draws the location and ends. A test first prepares the fakes of the
 * fixture, then either calls Init to build the two sides or Start to get the fight going, and
 * afterwards reads the manager's public state, the captured log and the recorded results. Game
 * time moves through the run helpers, so each delay is stepped over on purpose. The manager and
 * the fakes live as long as the test, so a test that loops over cases calls Clear and empties the
 * recordings between them.
 */
#include "fight/FightManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/IMapVisualProvider.h"
#include "core/RoutineUtils.h"
#include "core/qa/QaTrace.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "fight/FighterTemplates.h"
#include "fight/tests/FightFixture.h"
#include "tests/support/DistrictsStorageStub.h"
#include "ui/components/SpriteProgressbar.h"

namespace fight_manager_tests {

using fight_fixture::FakeModel;
using fight_fixture::FightFixture;
using fight_fixture::Stats;

// The current district's location pictures: the one of an index a test gives, else none.
class Locations final : public IMapVisualProvider {
 public:
  engine::Task<std::shared_ptr<engine::Sprite>> GetMapSprite() override { co_return nullptr; }
  engine::Task<std::shared_ptr<engine::Sprite>> GetBannerSprite(std::int32_t, EItemType) override { co_return nullptr; }
  // The index is noted before the lookup, so a request for a picture that does not exist is
  // counted too. An unknown index answers null, which is the case that sends the manager to its
  // default picture.
  engine::Task<std::shared_ptr<engine::Sprite>> GetFightLocationSprite(std::int32_t index) override {
    asked.push_back(index);
    const auto it = pictures.find(index);
    co_return it == pictures.end() ? nullptr : it->second;
  }
  engine::Task<std::shared_ptr<engine::Sprite>> GetRandomFightLocationSprite() override { co_return nullptr; }
  engine::Task<std::int32_t> GetRandomFightLocationIndex() override { co_return 0; }
  void ReleaseFightLocations() override {}
  std::map<std::int32_t, std::shared_ptr<engine::Sprite>> pictures;
  std::vector<std::int32_t> asked;
};

class FightManagerTest : public ::testing::Test, public FightFixture {
 protected:
  // Ids run upwards from firstId: Side(100, 3, true) gives the cards 100, 101 and 102. The tests
  // keep enemies in the hundreds from 100 and allies from 200 or 300, so an id in a skin name or
  // log line tells the side.
  std::vector<DromakCard> Side(std::int32_t firstId, int count, bool enemy, std::int32_t level = 1,
                               Stats s = Stats{}) {
    std::vector<DromakCard> cards;
    for (int i = 0; i < count; ++i) cards.push_back(Card(firstId + i, s, enemy, level));
    return cards;
  }
  // A fighter that is not in the list, or a null target, gives the size of the list. The pairing
  // test expects at most size - 1, so a missing target cannot pass as a match.
  static std::int32_t IndexOf(const std::vector<Fighter*>& side, const Fighter* f) {
    return static_cast<std::int32_t>(std::find(side.begin(), side.end(), f) - side.begin());
  }
};

TEST_F(FightManagerTest, TheFirstPairingMatchesByIndexAndSendsTheSpareFightersToTheLastOfTheOtherSide) {
  struct Case {
    int allies, enemies;
    std::vector<std::string> lines;
  };
  // With 3 allies against 5 enemies, pairs 0 to 2 face each other and enemies 3 and 4 both go to
  // ally 2, the last one. The second case mirrors this for spare allies.
  const std::vector<Case> cases{{3, 5, {"enemy 3 target 2", "enemy 4 target 2"}},
                                {5, 3, {"ally 3 target 2", "ally 4 target 2"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.allies);
    manager->Clear();
    log.Clear();
    // Data takes the enemies first and the allies second. Both are plain lists of cards, so the
    // compiler does not notice a swap.
    Start(Data(Side(100, c.enemies, true), Side(200, c.allies, false)));
    ASSERT_EQ(manager->allies.size(), static_cast<std::size_t>(c.allies));
    ASSERT_EQ(manager->enemies.size(), static_cast<std::size_t>(c.enemies));
    for (std::size_t i = 0; i < manager->allies.size(); ++i)
      EXPECT_EQ(IndexOf(manager->enemies, manager->allies[i]->target.get()), std::min<int>(i, c.enemies - 1));
    for (std::size_t i = 0; i < manager->enemies.size(); ++i)
      EXPECT_EQ(IndexOf(manager->allies, manager->enemies[i]->target.get()), std::min<int>(i, c.allies - 1));
    for (const std::string& line : c.lines) EXPECT_TRUE(log.Contains(line)) << line << log.Dump();
    EXPECT_TRUE(manager->hasInitFighters);
  }
}

TEST_F(FightManagerTest, AGangFillsTheUpperPlacesAndNoMoreThanTheTeam) {
  // Seven enemy cards are offered and five fighters are built. The separate count has to agree
  // with the length of the list, since other tests read the outcome from it.
  manager->Init(Data(Side(100, 7, true), Side(200, 1, false)));
  EXPECT_EQ(manager->enemies.size(), 5u);
  EXPECT_EQ(manager->enemiesCount, 5);
  manager->Clear();
  manager->Init(Data(Side(110, 2, true), Side(200, 1, false)));
  ASSERT_EQ(manager->enemies.size(), 2u);
  // The heights are given out from the top: the first of the two enemies stands at 3.4 and the
  // second at 1.7. The sides face each other along x, with the first enemy at 5 and the ally at
  // -1.
  EXPECT_FLOAT_EQ(manager->enemies[0]->currentPosition.y, 3.4f);
  EXPECT_FLOAT_EQ(manager->enemies[1]->currentPosition.y, 1.7f);
  EXPECT_FLOAT_EQ(manager->enemies[0]->currentPosition.x, 5);
  EXPECT_FLOAT_EQ(manager->allies[0]->currentPosition.x, -1);
}

TEST_F(FightManagerTest, EnemyFactorsComeFromTheBalanceRowOfTheFightTypeExceptRaidAndPvp) {
  // Attack gets a damage factor of 2 and a health factor of 3. Claim has no row of its own here
  // and is expected to read this one, so it ends up with the same 2 and 3.
  battleRows->rows[EFightType::Attack] = battleRows->Row(EFightType::Attack, {2, 2}, {3, 3});
  struct Case {
    EFightType type;
    float damage, health;
    bool asked;
  };
  // Raid and the two PvP types must not consult the table at all. Defence does consult it, finds
  // no row and falls back to factors of 1, so the factors alone would not tell these cases apart;
  // the asked flag does.
  for (const Case& c : {Case{EFightType::Claim, 2, 3, true}, Case{EFightType::Raid, 1, 1, false},
                        Case{EFightType::Pvp, 1, 1, false}, Case{EFightType::PvpDefence, 1, 1, false},
                        Case{EFightType::Defence, 1, 1, true}}) {
    SCOPED_TRACE(engine::Enum::ToString(c.type));
    manager->Clear();
    // Emptied for each case so that the size below counts the lookups of a single Init.
    battleRows->asked.clear();
    manager->Init(Data(Side(100, 1, true), Side(200, 1, false), c.type));
    EXPECT_EQ(battleRows->asked.size(), c.asked ? 1u : 0u);
    if (c.type == EFightType::Claim) {
      EXPECT_EQ(battleRows->asked.at(0).second, EFightType::Attack);
    }
    EXPECT_FLOAT_EQ(manager->enemies[0]->damageFactor, c.damage);
    EXPECT_FLOAT_EQ(manager->enemies[0]->maxHealthFactor, c.health);
  }
  EXPECT_TRUE(log.Contains("No battle info found of type Defence for level 0!")) << log.Dump();
  // The manager still holds the last case of the loop, Defence, where the factor of 1 leaves the
  // one enemy at its plain 100 health.
  EXPECT_EQ(manager->startEnemyHealth, 100);
}

TEST_F(FightManagerTest, ExperienceScalesByTheLevelMeansAndTheLossAndSkipsCappedCards) {
  struct Case {
    EFightType type;
    bool lost;
    std::int32_t gained;
  };
  int changes = 0;
  manager->OnDromakChanged.Subscribe([&changes](const Analytics::Data::DromaksDetails&) { ++changes; });
  // The allies' levels 3, 5 and 4 average 4 and the enemies' average 6. That ratio of 1.5 shows as
  // 150 points for a win and half of them, 75, for a loss; a raid gives nothing.
  for (const Case& c : {Case{EFightType::Attack, false, 150}, Case{EFightType::Attack, true, 75},
                        Case{EFightType::Raid, false, 0}}) {
    SCOPED_TRACE(c.gained);
    manager->Clear();
    // The roster and the counter outlive a case. Without the reset, the two level changes of the
    // first case would be counted again in the second, which expects none.
    roster->cards.clear();
    changes = 0;
    std::vector<DromakCard> squad = Side(200, 2, false, 4);
    squad.push_back(Card(202, Stats{}, false, 4));
    // The third card takes part in the same fight as the others but is at its cap, so it gains 0
    // where they gain 150. Its level still counts in the allies' average.
    rarity->capped = {202};
    squad[0].level = 3;
    squad[1].level = 5;
    manager->Init(Data(Side(100, 2, true, 6), squad, c.type));
    // No blow is struck in this test: an ally count of zero is what makes EndFight treat the fight
    // as lost.
    if (c.lost) manager->alliesCount = 0;
    manager->EndFight();
    const auto& lines = results->Differences();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].GainedXP, c.gained);
    EXPECT_EQ(lines[1].GainedXP, c.gained);
    EXPECT_EQ(lines[2].GainedXP, 0);  // capped before the fight
    // The step to the next level lies at 100 points here, so 150 lifts the first card from 3 to 4
    // while 75 leaves it at 3.
    EXPECT_EQ(lines[0].HasLeveledUp, c.gained >= 100);
    EXPECT_EQ(lines[0].NewLevel, c.gained >= 100 ? 4 : 3);
    // One event per card that gained a level: the two uncapped ones after a win, none after a loss
    // or a raid.
    EXPECT_EQ(changes, c.gained >= 100 ? 2 : 0);
    EXPECT_FLOAT_EQ(lines[0].HealthPercent, 1);
  }
}

TEST_F(FightManagerTest, AnAllyStartsWithItsShareOfHealthWhileTheSideCountsItsWholeMaximum) {
  FightData data = Data(Side(100, 1, true), Side(200, 2, false));
  // Ally 201 enters with 0.55 of its 100 health, that is 55. The side's current health is then 100
  // + 55 = 155, while its starting figure stays at the full 200.
  data.InitialHealthFactors[201] = 0.55f;
  manager->Init(data);
  EXPECT_EQ(manager->allies[1]->currentHealth, 55);
  EXPECT_EQ(manager->startAllyHealth, 200);
  EXPECT_EQ(manager->allyHealth, 155);
}

TEST_F(FightManagerTest, TheEndWaitsItsDelayAtTimeScaleOneAndAHandlerCanTakeItOver) {
  manager->Init(Data(Side(100, 1, true), Side(200, 1, false)));
  // The fight is sped up first, so the check after FinalizeFight shows that the scale drops back
  // to 1 at once and not when the delay is over.
  engine::Time::SetTimeScale(2);
  manager->FinalizeFight(0.0f);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  harness.RunFrames(2);
  EXPECT_EQ(end->ended.size(), 1u);

  // Called without an argument, the end comes between 2.4 and 2.6 seconds later. The recorded
  // endings add up over the test, hence 1 before that moment and 2 after it.
  manager->FinalizeFight();
  harness.RunFor(2.4);
  EXPECT_EQ(end->ended.size(), 1u);
  harness.RunFor(0.2);
  EXPECT_EQ(end->ended.size(), 2u);

  int endings = 0;
  manager->OnFightEnding.Subscribe([&](const FightData&, const Analytics::Data::FightDetails&) {
    ++endings;
    // The flag is set while the event is being raised, so EndFight has to read it after its
    // handlers have run. Read any earlier, it would still call the end controller and make a third
    // ending.
    manager->SkipDefaultEndHandler = true;
  });
  manager->EndFight();
  EXPECT_EQ(endings, 1);
  EXPECT_EQ(end->ended.size(), 2u);
}

TEST_F(FightManagerTest, AClearWhileFightersInitialiseSkipsTheStart) {
  // The model's animator waits on this source, which keeps the fighters' initialisation open until
  // the test completes it.
  FakeModel::nextAnimator = std::make_shared<engine::TaskCompletionSource<>>();
  const auto animator = FakeModel::nextAnimator;
  manager->Init(Data(Side(100, 1, true), Side(200, 1, false)));
  EXPECT_EQ(manager->PendingInitializations(), 2u);
  engine::Task<> start = manager->StartFight();
  harness.RunFrames(2);
  // The order matters: the fight is cleared while StartFight is still waiting, and only then does
  // the animator arrive. The resumed start finds its fight gone and must leave hasInitFighters
  // false.
  manager->Clear();
  animator->TrySetResult();
  harness.RunUntil([&start] { return start.IsCompleted(); });
  EXPECT_TRUE(log.Contains("[FightManager] Fight was cleared while fighters were initializing, start skipped"));
  EXPECT_FALSE(manager->hasInitFighters);
}

TEST_F(FightManagerTest, AFighterWithoutAModelIsRemovedAndAnEmptiedSideEndsTheFightEarly) {
  // One fighter of each side lacks its skin, enemy 101 and ally 200, so both sides shrink from two
  // to one without either becoming empty.
  visuals->missing = {"skin_101", "skin_200"};
  FightData data = Data(Side(100, 2, true), Side(200, 2, false));
  data.SelectedAllies.push_back(999);  // selected but not owned
  Start(data);
  EXPECT_TRUE(log.Contains("[FightManager] SHOULD NEVER HAPPEN: enemy fighter for dromak 101 has no visual despite "
                           "the skin preload gate — removed from fight (safety net)"))
      << log.Dump();
  EXPECT_TRUE(log.ContainsPart("SHOULD NEVER HAPPEN: ally fighter for dromak 200"));
  EXPECT_EQ(manager->enemiesCount, 1);
  EXPECT_EQ(manager->alliesCount, 1);
  // The starting health is lowered together with the counts. Left at 200, it would include a
  // fighter that can never be hit.
  EXPECT_EQ(manager->startEnemyHealth, 100);
  EXPECT_EQ(manager->startAllyHealth, 100);
  EXPECT_EQ(manager->fighters.size(), 2u);

  // The fight runs to its end; the removed ally and the unowned id keep their lines.
  FakeModel::autoLand = true;
  ASSERT_TRUE(RunUntil([this] { return !end->ended.empty(); })) << log.Dump();
  const auto& lines = results->Differences();
  // Three ids were selected, so three lines are expected, although one ally fought. The removed
  // ally 200 moves to index 1 behind the one that stayed, and the unowned 999 comes last with
  // nothing but its id filled in.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], (AllyAfterFightDifference{200, 0, 1, 100, 1, false}));
  EXPECT_EQ(lines[2], (AllyAfterFightDifference{999, 0, 0, 0, 0, false}));
  EXPECT_EQ(end->lastDetails.SpeedUpCoef, "1");

  // Nobody left on the ally side: the fight is lost at once.
  manager->Clear();
  log.Clear();
  visuals->missing = {"skin_300"};
  // Emptied so that the ending read below belongs to the second fight and not to the first.
  end->ended.clear();
  Start(Data(Side(120, 1, true), {Card(300, Stats{}, false)}));
  EXPECT_TRUE(log.Contains("[FightManager] SHOULD NEVER HAPPEN: ally side is empty after the visual check (allies 0, "
                           "enemies 1, fight type Attack) — fight finished early (safety net)"))
      << log.Dump();
  // The manager counts as finished as soon as Start returns, but the end controller hears of it
  // only after the default delay, which 2.7 seconds outlast.
  EXPECT_TRUE(manager->hasFinished);
  harness.RunFor(2.7);
  ASSERT_EQ(end->ended.size(), 1u);
  EXPECT_EQ(end->ended[0].result, EFightResult::Defeat);
}

// With the QA trace on, a started fight writes the fighter it dropped for its missing visual, its enemies and
// the speed it runs at; the trace's calls exist only in a build with the switch.
TEST_F(FightManagerTest, WithTheTraceOnAStartWritesTheMissingVisualTheEnemiesAndTheSpeed) {
  if (!QaTrace::Compiled()) GTEST_SKIP() << "the trace's calls are built only with the switch";
  // The trace state is global, so it is reset here and again after the lines are collected;
  // otherwise it would stay on for the tests that follow.
  QaTrace::Testing::Reset();
  QaTrace::SetEnabled(true);
  visuals->missing = {"skin_101"};
  Start(Data(Side(100, 2, true), Side(200, 1, false)));
  std::vector<std::string> lines;
  // "[QA] <name> t=<seconds> <details>" read as "<name> <details>".
  for (const std::string& line : log.Lines())
    if (line.rfind("[QA] ", 0) == 0) {
      // In "[QA] fight_start t=1.5 type=Attack" the name begins at 5 and " t=" is found at 16, so
      // 11 characters are taken. The search from time + 1 steps over the space before t= and stops
      // at the one after 1.5, which leaves "fight_start type=Attack" without the changing time.
      const std::size_t time = line.find(" t=");
      lines.push_back(line.substr(5, time - 5) + line.substr(line.find(' ', time + 1)));
    }
  QaTrace::Testing::Reset();
  const Fighter* enemy = manager->enemies.at(0);
  // The power is read from the fighter rather than written out, so the test does not depend on the
  // power formula. Enemy 101 was dropped before the line is written, so the list holds 100 alone.
  const std::string listed = "100:" + std::to_string(enemy->DromakCard.power()) + ":L1";
  EXPECT_EQ(lines, (std::vector<std::string>{"trace state=on",
                                             "visual_missing where=fight type=enemy id=101 reason=no_visual",
                                             "fight_start type=Attack count=1 list=" + listed,
                                             "transition key=fight:speed to=1 src=start"}))
      << log.Dump();
}

TEST_F(FightManagerTest, AFighterThatNeverGetsReadyLeavesTheFightAndItsEmptiedSideLoses) {
  FakeModel::autoLand = true;
  Start(Data(Side(100, 1, true), Side(200, 2, false)));
  Fighter* enemy = manager->enemies.at(0);
  // Without its health bar the enemy is never ready to start.
  engine::Object::Destroy(&enemy->healthBar->gameObject());
  ASSERT_TRUE(RunUntil([this] { return !end->ended.empty(); }, 20)) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("SHOULD NEVER HAPPEN: enemy fighter for dromak 100 has no visual")) << log.Dump();
  EXPECT_EQ(end->ended[0].result, EFightResult::Victory);
  EXPECT_EQ(manager->enemiesCount, 0);
  EXPECT_EQ(manager->startEnemyHealth, 0);
  // A fighter taken out for want of its visuals is no kill: the allies win because the enemy side
  // is empty, yet no defeat is reported for it.
  EXPECT_TRUE(defeatedTypes.empty());
}

TEST_F(FightManagerTest, AWholeFightEndsInVictoryWithOneDefeatPerEnemy) {
  FakeModel::autoLand = true;
  Stats strong;
  // Only the allies get the higher damage; the enemies keep the default stats, which tips the
  // fight to the allies.
  strong.damage = 60;
  strong.cooldownMs = 400;
  Start(Data(Side(100, 3, true), Side(200, 3, false, 1, strong)));
  ASSERT_TRUE(RunUntil([this] { return !end->ended.empty(); })) << log.Dump();
  EXPECT_EQ(end->ended[0].result, EFightResult::Victory);
  // Data makes an Attack fight when no type is given, so each of the three enemies reports one
  // defeat of that type.
  EXPECT_EQ(defeatedTypes, std::vector<EFightType>(3, EFightType::Attack));
  EXPECT_EQ(manager->enemyHealth, 0);
  EXPECT_EQ(end->lastDetails.Status, "Victory");
  EXPECT_EQ(end->lastDetails.HealthLeft, std::to_string(manager->allyHealth));
  EXPECT_EQ(manager->deadFighters.size(), 3u);
}

TEST_F(FightManagerTest, AFighterFelledInsideATickCostsNoOtherFighterItsTurn) {
  // A hit lands within the very tick that throws it, so a fighter can die while the manager is
  // still walking through its list.
  FakeModel::landAtOnce = true;
  Start(Data(Side(100, 2, true), Side(200, 2, false)));
  FightFixture::Run(0.6);  // every fighter unlocked
  Fighter* victim = manager->allies[0];
  Fighter* hitter = manager->enemies[0];
  Fighter* next = manager->enemies[1];
  // The victim ticks first and falls in the third fighter's tick, to a hit that lands at once.
  ASSERT_EQ(manager->fighters, (std::vector<Fighter*>{victim, manager->allies[1], hitter, next}));
  // The hitter stands 1 away from the victim and the next enemy 3 away on the other axis, so that
  // the blow comes from the hitter.
  victim->currentPosition = {0, 0};
  hitter->currentPosition = {1, 0};
  next->currentPosition = {0, 3};
  hitter->SetTarget(victim);
  next->SetTarget(victim);
  // A timer run far ahead makes the attack due in this tick, and a single point of health lets
  // that one hit fell the victim.
  hitter->attackTimer = 10;
  victim->currentHealth = 1;
  // The flag has to be false beforehand, or finding it true at the end would prove nothing.
  ASSERT_FALSE(next->isSearchingTarget);
  // Exactly one tick is run. If the dead fighter left the list during the walk, the later ones
  // would move down a place and the last would be passed over, keeping its fallen target.
  manager->Tick();
  EXPECT_EQ(victim->CurrentState(), FighterState::Dying);
  // The last fighter still had its turn: it saw its target fall and began to look for another.
  EXPECT_EQ(next->target.get(), nullptr);
  EXPECT_TRUE(next->isSearchingTarget);
}

TEST_F(FightManagerTest, ClosestEnemyIsTheNearestOfTheOtherSideAndTheFirstOnATie) {
  manager->Init(Data(Side(100, 3, true), Side(200, 1, false)));
  Fighter* ally = manager->allies[0];
  // Enemies 0 and 1 are both 2 away, above and below, and enemy 2 is 3 away. The tie goes to the
  // one that comes first in the list.
  ally->currentPosition = {5, 0};
  manager->enemies[0]->currentPosition = {5, 2};
  manager->enemies[1]->currentPosition = {5, -2};
  manager->enemies[2]->currentPosition = {5, 3};
  EXPECT_EQ(manager->GetClosestEnemy(*ally), manager->enemies[0]);
  // Asked for an enemy, the same method searches the allies, so the one ally is the answer.
  EXPECT_EQ(manager->GetClosestEnemy(*manager->enemies[2]), ally);
}

TEST_F(FightManagerTest, TheFightIsDrawnDimmedOnItsLocationPictureOrTheDefaultOneAndBrightensAsItStarts) {
  auto locations = std::make_shared<Locations>();
  locations->pictures[1] = engine::Sprites::Get("fight_location_2_1");
  container.Bind<IMapVisualProvider>().FromInstance(locations);
  auto districts = std::make_shared<DistrictsStorageStub>();
  districts->index = 2;
  using engine::di::Optional;
  // The manager is constructed a second time to hand it the stub that says district 2. Each {} is
  // a dependency left absent, and the position of an argument decides which one it is.
  manager->Construct({}, {}, Optional<IAllySelectionController>(selection), {},
                     Optional<IFightAllyResultsController>(results), {},
                     Optional<IHeroController>(std::make_shared<fight_fixture::HeroLevel>()),
                     Optional<IDromaksStorage>(roster), Optional<IDistrictsStorage>(districts), {},
                     Optional<IFightingExperienceDataProvider>(experience), Optional<IFightDataProvider>(battleRows),
                     Optional<IDromakRarityDetailsProvider>(rarity), {}, Optional<IFightEndController>(end));
  // The brightening runs on the app-wide routine host.
  engine::GameObject::Create("Routines").AddComponent<RoutineUtils>().Init();
  const std::string warning = "[FightManager] District 2 has no fight location picture 0";
  struct Case {
    std::int32_t locationIndex;
    std::string drawn;
    bool warned;
  };
  // District 2 has picture 1 but no picture 0, so the second case draws the default sprite and
  // logs one warning that names both numbers.
  for (const Case& c : {Case{1, "fight_location_2_1", false},
                        Case{0, FighterTemplates::DefaultFightLocationSprite, true}}) {
    SCOPED_TRACE(c.locationIndex);
    log.Clear();
    FightData data = Data(Side(100, 1, true), Side(200 + c.locationIndex, 1, false));
    data.locationIndex = c.locationIndex;
    manager->Init(data);
    // The picture arrives through a task, so a frame has to pass before the background is read.
    harness.RunFrames(1);
    ASSERT_TRUE(manager->background);
    ASSERT_TRUE(manager->background->sprite());
    EXPECT_EQ(manager->background->sprite()->name(), c.drawn);
    EXPECT_EQ(manager->background->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(log.Count(engine::LogType::Warning), c.warned ? 1u : 0u) << log.Dump();
    EXPECT_EQ(log.ContainsPart(warning), c.warned) << log.Dump();
    engine::Task<> start = manager->StartFight();
    harness.RunUntil([&start] { return start.IsCompleted(); });
    // The red channel is caught on its way at 0.1 seconds, which shows a gradual change and not a
    // jump; 0.2 seconds later the picture has its full colours.
    FightFixture::Run(0.1);
    EXPECT_GT(manager->background->color.r, 0.5f);
    EXPECT_LT(manager->background->color.r, 1.0f);
    FightFixture::Run(0.2);
    EXPECT_EQ(manager->background->color, engine::Color::white());
    manager->Clear();
    // Clear takes the picture away and dims the background again, so the next fight starts from
    // the same half brightness.
    EXPECT_FALSE(manager->background->sprite());
    EXPECT_EQ(manager->background->color.r, 0.5f);
  }
  // One request per fight: neither the start nor the brightening asks for the picture again. The
  // raid below must leave this count at two.
  EXPECT_EQ(locations->asked, (std::vector<std::int32_t>{1, 0}));
  // A raid's fight keeps the street the raid lays out.
  manager->Init(Data(Side(100, 1, true), Side(300, 1, false), EFightType::Raid));
  harness.RunFrames(1);
  EXPECT_EQ(locations->asked.size(), 2u);
  EXPECT_FALSE(manager->background->sprite());
}

}  // namespace fight_manager_tests
