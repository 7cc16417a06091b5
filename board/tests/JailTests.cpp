/*
 * Checks the jail from three sides: the release and escape rules, the loading of the jail table
 * with its bindings, and the jail and granny tiles on the board. The rules run in a JailController
 * over fixed data and a plain authority, while the tiles run with a recorder in place of the dice
 * machine. Both fixtures build the same ring, and their tests reach tiles by index, so the order
 * of the ring matters to both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/IDiceRollStateMachine.h"
#include "board/JailBinaryCodec.h"
#include "board/JailController.h"
#include "board/JailDataProvider.h"
#include "board/JailInstaller.h"
#include "board/MapTile_Business.h"
#include "board/MapTile_Granny.h"
#include "board/MapTile_Jail.h"
#include "board/MapTile_Plain.h"
#include "board/tests/DiceWorld.h"
#include "board/tests/HeroSkinFakes.h"
#include "config/IBinaryConfigCodec.h"
#include "engine/LogCapture.h"
#include "board/HeroBehaviour.h"
#include "characters/model/DromakBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/rx/Subject.h"
#include "engine/task/Task.h"
#include "core/playevents/PlayEvent.h"
#include "player/IAuthorityController.h"
#include "tests/support/OneTableConfigs.h"
#include "tests/support/SourceTree.h"

namespace jail_tests {

using dice_testing::DiceWorldTest;

// A business whose lap income is set by the test.
class EarningBusiness final : public MapTile_Business {
 public:
  std::int32_t income = 0;
  CurrencyContainer GetIncomeMax() const override { return CurrencyContainer::RUB(income); }
};

// GetData hands out the member itself, so a test may fill data after the controller has been given
// this object.
class FixedJailData final : public IJailDataProvider {
 public:
  JailData data;
  const JailData& GetData() const override { return data; }
};

// Records the switches the tiles ask for.
class RecordingMachine final : public IDiceRollStateMachine {
 public:
  struct Switch {
    EDiceRollContext context;
    IDiceRollView* view;
  };
  std::vector<Switch> switches;
  // Move is the answer until a tile asks for the first switch; after that it is the last one asked
  // for.
  EDiceRollContext CurrentContext() const override {
    return switches.empty() ? EDiceRollContext::Move : switches.back().context;
  }
  void RequestRoll() override {}
  void SwitchTo(EDiceRollContext context, IDiceRollView* view) override {
    switches.push_back({context, view});
  }
};

// The Jail table from a payload text; no table when empty.
class JailTableConfigs final : public OneTableConfigs {
 public:
  explicit JailTableConfigs(std::string payload) : OneTableConfigs(ERemoteConfigs::Jail, std::move(payload)) {}
};

// The position counts: Tile(1) has to be the business, Tile(2) the jail and Tile(3) the granny,
// since the tests reach them with static_cast, which checks nothing at run time. The record
// lookups use 2 and 3 as well.
const std::vector<std::string> kRing = {"X1", "B1_01", "J1_01", "G1_01", "E1_01", "E1_02", "E1_03", "E1_04"};

// The authority as one value that never falls below 0.
class PlainAuthority final : public IAuthorityController {
 public:
  engine::rx::Observable<std::pair<std::int32_t, std::int32_t>> OnAuthorityChanged() const override {
    return changed.AsObservable();
  }
  std::int32_t Authority() const override { return value; }
  void Init() override {}
  // Setting raises nothing on changed, so observers stay silent. With 2 left, a loss of 3 ends at
  // 0 and not at -1; AddAuthority comes through here to get the same floor.
  void SetAuthority(std::int32_t v) override { value = std::max(0, v); }
  void AddAuthority(std::int32_t v) override { SetAuthority(value + v); }
  float GetProfitPercent() const override { return 1.0f; }
  std::int32_t GetFightAuthority(float, EFightResult) const override { return 0; }
  std::int32_t GetStartingAuthority() const override { return 0; }
  std::int32_t value = 0;
  engine::rx::Subject<std::pair<std::int32_t, std::int32_t>> changed;
};

class JailRulesTest : public DiceWorldTest {
 protected:
  JailRulesTest() {
    auto& holder = engine::GameObject::Create("earning");
    holder.SetActive(false);
    auto& business = holder.AddComponent<EarningBusiness>();
    business.tileID = "B";
    // Has to happen before Build, which makes the ring from the templates: Tile(1) is then an
    // EarningBusiness, as the cast in SetLapIncome requires.
    extraTemplates.push_back(engine::Ref<MapTile>(&business));
    Build(kRing);
    // A share of a quarter, 3 authority lost by paying, 2 gained by an escape and a minimum of
    // 200. The controller was already given this object, for members are built before the
    // constructor's body runs.
    data->data = {0.25f, 3, 2, 200};
    authority->SetAuthority(10);
  }

  void SetLapIncome(std::int32_t roubles) { static_cast<EarningBusiness&>(Tile(1)).income = roubles; }

  std::shared_ptr<FixedJailData> data = std::make_shared<FixedJailData>();
  std::shared_ptr<PlainAuthority> authority = std::make_shared<PlainAuthority>();
  // Declared last, because members are initialized in order and this one takes the two above.
  JailController jail{data, authority};
};

TEST_F(JailRulesTest, TheReleaseTakesAShareOfTheLapIncomeAtMostTheBalanceAndAtLeastTheMinimum) {
  // With the share at 0.25, 10'000 gives 2'500, and 10'003 gives 2'500.75, cut to 2'500. The
  // minimum replaces a price of 0 but does not lift the last row's: there 2'500 is capped by the
  // balance to 150 and stays at that, though the minimum is 200.
  const struct {
    std::int32_t income;
    std::int32_t balance;
    std::int32_t price;
    std::int32_t taken;
  } cases[] = {
      {10'000, 50'000, 2'500, 2'500},
      {10'000, 1'000, 1'000, 1'000},
      {10'003, 50'000, 2'500, 2'500},  // truncated towards zero
      {0, 5'000, 200, 200},
      {3, 5'000, 200, 200},  // a quarter of 3 roubles truncates to none
      // An empty balance caps the price at 0, so the minimum is asked; a balance never goes below 0, so
      // nothing is taken and nothing is reported as paid.
      {10'000, 0, 200, 0},
      {10'000, 150, 150, 150},
  };
  for (const auto& c : cases) {
    SetLapIncome(c.income);
    SetRoubles(c.balance);
    // Each release costs 3 authority, so it goes back to 10 every round to make 7 the right answer
    // for all rows.
    authority->SetAuthority(10);
    // Asked before paying, as the payment lowers the balance that caps the price.
    EXPECT_EQ(jail.GetReleasePrice(), Currency(EItemType::RUB, c.price)) << c.income << " " << c.balance;
    EXPECT_EQ(jail.ReleaseByPay(), Currency(EItemType::RUB, c.taken)) << c.income << " " << c.balance;
    EXPECT_EQ(Roubles(), c.balance - c.taken);
    EXPECT_EQ(authority->Authority(), 7);
  }
}

TEST_F(JailRulesTest, AnEscapeByADoubleGainsAuthorityAndPublishesItsAttempt) {
  std::vector<int> escapes;
  MEvent::Subscribe<PlayEvent_EscapeJail>(
      this, [&](const PlayEvent_EscapeJail& e) { escapes.push_back(e.attempts); });
  // The attempt number matters to the event alone. Both escapes gain the same 2, so 10 becomes 14.
  jail.OnDoubleDiceRelease(3);
  jail.OnDoubleDiceRelease(1);
  EXPECT_EQ(escapes, (std::vector<int>{3, 1}));
  EXPECT_EQ(authority->Authority(), 14);
}

TEST_F(JailRulesTest, ThePlayerIsInJailOnlyOnAJailTileWhoseVisitHasNotEndedInAnEscape) {
  EXPECT_FALSE(jail.IsPlayerInJailWithoutEscape()) << "the hero starts on the home tile";
  auto& cell = static_cast<MapTile_Jail&>(Tile(2));
  hero->SetTile(&cell);
  EXPECT_TRUE(jail.IsPlayerInJailWithoutEscape());
  cell.SetHasEscaped(true);
  EXPECT_FALSE(jail.IsPlayerInJailWithoutEscape());
  // The escape flag is cleared again after this, so the missing game is the one thing left that
  // can make the answer false.
  Game::inst = nullptr;
  cell.SetHasEscaped(false);
  EXPECT_FALSE(jail.IsPlayerInJailWithoutEscape());
}

TEST(JailDataProviderTest, TheFirstRowIsKeptAndAnEmptyTableIsLoggedAndReadsZeros) {
  JailDataProvider rows(std::make_shared<JailTableConfigs>(
      R"([{"PenaltyPercent":0.5,"LossOfAuthority":4,"GainOfAuthority":1,"MinReleasePrice":90},
          {"PenaltyPercent":0.9,"LossOfAuthority":9,"GainOfAuthority":9,"MinReleasePrice":9}])"));
  rows.InitializeConfig();
  EXPECT_EQ(rows.GetData(), (JailData{0.5f, 4, 1, 90}));
  for (const char* payload : {"", "[]"}) {
    // One capture for each payload, so that the error of the first cannot satisfy the check for
    // the second.
    engine::LogCapture log;
    JailDataProvider empty(std::make_shared<JailTableConfigs>(payload));
    empty.InitializeConfig();
    EXPECT_EQ(empty.GetData(), JailData{});
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "[JailDataProvider] Config Jail has no rows: the jail rules read zeros."));
  }
}

TEST(JailDataProviderTest, TheShippedTableHasOneRowThatLetsTheHeroPayOut) {
  const auto payload = engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/config/Jail.json");
  JailDataProvider shipped(std::make_shared<JailTableConfigs>(payload));
  shipped.InitializeConfig();
  EXPECT_GT(shipped.GetData().PenaltyPercent, 0.0f);
  // The minimum is what a hero with no lap income is asked for, so it may not be 0.
  EXPECT_GT(shipped.GetData().MinReleasePrice, 0);
  // The provider keeps the first row and ignores the rest, so a second one in the table would have
  // no effect.
  EXPECT_EQ(engine::json::Parse(payload).size(), 1u);
}

TEST(JailInstallerTest, TheProviderTheControllerAndTheCodecAreBoundBehindTheirInterfaces) {
  engine::di::Container container;
  container.BindInstance(std::static_pointer_cast<IRemoteConfigs>(std::make_shared<JailTableConfigs>(
      R"([{"PenaltyPercent":0.5,"LossOfAuthority":4,"GainOfAuthority":1,"MinReleasePrice":90}])")));
  container.Bind<IAuthorityController>().To<PlainAuthority>().AsSingle();
  container.Install<JailInstaller>();
  const auto initializers = container.ResolveAll<IConfigDataProviderInitializer>();
  ASSERT_EQ(initializers.size(), 1u);
  initializers[0]->InitializeConfig();
  EXPECT_EQ(container.Resolve<IJailDataProvider>()->GetData().MinReleasePrice, 90);
  EXPECT_TRUE(container.Resolve<IJailController>());
  const auto codecs = container.ResolveAll<IBinaryConfigCodec>();
  ASSERT_EQ(codecs.size(), 1u);
  // 0.25 and 1.5 are exact as floats, so the rows can be compared with == after the round trip;
  // the -1 shows that the sign is kept.
  const std::vector<JailData> rows = {{0.25f, 3, 2, 200}, {1.5f, -1, 0, 7}};
  engine::BinaryWriter writer;
  codecs[0]->Write(writer, &rows);
  const engine::Bytes bytes = writer.Take();
  engine::BinaryReader reader(bytes);
  EXPECT_EQ(*std::static_pointer_cast<const std::vector<JailData>>(codecs[0]->Read(reader)), rows);
}

class JailTilesTest : public DiceWorldTest {
 protected:
  JailTilesTest() {
    // Set before Build, so that the tiles made there hand their requests to the recorder.
    machine = &recording;
    Build(kRing);
  }

  MapTile_Jail& Jail() { return static_cast<MapTile_Jail&>(Tile(2)); }
  MapTile_Granny& Granny() { return static_cast<MapTile_Granny&>(Tile(3)); }
  bool CageIn(const char* state) { return Jail().cageAnimator->GetCurrentAnimatorStateInfo(0).IsName(state); }
  bool BarsShown() { return Jail().cageAnimator->transform().Find("Bars")->gameObject().activeSelf(); }

  RecordingMachine recording;
};

TEST_F(JailTilesTest, AStopOnAJailOrGrannyTileHandsTheDiceToItUnlessTheVisitIsOver) {
  ASSERT_TRUE(recording.switches.empty());
  hero->SetTile(&Jail());
  ASSERT_EQ(recording.switches.size(), 1u);
  EXPECT_EQ(recording.switches[0].context, EDiceRollContext::Jail);
  // The cast goes by way of IJailRollView to get the address of that view's base inside the tile;
  // the tile's own address may be a different one.
  EXPECT_EQ(recording.switches[0].view, static_cast<IDiceRollView*>(static_cast<IJailRollView*>(&Jail())));
  EXPECT_TRUE(Jail().IsPlayerOnTileNow);

  hero->SetTile(&Granny());
  ASSERT_EQ(recording.switches.size(), 2u);
  EXPECT_EQ(recording.switches[1].context, EDiceRollContext::Granny);
  EXPECT_EQ(recording.switches[1].view,
            static_cast<IDiceRollView*>(static_cast<IGrannyRollView*>(&Granny())));

  Jail().SetHasEscaped(true);
  Granny().SetHasRolled(true);
  // Cleared by hand, because the first stop set it: the last check then proves that a stop after
  // the escape does not set it again.
  Jail().IsPlayerOnTileNow = false;
  Jail().OnStopBy(true);
  Granny().OnStopBy(false);
  EXPECT_EQ(recording.switches.size(), 2u);
  EXPECT_FALSE(Jail().IsPlayerOnTileNow);
}

TEST_F(JailTilesTest, LeavingRestoresEveryTryAndClearsTheVisitFlags) {
  // Starting from 7 as well as from 0 shows that leaving sets the tries to 3 and does not add to
  // what was left.
  for (std::int32_t left : {0, 1, 3, 7}) {
    Jail().SetDiceRolls(left);
    Jail().SetHasEscaped(true);
    Jail().IsPlayerOnTileNow = true;
    Jail().OnLeave();
    EXPECT_EQ(Jail().DiceRolls(), 3) << left;
    EXPECT_FALSE(Jail().HasEscaped());
    EXPECT_FALSE(Jail().IsPlayerOnTileNow);
  }
  Granny().SetHasRolled(true);
  Granny().OnLeave();
  EXPECT_FALSE(Granny().HasRolled());
}

TEST_F(JailTilesTest, TheVisitStateLivesInTheTileRecords) {
  EXPECT_EQ(Jail().DiceRolls(), 0) << "a record never left starts without tries";
  Jail().SetDiceRolls(2);
  Jail().SetHasEscaped(true);
  Granny().SetHasRolled(true);
  const auto current = container.Resolve<IDistrictCurrentTileDataStorage>();
  std::shared_ptr<JailTileData> jailRecord;
  std::shared_ptr<GrannyTileData> grannyRecord;
  current->TryGetTileData(2, jailRecord);
  current->TryGetTileData(3, grannyRecord);
  ASSERT_TRUE(jailRecord && grannyRecord);
  EXPECT_EQ(jailRecord->DiceRolls, 2);
  EXPECT_TRUE(jailRecord->HasEscaped);
  EXPECT_TRUE(grannyRecord->HasRolled);
}

TEST_F(JailTilesTest, TheCageDropsOnTheLockAndLiftsOnAnEscapeOrAPaidRelease) {
  EXPECT_FALSE(BarsShown());
  Jail().PlayLockVisualsAndPanel();
  harness.RunFor(0.5);
  EXPECT_TRUE(CageIn(MapTile_Jail::LockState));
  EXPECT_TRUE(BarsShown());
  Jail().PlayEscape();
  harness.RunFor(0.5);
  EXPECT_TRUE(CageIn(MapTile_Jail::UnlockState));
  EXPECT_FALSE(BarsShown());

  // Locked again, or the checks of the paid release would pass on the state the escape left.
  Jail().PlayLockVisualsAndPanel();
  harness.RunFor(0.5);
  // Without a jail panel on the HUD the payment has nothing to wait for.
  engine::Task<> pay = Jail().PlayPayAndUnlock(Currency(EItemType::RUB, 200));
  EXPECT_TRUE(pay.IsSucceeded());
  harness.RunFor(0.5);
  EXPECT_TRUE(CageIn(MapTile_Jail::UnlockState));
  EXPECT_FALSE(BarsShown());
}

TEST_F(JailTilesTest, TheHerosCharacterIsLockedInAndLetOutAndPlaysTheSeedStartAtTheGranny) {
  // Bound before SetHeroModel, which loads the skin through them. The fake skins answer at once,
  // so a single frame is enough for the load.
  container.BindInstance(std::static_pointer_cast<IHeroStorage>(std::make_shared<testing_support::HeroStorageStub>(1)));
  container.BindInstance(std::static_pointer_cast<IDromakBundleAggregator>(std::make_shared<board_testing::HeroSkins>()));
  engine::Task<std::int32_t> load = hero->SetHeroModel();
  harness.RunFrames(1);
  ASSERT_TRUE(load.IsSucceeded());
  ASSERT_TRUE(hero->Model());
  engine::Animator& character = *hero->Model()->animator;

  Jail().PlayLockVisualsAndPanel();
  EXPECT_TRUE(character.IsTriggerSet("JailCharacter_Lock"));
  EXPECT_FALSE(character.IsTriggerSet("JailCharacter_Unlock"));
  Jail().PlayEscape();
  EXPECT_TRUE(character.IsTriggerSet("JailCharacter_Unlock"));
  // Without this reset the check after the payment would pass on the trigger that the escape set.
  character.ResetTrigger("JailCharacter_Unlock");
  engine::Task<> pay = Jail().PlayPayAndUnlock(Currency(EItemType::RUB, 200));
  ASSERT_TRUE(pay.IsSucceeded());
  EXPECT_TRUE(character.IsTriggerSet("JailCharacter_Unlock")) << "a paid release lets the character out too";

  Granny().PlayStartVisuals();
  harness.RunFrames(1);
  EXPECT_TRUE(character.GetCurrentAnimatorStateInfo(0).IsName("Seed_Start"));
}

}  // namespace jail_tests
