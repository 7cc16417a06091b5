/*
 * Runs the shards controller against real storage, wallet, rank-up table and roster, and checks
 * summons, rank steps, exchanges, grants and the conversion at start. Tests set balances directly
 * in storage and wallet, which journals nothing, then call the controller and compare balances,
 * the ordered journal and the analytics records. The last tests cover the installer, which decides
 * from a small JSON switch whether the shards services are bound at all.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/CharacterRankUpProvider.h"
#include "characters/roster/DromaksController.h"
#include "characters/roster/DromaksMigrations.h"
#include "characters/roster/DromaksStorage.h"
#include "characters/shards/DromakShardsActiveMarker.h"
#include "characters/shards/IDromakShardsExchangeUIController.h"
#include "characters/shards/DromakShardsInstaller.h"
#include "characters/shards/ShardsController.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "economy/currency/EconomyStorage.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "tests/support/DromakTemplatesStub.h"
#include "tests/support/OneTableConfigs.h"
#include "engine/fs/File.h"
#include "tests/support/SourceTree.h"

namespace shards_controller_tests {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Character ids and rarities of the fixture; 999 has no template.
constexpr std::int32_t kCommon = 1;
constexpr std::int32_t kCommonToo = 2;
// Its rarity has no universal shard, so surplus shards of this character cannot be converted.
constexpr std::int32_t kBoss = 5;
constexpr std::int32_t kNoTemplate = 999;

// Lookup by id knows all three characters, while the friendly list holds just the two common ones,
// so the boss can be found but is not offered as friendly.
class Templates final : public testing_support::DromakTemplatesStub {
 public:
  Templates() {
    for (auto [id, rarity] : std::map<std::int32_t, ERarity>{
             {kCommon, ERarity::Common}, {kCommonToo, ERarity::Common}, {kBoss, ERarity::Boss}})
      byId[id] = std::make_shared<const DromakInfoData>(DromakInfoData{id, rarity, {}});
    friendly = std::make_shared<DromakTemplateList>(DromakTemplateList{byId[kCommon], byId[kCommonToo]});
  }
  std::shared_ptr<const DromakInfoData> FindAnyDromakTemplate(std::int32_t id) const override {
    const auto found = byId.find(id);
    // Null is the answer for an unknown id, which the tests with kNoTemplate depend on.
    return found == byId.end() ? nullptr : found->second;
  }
  std::shared_ptr<const DromakTemplateList> FriendlyAvailableDromaks() const override { return friendly; }

  std::map<std::int32_t, std::shared_ptr<const DromakInfoData>> byId;
  std::shared_ptr<DromakTemplateList> friendly;
};

// Every step of rank r costs 10 * r + segment: rank 1 costs 10, 11, 12, 13, 14.
std::vector<CharacterRangUpData> Rows(int count) {
  std::vector<CharacterRangUpData> rows;
  // A row prices the steps that lead out of its rank, so a table of n rows makes n + 1 the highest
  // rank: 5 rows give 6, 3 rows give 4.
  for (int rank = 1; rank <= count; ++rank) {
    CharacterRangUpData row;
    row.Rank = rank;
    row.Segment1ShardsReq = 10 * rank;
    row.Segment2ShardsReq = 10 * rank + 1;
    row.Segment3ShardsReq = 10 * rank + 2;
    row.Segment4ShardsReq = 10 * rank + 3;
    row.Segment5ShardsReq = 10 * rank + 4;
    rows.push_back(row);
  }
  return rows;
}

// The controller over a real roster storage, rank-up table, wallet (reached by Economy through the
// service locator) and roster controller in shards mode. Every event and record is journaled in order.
struct World {
  // Zero rows stands for a missing table: the config source then holds a null pointer, not an
  // empty list.
  explicit World(int tableRows = 5) {
    auto configs = std::make_shared<OneTableConfigs>(
        ERemoteConfigs::CharacterRangUp,
        tableRows > 0 ? std::static_pointer_cast<const void>(
                            std::make_shared<const std::vector<CharacterRangUpData>>(Rows(tableRows)))
                      : nullptr);
    rankUp = std::make_shared<CharacterRankUpProvider>(configs);
    // Lives until the constructor returns, so a capture that a test opens afterwards does not
    // contain the messages of this setup.
    engine::LogCapture quiet;
    rankUp->InitializeConfig();
    container.BindInterfacesTo<EconomyStorage>().AsSingle();
    container.Install<ServiceLocatorInstaller>();
    // The wallet and the service locator must be in place before the controller is used, because
    // payments reach the wallet through the locator.
    container.ResolveNonLazy();
    economy = container.Resolve<IEconomyStorage>();
    // Roster and controller need each other, so each gets the other through a callback that reads
    // the member when it is called. The roster is built while the controller is still null. The
    // callbacks capture this, so a World must stay where it was constructed and not be copied.
    roster = std::make_shared<DromaksController>(
        storage, DromaksController::ShardsControllerRef([this] { return engine::di::Optional<IShardsController>(controller); }),
        std::make_shared<DromakShardsActiveMarker>(), templates);
    controller = std::make_shared<ShardsController>(
        storage, rankUp, templates, economy,
        engine::di::Lazy<IDromaksController>([this] { return std::static_pointer_cast<IDromaksController>(roster); }));
    // Subscribed before any test acts, so the journal holds the controller's events from the first
    // one on.
    controller->OnDromakShardsChanged().Subscribe([this](std::int32_t id) { Note("shards " + std::to_string(id)); });
    controller->OnUniversalShardsChanged().Subscribe(
        [this](ERarity rarity) { Note("universal " + engine::Enum::ToString(rarity)); });
    controller->OnDromakSummoned().Subscribe([this](std::int32_t id) { Note("summoned " + std::to_string(id)); });
    controller->OnRankSegmentUpgraded().Subscribe([this](std::int32_t id) { Note("segment " + std::to_string(id)); });
    controller->OnRankUpgraded().Subscribe([this](std::int32_t id) { Note("rank " + std::to_string(id)); });
    // Each record goes to both lists, so records[i] belongs to the i-th "record" line of the
    // journal.
    controller->OnShardsAnalytic().Subscribe([this](const ShardsAnalyticDetails& details) {
      records.push_back(details);
      Note("record " + engine::Enum::ToString(details.Event));
    });
  }
  // The destructor body runs before any member is destroyed, so the container is disposed while
  // the controller and roster still exist.
  ~World() { container.Dispose(); }

  void Note(std::string line) { journal.push_back(std::move(line)); }
  // Writes the card straight into storage, past the controller, so no summon event or record
  // appears in the journal.
  void Own(std::int32_t id, std::int32_t rank, std::int32_t segment) {
    DromakCard card;
    card.ID = id;
    card.level = 1;
    card.rank = rank;
    card.rankSegment = segment;
    storage->AddOrReplaceCard(card);
  }
  void SetUniversal(EItemType type, std::int32_t amount) { economy->SetCurrency({type, amount}); }
  std::int32_t Universal(EItemType type) { return economy->GetCurrency(type).amount; }

  engine::di::Container container;
  // Storage and templates are made by their initializers, before the constructor body hands them
  // to the roster and the controller.
  std::shared_ptr<DromaksStorage> storage = std::make_shared<DromaksStorage>();
  std::shared_ptr<Templates> templates = std::make_shared<Templates>();
  std::shared_ptr<CharacterRankUpProvider> rankUp;
  std::shared_ptr<IEconomyStorage> economy;
  std::shared_ptr<DromaksController> roster;
  std::shared_ptr<ShardsController> controller;
  std::vector<std::string> journal;
  std::vector<ShardsAnalyticDetails> records;
};

// The price of a summon is 10 here. With 7 own and 5 universal shards, all 7 own ones go first and
// 3 universal ones fill the gap, which leaves 0 and 2.
TEST(ShardsControllerTest, ASummonPaysOwnShardsFirstThenUniversalOnesAndAddsAStartCard) {
  World world;
  world.storage->AddDromakShards(kCommon, 7);
  world.SetUniversal(EItemType::CommonShards, 5);

  // The payment reads as cost, part from own shards, part from universal shards, and shards still
  // missing.
  EXPECT_EQ(world.controller->GetSummonPayment(kCommon), (ShardsPayment{10, 7, 3, 0}));
  const DromakRankProgress before = world.controller->GetRankProgress(kCommon);
  // For a character not owned yet, the progress already shows rank 1, segment 0 and the summon
  // price as step cost, and the last flag says that the summon can be paid: 7 + 5 covers 10.
  EXPECT_EQ(before, (DromakRankProgress{false, 1, 0, 6, 7, 5, 10, false, true}));

  ASSERT_TRUE(world.controller->TrySummonDromak(kCommon));
  EXPECT_EQ(world.storage->GetDromakShards(kCommon), 0);
  EXPECT_EQ(world.Universal(EItemType::CommonShards), 2);
  const DromakCard* card = world.storage->GetDromakCard(kCommon);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->level, 1);
  EXPECT_EQ(card->rank, 1);
  EXPECT_EQ(card->rankSegment, 0);
  EXPECT_TRUE(card->isNew);
  // Both balance events come before the spending record, and the summon is announced last, so a
  // listener to it finds the payment already made.
  EXPECT_THAT(world.journal, ElementsAre("universal Common", "shards 1", "record Spent", "summoned 1"));
  // One record covers the whole payment and carries its split: 10 = 7 + 3.
  EXPECT_EQ(world.records[0].Amount, 10);
  EXPECT_EQ(world.records[0].FromDromakShards, 7);
  EXPECT_EQ(world.records[0].FromUniversalShards, 3);
  EXPECT_EQ(world.records[0].ObjectName, "TryPay");

  // Owned now: a second summon is refused however many shards there are.
  world.storage->AddDromakShards(kCommon, 50);
  EXPECT_FALSE(world.controller->CanSummonDromak(kCommon));
  EXPECT_FALSE(world.controller->TrySummonDromak(kCommon));
}

// 7 own and 2 universal shards make 9 of 10, so one is missing. A refused summon must not take a
// part payment from either balance.
TEST(ShardsControllerTest, ASummonThatLacksShardsOrATemplateSpendsNothing) {
  World world;
  world.storage->AddDromakShards(kCommon, 7);
  world.SetUniversal(EItemType::CommonShards, 2);
  EXPECT_EQ(world.controller->GetSummonPayment(kCommon), (ShardsPayment{10, 7, 2, 1}));
  EXPECT_FALSE(world.controller->CanSummonDromak(kCommon));
  EXPECT_FALSE(world.controller->TrySummonDromak(kCommon));
  EXPECT_EQ(world.storage->GetDromakShards(kCommon), 7);
  EXPECT_EQ(world.Universal(EItemType::CommonShards), 2);

  // Without a template the rarity reads Common, so the common wallet would cover it; the summon still stops.
  world.storage->AddDromakShards(kNoTemplate, 10);
  engine::LogCapture log;
  EXPECT_FALSE(world.controller->TrySummonDromak(kNoTemplate));
  EXPECT_THAT(log.Dump(), HasSubstr("[ShardsController] Dromak template 999 not found, summon aborted"));
  // The ten own shards equal the summon price, so finding them untouched shows that the template
  // is checked before anything is paid.
  EXPECT_EQ(world.storage->GetDromakShards(kNoTemplate), 10);
  EXPECT_FALSE(world.storage->HasDromakCard(kNoTemplate));
  EXPECT_THAT(world.journal, IsEmpty());
}

// Each rank has five steps, at segments 0 to 4. From segment 3 a step costs 13 and leads to
// segment 4; from segment 4 it costs 14 and leads to rank 2, segment 0. Only the second is
// reported as a rank up.
TEST(ShardsControllerTest, AStepMovesOneSegmentOrOneRankWithItsEventsInOrder) {
  struct Case {
    std::int32_t segment;
    std::int32_t cost;
    std::int32_t rankAfter, segmentAfter;
    const char* record;
    const char* event;
  };
  for (const Case& c : {Case{3, 13, 1, 4, "record TierUpgrade", "segment 1"},
                        Case{4, 14, 2, 0, "record RankUp", "rank 1"}}) {
    SCOPED_TRACE(c.segment);
    // A fresh world per case, so balances and journal of the first do not leak into the second.
    World world;
    world.Own(kCommon, 1, c.segment);
    // One shard short on purpose, with a single universal shard to close the gap, so the step
    // succeeds only if both balances are used to the last shard.
    world.storage->AddDromakShards(kCommon, c.cost - 1);
    world.SetUniversal(EItemType::CommonShards, 1);
    EXPECT_EQ(world.controller->GetUpgradePayment(kCommon), (ShardsPayment{c.cost, c.cost - 1, 1, 0}));

    ASSERT_TRUE(world.controller->TryUpgradeRank(kCommon));
    const DromakCard* card = world.storage->GetDromakCard(kCommon);
    EXPECT_EQ(card->rank, c.rankAfter);
    EXPECT_EQ(card->rankSegment, c.segmentAfter);
    EXPECT_EQ(world.storage->GetDromakShards(kCommon), 0);
    EXPECT_EQ(world.Universal(EItemType::CommonShards), 0);
    EXPECT_THAT(world.journal, ElementsAre("universal Common", "shards 1", "record Spent", c.record, c.event));
    // records[0] is the payment and records[1] the step itself, which carries the rank and segment
    // reached, not those left behind.
    EXPECT_EQ(world.records[1].Rank, c.rankAfter);
    EXPECT_EQ(world.records[1].RankSegment, c.segmentAfter);
    EXPECT_EQ(world.records[1].ObjectName, "TryUpgradeRank");
    // Nothing left to pay the next step with.
    EXPECT_FALSE(world.controller->TryUpgradeRank(kCommon));
  }
}

// Three rows make rank 4 the highest. There a step costs 0, which means that none is for sale, not
// that it is free. Exchanging is refused too, although 6 universal shards are there.
TEST(ShardsControllerTest, AtTheHighestRankNothingIsBoughtAndGrantedShardsBecomeUniversal) {
  World world(3);
  world.Own(kCommon, 4, 0);
  world.SetUniversal(EItemType::CommonShards, 6);
  const DromakRankProgress progress = world.controller->GetRankProgress(kCommon);
  EXPECT_EQ(progress.MaxRank, 4);
  EXPECT_EQ(progress.StepCost, 0);
  EXPECT_TRUE(progress.IsMaxRank);
  EXPECT_FALSE(progress.CanUpgrade);
  EXPECT_EQ(world.controller->GetMaxExchangeAmount(kCommon), 0);
  EXPECT_FALSE(world.controller->TryExchangeUniversalShards(kCommon, 1));
  EXPECT_FALSE(world.controller->TryUpgradeRank(kCommon));

  // The duplicate is worth 10 shards here. They go to the common balance, 6 + 10 = 16, and the
  // character's own count stays 0, so the journal has no "shards" line.
  world.controller->AddShardsForExistingDromak(kCommon, EMechanicDetail::Fight, "duplicate");
  EXPECT_EQ(world.storage->GetDromakShards(kCommon), 0);
  EXPECT_EQ(world.Universal(EItemType::CommonShards), 16);
  EXPECT_THAT(world.journal,
              ElementsAre("universal Common", "record Income", "record GrantedExistingCharacter"));
  // The income record belongs to the rarity's balance, so it names no character; the record after
  // it says whose duplicate was granted.
  EXPECT_EQ(world.records[0].DromakId, 0);
  EXPECT_EQ(world.records[0].FromUniversalShards, 10);
  EXPECT_EQ(world.records[1].DromakId, kCommon);
  EXPECT_EQ(world.records[1].Amount, 10);
}

// Conversion at the highest rank needs a universal shard of the same rarity. Without one the
// grants pile up on the character, 10 + 5 = 15, so nothing granted is lost.
TEST(ShardsControllerTest, AHighestRankRarityWithoutUniversalShardsKeepsItsGrantsAsOwnShards) {
  World world(3);
  world.Own(kBoss, 4, 0);
  engine::LogCapture log;
  world.controller->AddDromakShards(kBoss, 10, EMechanicDetail::Fight, "drop");
  world.controller->AddDromakShards(kBoss, 5, EMechanicDetail::Fight, "drop");
  EXPECT_EQ(world.storage->GetDromakShards(kBoss), 15);
  const std::string text = log.Dump();
  const auto first = text.find("has no universal shard");
  ASSERT_NE(first, std::string::npos);
  // The second search starts just past the first hit, so it finds a repeat of the message if the
  // second grant logged one.
  EXPECT_EQ(text.find("has no universal shard", first + 1), std::string::npos) << "logged once per character";
}

// A highest rank of 0 means unknown. A plain comparison would call rank 1 the highest, and a step
// cost of 0 would look payable with 100 shards; both readings must be kept out.
TEST(ShardsControllerTest, WithoutARankUpTableNoRankIsHighestAndNoStepCanBeBought) {
  World world(0);
  world.Own(kCommon, 1, 0);
  world.storage->AddDromakShards(kCommon, 100);
  const DromakRankProgress progress = world.controller->GetRankProgress(kCommon);
  EXPECT_EQ(progress.MaxRank, 0);
  EXPECT_FALSE(progress.IsMaxRank);
  EXPECT_EQ(progress.StepCost, 0);
  EXPECT_FALSE(world.controller->TryUpgradeRank(kCommon));
  EXPECT_FALSE(world.controller->HasAnyUpgradeAvailable());
}

TEST(ShardsControllerTest, AnExchangeTakesOneToTheUniversalBalanceAndGivesOwnShardsOneForOne) {
  World world;
  world.SetUniversal(EItemType::CommonShards, 7);
  EXPECT_EQ(world.controller->GetMaxExchangeAmount(kCommon), 7);
  // The preview clamps to the range from 0 to the balance: -5 gives 0 and 8 gives 7.
  for (auto [asked, result] : std::vector<std::pair<int, int>>{{-5, 0}, {0, 0}, {3, 3}, {7, 7}, {8, 7}})
    EXPECT_EQ(world.controller->CalculateExchangeResult(kCommon, asked), result) << asked;

  // The exchange itself does not clamp: asking for 0, or for 8 out of 7, is refused as a whole and
  // raises no event.
  EXPECT_FALSE(world.controller->TryExchangeUniversalShards(kCommon, 0));
  EXPECT_FALSE(world.controller->TryExchangeUniversalShards(kCommon, 8));
  EXPECT_THAT(world.journal, IsEmpty());
  ASSERT_TRUE(world.controller->TryExchangeUniversalShards(kCommon, 7));
  EXPECT_EQ(world.Universal(EItemType::CommonShards), 0);
  EXPECT_EQ(world.storage->GetDromakShards(kCommon), 7);
  // An exchange only moves shards between two balances, so both change events are raised but no
  // analytics record is.
  EXPECT_THAT(world.journal, ElementsAre("universal Common", "shards 1"));
}

// The first two grants fail on their amount. The third has a valid amount and fails because its
// rarity has no universal balance. None of them may raise an event or a record.
TEST(ShardsControllerTest, GrantsBelowOneAreLoggedAndChangeNothing) {
  World world;
  engine::LogCapture log;
  world.controller->AddDromakShards(kCommon, 0, EMechanicDetail::Fight, "drop");
  world.controller->AddUniversalShards(ERarity::Common, -3, EMechanicDetail::Fight, "drop");
  world.controller->AddUniversalShards(ERarity::Boss, 3, EMechanicDetail::Fight, "drop");
  EXPECT_THAT(log.Dump(), HasSubstr("[ShardsController] Non-positive shards amount 0 for dromak 1"));
  EXPECT_THAT(log.Dump(), HasSubstr("Non-positive universal shards amount -3"));
  EXPECT_THAT(log.Dump(), HasSubstr("[ShardsController] Rarity Boss has no universal shard"));
  EXPECT_EQ(world.storage->GetDromakShards(kCommon), 0);
  EXPECT_EQ(world.Universal(EItemType::CommonShards), 0);
  EXPECT_THAT(world.journal, IsEmpty());

  // A positive grant to a character not owned yet stays its own and counts towards its summon.
  world.controller->AddDromakShards(kCommon, 4, EMechanicDetail::Fight, "drop");
  EXPECT_EQ(world.controller->GetDromakShards(kCommon), 4);
  // The change is announced before its income record.
  EXPECT_THAT(world.journal, ElementsAre("shards 1", "record Income"));
  EXPECT_EQ(world.records[0].FromDromakShards, 4);
}

TEST(ShardsControllerTest, AnIdWithoutTemplateIsLoggedAndCountsAsCommon) {
  World world;
  world.SetUniversal(EItemType::CommonShards, 4);
  engine::LogCapture log;
  // With no template to tell the rarity, the progress shows the common balance of 4.
  EXPECT_EQ(world.controller->GetRankProgress(kNoTemplate).UniversalShards, 4);
  EXPECT_THAT(log.Dump(), HasSubstr("[ShardsController] Dromak template 999 not found"));
}

TEST(ShardsControllerTest, TheBadgeQueriesLookAtFriendlyCardsAndFriendlyTemplates) {
  World world;
  EXPECT_FALSE(world.controller->HasAnySummonAvailable());
  // Exactly the summon price, and enough on its own because the card is not owned.
  world.storage->AddDromakShards(kCommonToo, 10);
  EXPECT_TRUE(world.controller->HasAnySummonAvailable());

  world.Own(kCommon, 1, 0);
  // The other character still holds 10 shards, but it has no card, so they count towards a summon
  // and not towards an upgrade.
  EXPECT_FALSE(world.controller->HasAnyUpgradeAvailable());
  world.storage->AddDromakShards(kCommon, 10);
  EXPECT_TRUE(world.controller->HasAnyUpgradeAvailable());
  EXPECT_TRUE(world.controller->HasUpgradeAvailable(kCommon));
}

// From rank 2 the steps left cost 110 + 160 + 210 + 260 = 740. A character not owned also needs
// rank 1 for 60 and the summon for 10, so 810. Of 1000 shards each, 260 and 190 are surplus, and
// 450 become universal.
TEST(ShardsControllerTest, TheStartConversionKeepsWhatTheHighestRankNeedsAndClearsTheFlag) {
  World world;  // 5 rows: ranks 1 to 6; rank r costs 50 * r + 10 over its five steps.
  world.Own(kCommon, 2, 0);
  world.storage->AddDromakShards(kCommon, 1000);
  world.storage->AddDromakShards(kCommonToo, 1000);
  world.storage->AddDromakShards(kBoss, 1000);
  // The conversion at start runs on this stored flag, so the test has to set it first.
  world.storage->SetShardsOverflowPending(true);
  const std::int32_t ownedNeeds = world.rankUp->GetTotalCostToMaxRank(2, 0);
  const std::int32_t summonNeeds = world.rankUp->GetTotalCostToMaxRank(1, 0) + 10;

  engine::LogCapture log;
  world.controller->Initialize();
  EXPECT_EQ(world.storage->GetDromakShards(kCommon), ownedNeeds);
  EXPECT_EQ(world.storage->GetDromakShards(kCommonToo), summonNeeds);
  // A boss has no universal shard, so its extra shards stay where they are.
  EXPECT_EQ(world.storage->GetDromakShards(kBoss), 1000);
  EXPECT_EQ(world.Universal(EItemType::CommonShards), 2000 - ownedNeeds - summonNeeds);
  EXPECT_FALSE(world.storage->ShardsOverflowPending());
  // Two common characters had a surplus; the boss adds no record because nothing of it was
  // converted.
  ASSERT_EQ(world.records.size(), 2u);
  EXPECT_EQ(world.records[0].MechanicDetail, EMechanicDetail::ShardsOverflow);
  EXPECT_EQ(world.records[0].ObjectName, "ConvertShardsOverflow");

  // Copied before the second start, which finds the flag cleared and must add nothing to the
  // journal.
  const std::vector<std::string> once = world.journal;
  world.controller->Initialize();
  EXPECT_EQ(world.journal, once);
}

// Without the table there is no telling how many shards a character still needs. The flag
// therefore stays set and the 500 shards stay put, so a later start can still convert them.
TEST(ShardsControllerTest, TheStartConversionWaitsForARankUpTable) {
  World world(0);
  world.storage->AddDromakShards(kCommon, 500);
  world.storage->SetShardsOverflowPending(true);
  engine::LogCapture log;
  world.controller->Initialize();
  EXPECT_THAT(log.Dump(),
              HasSubstr("[ShardsController] Shards overflow conversion skipped: rank up config is missing"));
  EXPECT_TRUE(world.storage->ShardsOverflowPending());
  EXPECT_EQ(world.storage->GetDromakShards(kCommon), 500);
}

TEST(DromakShardsInstallerTest, BindsShardsModeWhenEnabledAndNothingWhenNot) {
  for (bool enabled : {true, false}) {
    SCOPED_TRACE(enabled);
    // A new container for each pass, so bindings of the enabled pass cannot show up in the
    // disabled one.
    engine::di::Container container;
    container.Install<DromakShardsInstaller>(enabled);
    EXPECT_EQ(container.HasBinding<IDromakShardsActiveMarker>(), enabled);
    EXPECT_EQ(container.HasBinding<IShardsController>(), enabled);
    EXPECT_EQ(container.HasBinding<IInitializable>(), enabled);
    EXPECT_EQ(container.HasBinding<IPlayerDataMigration>(), enabled);
    EXPECT_EQ(container.HasBinding<IDromakShardsExchangeUIController>(), enabled);
  }
}

TEST(DromakShardsInstallerTest, OnlyAnExplicitFalseInTheShippedSwitchTurnsShardsModeOff) {
  struct Case {
    const char* text;
    bool enabled;
  };
  // A missing key, a value that is not a boolean and a root that is not an object all leave the
  // mode on, so a damaged switch does not turn it off by accident.
  for (const Case& c : {Case{R"({"enabled": false})", false}, Case{R"({"enabled": true})", true},
                        Case{R"({})", true}, Case{R"({"enabled": "no"})", true}, Case{R"([false])", true}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DromakShardsInstaller::Parse(c.text).Enabled(), c.enabled);
  }
  // Reads the real data file from the source tree, so setting the shipped switch to false makes
  // this test fail.
  EXPECT_TRUE(DromakShardsInstaller::Parse(
                  engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/content/" +
                                          DromakShardsInstaller::FileName))
                  .Enabled())
      << "the shipped game runs in shards mode";
}

}  // namespace shards_controller_tests
