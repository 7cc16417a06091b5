/*
 * Exercises the fuse rules through FuseWorld: how the price table is read, how a selection adds up
 * to points, and what an exchange takes and grants. The flag given to FuseWorld picks the mode:
 * with false a card's surplus copies are spent, with true the character's shards. The selection
 * and exchange tests fill the roster, call Start, usually pick a target with ChangeRarity, and
 * then select cards. An exchange may stop at a question about dollars, so those tests hold the
 * task, answer, run frames and then read the roster, the dollars and the claims.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/currency/CurrencyEvent.h"
#include "engine/LogCapture.h"
#include "features/fuse/tests/FuseTestSupport.h"

namespace dromak_fuse_rules_tests {

using fuse_test_support::Card;
using fuse_test_support::FuseWorld;
using fuse_test_support::Info;
using fuse_test_support::Row;
using fuse_test_support::Table;

// Common copies give 1 point, Rare 3, Epic 8; fusing into Rare costs 10 with up to 3 points for sale at 2.5
// dollars each; fusing into Epic costs 20 with 4 for sale.
const std::string kTable = Table({Row("CommonShard", 4, 1, 1, 1, "fuse_unlock"), Row("RareShard", 10, 3, 3, 2.5),
                                  Row("EpicShard", 20, 4, 8, 2)});

// The first row does two jobs. Its lower-case key matches no rarity, so it gives no Legendary
// price, yet its condition and its 2.5 dollars still apply to the whole feature.
TEST(DromakFuseTableTest, RowsAreKeyedByTheExactRarityNameTheFirstOfAKeyWinsAndOnlyTheFirstRowSetsTheFeature) {
  FuseWorld world(Table({Row("legendaryshard", 200, 40, 20, 2.5, "first_condition"), Row("EpicShard", 80, 16, 8, 1.5),
                         Row("EpicShard", 999, 1, 1, 9, "later_condition"), Row("MythicShard", 5, 1, 1)}),
                  false);
  auto data = world.container.Resolve<IDromakFuseDataProvider>();
  EXPECT_EQ(data->GetPointsForRarity(ERarity::Legendary), nullptr) << "the key is compared case by case";
  ASSERT_NE(data->GetPointsForRarity(ERarity::Epic), nullptr);
  // Two rows carry the Epic key. The first one's price of 80 stands and the later 999 does not
  // overwrite it.
  EXPECT_EQ(data->GetPointsForRarity(ERarity::Epic)->FusePointsPrice, 80);
  EXPECT_EQ(data->GetPointsForRarity(ERarity::Common), nullptr);
  EXPECT_EQ(data->GetFuseUnlockConditionId(), "first_condition");
  EXPECT_EQ(data->GetPriceType(), "USD");
  EXPECT_FLOAT_EQ(data->GetPriceValue(), 2.5f);
  ASSERT_TRUE(data->GetAllRewards());
  // The list of rewards keeps what was read, so the duplicate and the unknown rarity count too;
  // the lookup by rarity is what filters them.
  EXPECT_EQ(data->GetAllRewards()->size(), 4u) << "the unknown rarity is read and ignored";
  EXPECT_FALSE(world.fuse->IsFuseUnlockConditionCompleted());
  // The condition is looked up again on each call: satisfying it after the first answer changes
  // the second one without a reload.
  world.conditions->satisfied.insert("first_condition");
  EXPECT_TRUE(world.fuse->IsFuseUnlockConditionCompleted());
}

// Without a first row there is no condition to wait for, so fusion counts as unlocked. A caller
// therefore can't take "unlocked" to mean that there is something to fuse; the five copies here
// are worth nothing without a row.
TEST(DromakFuseTableTest, AnEmptyTableLeavesFusionUnlockedWithNothingToFuse) {
  FuseWorld world("[]", false);
  world.roster->cards = {Card(1, ERarity::Common, 5)};
  EXPECT_TRUE(world.fuse->IsFuseUnlockConditionCompleted());
  EXPECT_FALSE(world.fuse->HasCardsAvailableForFuse());
  EXPECT_TRUE(world.fuse->GetCardsWithShards(world.roster->cards).empty());
}

TEST(DromakFuseCountModeTest, OneCopyOfEveryCharacterStaysWithThePlayer) {
  FuseWorld world(kTable, false);
  // The usable number is the count less one and never drops below zero: 4 copies give 3, while 1
  // and 0 both give 0.
  for (const auto& [count, usable] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 1}, {4, 3}})
    EXPECT_EQ(world.fuse->GetAvailableCardCount(Card(1, ERarity::Common, count)), usable) << "count " << count;
  world.roster->cards = {Card(1, ERarity::Common, 1)};
  EXPECT_FALSE(world.fuse->HasCardsAvailableForFuse());
  world.roster->cards = {Card(1, ERarity::Common, 2)};
  EXPECT_TRUE(world.fuse->HasCardsAvailableForFuse());
}

// The list is filtered and then ordered from the highest rarity down. The input order has to
// survive among equals: the bosses come out as 2, 6 and the commons as 1, 4, just as they went in.
TEST(DromakFuseCountModeTest, CardsWithCopiesAndARowComeBossFirstEqualRaritiesInTheirOrder) {
  FuseWorld world(Table({Row("CommonShard", 4, 1, 1), Row("RareShard", 10, 3, 3), Row("BossShard", 50, 5, 20)}),
                  false);
  const std::vector<DromakCard> all{Card(1, ERarity::Common, 3), Card(2, ERarity::Boss, 2), Card(3, ERarity::Epic, 9),
                                    Card(4, ERarity::Common, 2), Card(5, ERarity::Rare, 1), Card(6, ERarity::Boss, 4)};
  std::vector<std::int32_t> ids;
  for (const DromakCard& card : world.fuse->GetCardsWithShards(all)) ids.push_back(card.ID);
  EXPECT_EQ(ids, (std::vector<std::int32_t>{2, 6, 1, 4})) << "Epic has no row, the Rare card no copy";
}

// The points never pass the price: a copy that would is refused while a cheaper one still fits; a card takes
// no more than its copies; a deselect gives the points back.
TEST(DromakFuseCountModeTest, SelectingStopsAtThePriceAndAtTheCardsCopies) {
  FuseWorld world(kTable, false);
  const DromakCard rare = Card(2, ERarity::Rare, 9);
  const DromakCard common = Card(1, ERarity::Common, 3);
  world.roster->cards = {rare, common};
  world.Start();
  world.fuse->ChangeRarity(ERarity::Rare);
  // Select reports how many of the asked copies were accepted, so a partly refused request shows
  // up as a smaller number. Three Rare copies make 3 x 3 = 9 points.
  EXPECT_EQ(world.Select(rare, 4), 3) << "9 points; a fourth copy would make 12 of 10";
  EXPECT_EQ(world.Select(common, 3), 1) << "the tenth point fits exactly, an eleventh does not";
  EXPECT_EQ(world.fuse->GetCurrentPoints(), 10);
  // One deselect takes back a single copy, not the whole card: 10 - 3 leaves 7, and two Rare
  // copies remain selected.
  EXPECT_TRUE(world.fuse->TryDeselectCard(rare));
  EXPECT_EQ(world.fuse->GetCurrentPoints(), 7);
  // Here the copies are the limit and not the price. With 7 points there is room for three more,
  // but one of the two usable commons is already in, so a single one is accepted and the total is
  // 8.
  EXPECT_EQ(world.Select(common, 3), 1) << "the common card has 2 copies to give";
  EXPECT_EQ(world.fuse->GetSelectedCount(common), 2);
  // The number available for selection is the card's whole usable amount. It stays 2 even though
  // both copies are already selected.
  EXPECT_EQ(world.fuse->GetAvailableCountForSelection(common), 2);
  EXPECT_FALSE(world.fuse->TryDeselectCard(Card(7, ERarity::Rare, 3))) << "a card outside the selection";
  EXPECT_EQ(world.fuse->GetSelectedCards().size(), 2u);
}

// Choosing the target that is already set must be harmless, since a second tap on the same rarity
// would otherwise throw away the player's picks. A real change clears them, because the points
// were counted towards another price.
TEST(DromakFuseCountModeTest, TheSameTargetKeepsTheSelectionAnotherClearsIt) {
  FuseWorld world(kTable, false);
  const DromakCard common = Card(1, ERarity::Common, 3);
  world.roster->cards = {common};
  world.Start();
  // Start leaves Legendary as the target, which is why tests that need another price call
  // ChangeRarity afterwards.
  EXPECT_EQ(world.fuse->GetCurrentRarity(), ERarity::Legendary);
  world.fuse->ChangeRarity(ERarity::Rare);
  world.Select(common, 2);
  world.fuse->ChangeRarity(ERarity::Rare);
  EXPECT_EQ(world.fuse->GetCurrentPoints(), 2);
  world.fuse->ChangeRarity(ERarity::Epic);
  EXPECT_EQ(world.fuse->GetCurrentPoints(), 0);
  EXPECT_EQ(world.fuse->GetSelectedCount(common), 0);
  EXPECT_EQ(world.fuse->GetCurrentRarity(), ERarity::Epic);
}

// The common card has a row and the default target has none, so the missing price alone is enough
// to refuse it. The calculations must then answer 0 instead of failing, as there is no price to
// subtract from.
TEST(DromakFuseCountModeTest, ATargetWithoutARowRefusesSelectionsWithTheErrorText) {
  FuseWorld world(kTable, false);
  const DromakCard common = Card(1, ERarity::Common, 3);
  world.roster->cards = {common};
  world.Start();
  engine::LogCapture log;
  EXPECT_FALSE(world.fuse->TrySelectCard(common)) << "Legendary has no row";
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[DromakFuseController] No fuse config for rarity Common or Legendary"))
      << log.Dump();
  world.fuse->AutoSelectCards();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[DromakFuseController] No fuse config for rarity Legendary"));
  EXPECT_EQ(world.fuse->GetCurrentPoints(), 0);
  EXPECT_FLOAT_EQ(world.fuse->CalculatePaymentPrice(), 0);
  // Zero missing points is also what a met price gives, so this number alone doesn't tell that an
  // exchange is possible.
  EXPECT_EQ(world.fuse->CalculateMissingPoints(), 0);
}

// The greedy fill takes the most valuable copies first and skips what no longer fits: it is no best subset.
TEST(DromakFuseCountModeTest, AutoSelectionFillsGreedily) {
  // In the first case the 6 goes in and either 5 would make 11, so the fill stops at 6 although
  // the two 5s would have met the price of 10. In the second, two 4s make 8 and a third would make
  // 12. In the third, 6 + 3 = 9 and another 3 would make 12.
  struct Case {
    const char* name;
    int epicValue, epicCopies, rareValue, rareCopies;
    int expectedPoints;
  };
  for (const Case& c : std::vector<Case>{{"6, 5, 5 of 10", 6, 1, 5, 2, 6},
                                         {"4, 4, 4 of 10", 0, 0, 4, 3, 8},
                                         {"6, 3, 3 of 10: the 6 then both 3s would pass, one 3 fits", 6, 1, 3, 2, 9}}) {
    // Legendary is priced because it is the target after Start, so no ChangeRarity is needed. The
    // 99s are prices of rarities nobody fuses into here; the last number of each row is what a
    // copy is worth.
    std::vector<std::string> rows{Row("LegendaryShard", 10, 0, 1), Row("RareShard", 99, 0, c.rareValue)};
    if (c.epicCopies) rows.push_back(Row("EpicShard", 99, 0, c.epicValue));
    FuseWorld world(Table(rows), false);
    // One copy is added because the last one can't be used. The Rare card also stands first in the
    // roster, so taking the Epic copy first has to come from the fill's own order.
    world.roster->cards = {Card(2, ERarity::Rare, c.rareCopies + 1)};
    if (c.epicCopies) world.roster->cards.push_back(Card(3, ERarity::Epic, c.epicCopies + 1));
    world.Start();
    world.fuse->AutoSelectCards();
    EXPECT_EQ(world.fuse->GetCurrentPoints(), c.expectedPoints) << c.name;
  }
}

// The dollars for missing points: only while 1 to FusePointsCanPaidBucks points are missing.
TEST(DromakFuseCountModeTest, MissingPointsArePricedOnlyWithinWhatMayBeBought) {
  // The missing points are reported even when they can't be bought: with 6 points 4 are missing,
  // one more than the 3 for sale, so the price is 0 while the count stays 4. A price of 0 thus
  // means either "met" or "too far off", and the missing count tells which.
  struct Case {
    int commonCopies;
    float price;
    int missing;
  };
  // Rare costs 10, 3 may be bought at 2.5: 7 points pay 7.5, 6 points pay nothing.
  for (const Case& c : std::vector<Case>{{10, 0, 0}, {9, 2.5f, 1}, {7, 7.5f, 3}, {6, 0, 4}, {0, 0, 10}}) {
    FuseWorld world(Table({Row("CommonShard", 4, 1, 1), Row("RareShard", 10, 3, 3, 2.5)}), false);
    // Eleven copies leave ten usable, enough to reach Rare's price with commons alone.
    const DromakCard common = Card(1, ERarity::Common, 11);
    world.roster->cards = {common};
    world.Start();
    world.fuse->ChangeRarity(ERarity::Rare);
    world.Select(common, c.commonCopies);
    EXPECT_FLOAT_EQ(world.fuse->CalculatePaymentPrice(), c.price) << c.commonCopies << " points";
    EXPECT_EQ(world.fuse->CalculateMissingPoints(), c.missing) << c.commonCopies << " points";
  }
}

// The fixture of an exchange into Rare: a common card of 11 copies at level 5, rank 2; rare templates 201 and
// the reference template, which is never granted.
class DromakFuseExchangeTest : public ::testing::Test {
 protected:
  // The target is set after Start, since Start selects Legendary, for which kTable has no row.
  DromakFuseExchangeTest() : world(kTable, false) {
    world.roster->cards = {common};
    // With -100 never granted and 301 of another rarity, 201 is the single character a draw for
    // Rare can give, which makes the result predictable.
    world.Friendly({Info(-100, ERarity::Rare), Info(201, ERarity::Rare), Info(301, ERarity::Epic)});
    world.SetDollars(20);
    world.Start();
    world.fuse->ChangeRarity(ERarity::Rare);
  }

  DromakCard common = Card(1, ERarity::Common, 11, 5, 2);
  FuseWorld world;
};

// Ten commons at 1 point meet the price of 10, so nothing has to be bought and the task is
// complete as soon as Exchange returns, without a frame being run. Spending lowers the count from
// 11 to 1 and must leave the card's level and rank alone.
TEST_F(DromakFuseExchangeTest, AtThePriceTheCopiesGoTheLastCardStaysAsItWasAndOneDrawnCharacterIsGranted) {
  ASSERT_EQ(world.Select(common, 10), 10);
  engine::Task<> exchange = world.Exchange();
  ASSERT_TRUE(exchange.IsCompleted());
  EXPECT_TRUE(world.questions->asked.empty()) << "nothing to buy, nothing asked";
  EXPECT_EQ(world.Dollars(), 20);
  const DromakCard* kept = world.Owned(1);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->count, 1);
  EXPECT_EQ(kept->level, 5);
  EXPECT_EQ(kept->rank, 2);
  ASSERT_EQ(world.rewards->claims.size(), 1u);
  const auto& claim = world.rewards->claims[0];
  EXPECT_EQ(claim.type, EItemType::ConcreteDromak);
  EXPECT_EQ(claim.id, "201");
  EXPECT_EQ(claim.count, 1);
  EXPECT_EQ(claim.args.ObjectName, std::optional<std::string>("DromakFuse"));
  EXPECT_EQ(claim.args.MechanicName, EMechanicName::DromakFuse);
  EXPECT_EQ(claim.args.MechanicDetail, EMechanicDetail::ByPlayer);
  EXPECT_FALSE(claim.silent);
  // A finished exchange empties the selection but keeps the target, so the player can go on with
  // the same rarity.
  EXPECT_EQ(world.fuse->GetCurrentPoints(), 0);
  EXPECT_EQ(world.fuse->GetCurrentRarity(), ERarity::Rare);
}

// Seven points leave 3 missing, and 3 x 2.5 = 7.5. The fraction is dropped, not rounded, and the
// question and the charge must use the same whole number: 20 - 7 = 13 dollars remain.
TEST_F(DromakFuseExchangeTest, BoughtPointsAreAskedForAndChargedInWholeDollars) {
  world.Select(common, 7);
  engine::Task<> exchange = world.Exchange();
  ASSERT_EQ(world.questions->asked.size(), 1u);
  EXPECT_EQ(world.questions->asked[0].Amount, "7") << "7.5 dollars ask for 7";
  EXPECT_EQ(world.questions->asked[0].ItemType, EItemType::USD);
  EXPECT_EQ(world.questions->asked[0].DescriptionKey, "PopupInfo/info.currency_alert");
  EXPECT_EQ(world.questions->modes[0],
            std::make_pair(EModalViewMode::HaveChoiceMode, EModalPopupSize::OnlyDescription));
  EXPECT_EQ(world.Owned(1)->count, 11) << "nothing is taken while the question is open";
  world.questions->Answer(true);
  // The exchange goes on after the answer, so frames are run before its result is read.
  world.harness.RunFrames(2);
  ASSERT_TRUE(exchange.IsCompleted());
  EXPECT_EQ(world.Dollars(), 13);
  EXPECT_EQ(world.Owned(1)->count, 4);
  EXPECT_EQ(world.rewards->claims.size(), 1u);
}

// With 8 points 2 are missing, which costs 2 x 2.5 = 5 dollars. The second exchange runs on the
// selection the first one left behind, so it also proves that a refusal keeps it.
TEST_F(DromakFuseExchangeTest, ARefusedQuestionOrTooFewDollarsChangeNothingAndKeepTheSelection) {
  world.Select(common, 8);
  engine::Task<> refused = world.Exchange();
  world.questions->Answer(false);
  world.harness.RunFrames(2);
  ASSERT_TRUE(refused.IsCompleted());
  // Four dollars are one short of the 5 needed. The balance is checked before the question, so the
  // player is sent to the notice of too few dollars and not asked first.
  world.SetDollars(4);
  engine::Task<> poor = world.Exchange();
  ASSERT_TRUE(poor.IsCompleted());
  EXPECT_EQ(world.questions->asked.size(), 1u) << "too few dollars ask nothing";
  EXPECT_EQ(world.hud->notEnough, (std::vector<std::string>{"5 DromakFuse"}));
  EXPECT_EQ(world.Dollars(), 4);
  EXPECT_EQ(world.Owned(1)->count, 11);
  EXPECT_TRUE(world.rewards->claims.empty());
  EXPECT_EQ(world.fuse->GetCurrentPoints(), 8);
}

// The one Rare template left is the reference one, which doesn't count. Seven points would
// normally lead to a question, so the empty list of questions shows that the target is checked
// before the player is asked for money.
TEST_F(DromakFuseExchangeTest, WithoutATemplateOfTheTargetNothingIsAskedPaidOrConsumed) {
  world.Friendly({Info(-100, ERarity::Rare), Info(301, ERarity::Epic)});
  world.Select(common, 7);
  engine::LogCapture log;
  engine::Task<> exchange = world.Exchange();
  ASSERT_TRUE(exchange.IsCompleted());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[DromakFuseController] No suitable dromaks found for rarity: Rare"))
      << log.Dump();
  EXPECT_TRUE(world.questions->asked.empty());
  EXPECT_EQ(world.Dollars(), 20);
  EXPECT_EQ(world.Owned(1)->count, 11);
  EXPECT_TRUE(world.rewards->claims.empty());
}

// The roster can change while the question is open, so the selection must be checked again after
// the answer and before anything is taken.
TEST_F(DromakFuseExchangeTest, CopiesThatWentWhileTheQuestionWasOpenAbortTheExchangeWithNothingCharged) {
  world.Select(common, 8);
  engine::Task<> exchange = world.Exchange();
  DromakCard fewer = common;
  // Five copies leave 4 usable, fewer than the 8 selected.
  fewer.count = 5;
  world.roster->AddOrReplaceCard(fewer);
  engine::LogCapture log;
  world.questions->Answer(true);
  world.harness.RunFrames(2);
  ASSERT_TRUE(exchange.IsCompleted());
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[DromakFuseController] Selected cards are no longer available, exchange aborted"))
      << log.Dump();
  EXPECT_EQ(world.Dollars(), 20);
  EXPECT_EQ(world.Owned(1)->count, 5);
  EXPECT_TRUE(world.rewards->claims.empty());
  // Unlike a refusal, this abort clears the selection, because it no longer matches what the
  // player owns.
  EXPECT_EQ(world.fuse->GetCurrentPoints(), 0) << "the selection is reset";
}

// The Rare card gives its one spare copy for 3 points and the commons give 7, which makes exactly
// 10 and needs no question. Using up everything a card can spare must still leave the card in the
// roster with a count of 1.
TEST_F(DromakFuseExchangeTest, AllCopiesOfACardConsumedLeaveItsLastCopy) {
  const DromakCard rare = Card(2, ERarity::Rare, 2);
  world.roster->cards = {common, rare};
  world.Start();
  world.fuse->ChangeRarity(ERarity::Rare);
  EXPECT_EQ(world.Select(rare, 2), 1);
  world.Select(common, 7);
  engine::Task<> exchange = world.Exchange();
  ASSERT_TRUE(exchange.IsCompleted());
  ASSERT_NE(world.Owned(2), nullptr);
  EXPECT_EQ(world.Owned(2)->count, 1);
  EXPECT_EQ(world.Owned(1)->count, 4);
}

// Shards mode: the usable copies are own shards, the result one own shard of a random character.
class DromakFuseShardsTest : public ::testing::Test {
 protected:
  // The cards hold one copy each, which would leave nothing to spend in the count mode; what
  // counts here is the shards, 7 for character 1 and 2 for character 2. Character 3 has none.
  DromakFuseShardsTest() : world(kTable, true) {
    world.roster->cards = {common, rare, Card(3, ERarity::Common, 1)};
    world.roster->shards = {{1, 7}, {2, 2}};
    world.Friendly({Info(201, ERarity::Rare), Info(202, ERarity::Rare)});
    world.SetDollars(20);
    world.Start();
    world.fuse->ChangeRarity(ERarity::Rare);
  }

  DromakCard common = Card(1, ERarity::Common, 1, 4, 3);
  DromakCard rare = Card(2, ERarity::Rare, 1, 6, 2);
  FuseWorld world;
};

// No shard is held back, unlike the last copy in the count mode, so all 7 can go. The eighth is
// refused for lack of shards and not because of the price, since 8 points would still be under 10.
TEST_F(DromakFuseShardsTest, EveryOwnShardIsOfferedAndACharacterWithoutShardsIsNot) {
  std::vector<std::int32_t> ids;
  for (const DromakCard& card : world.fuse->GetCardsWithShards(world.roster->cards)) ids.push_back(card.ID);
  EXPECT_EQ(ids, (std::vector<std::int32_t>{2, 1}));
  EXPECT_EQ(world.fuse->GetAvailableCountForSelection(common), 7);
  EXPECT_EQ(world.Select(common, 8), 7);
  EXPECT_EQ(world.fuse->GetCurrentPoints(), 7);
}

// Four commons and one Rare shard make 4 + 3 = 7 points, so 3 are bought for 7 dollars. Taking the
// shards first means that a failed spend never has to give dollars back.
TEST_F(DromakFuseShardsTest, AnExchangeSpendsTheShardsBeforeTheDollarsAndGrantsOneShardOfTheTarget) {
  world.Select(common, 4);
  world.Select(rare, 1);
  std::vector<std::string> order;
  // Both doubles and the currency handler write to one list, which is what lets the test compare
  // steps of different services in time.
  world.shards->order = &order;
  world.rewards->journal = &order;
  Economy::OnCurrencyEvent.Subscribe(this, [&](const CurrencyEvent&) { order.push_back("dollars"); });
  engine::Task<> exchange = world.Exchange();
  ASSERT_EQ(world.questions->asked.size(), 1u);
  EXPECT_EQ(world.questions->asked[0].Amount, "7");
  world.questions->Answer(true);
  world.harness.RunFrames(2);
  // The handler refers to the local list, so the subscription has to go before that list does.
  Economy::OnCurrencyEvent.UnsubscribeAll(this);
  ASSERT_TRUE(exchange.IsCompleted());
  EXPECT_EQ(order, (std::vector<std::string>{"spent", "spent", "dollars", "granted"}));
  // The Rare shard is spent first although the commons were selected first.
  EXPECT_EQ(world.shards->journal, (std::vector<std::string>{"spent 2 1", "spent 1 4"})) << "selection order";
  EXPECT_EQ(world.Dollars(), 13);
  EXPECT_EQ(world.roster->GetDromakShards(1), 3);
  EXPECT_EQ(world.roster->GetDromakShards(2), 1);
  EXPECT_EQ(world.shardsEvents->spent, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 1}, {1, 4}}));
  ASSERT_EQ(world.roster->cards.size(), 3u) << "nobody leaves the roster";
  EXPECT_EQ(world.Owned(1)->level, 4);
  EXPECT_EQ(world.Owned(1)->rank, 3);
  ASSERT_EQ(world.rewards->claims.size(), 1u);
  EXPECT_EQ(world.rewards->claims[0].type, EItemType::RandomDromakShards);
  // The claim names the rarity and not a character, as the character is still to be drawn when the
  // reward is given.
  EXPECT_EQ(world.rewards->claims[0].id, "Rare");
  EXPECT_EQ(world.rewards->claims[0].count, DromakFuseController_Shards::FuseOutputShards);
  EXPECT_EQ(world.rewards->claims[0].args.MechanicName, EMechanicName::DromakFuse);
}

// Two of the 7 selected shards go while the question is open, which leaves 5. The exchange must
// notice this after the answer and take nothing, not even the 5 that are still there.
TEST_F(DromakFuseShardsTest, ShardsSpentElsewhereDuringTheQuestionAbortWithNothingCharged) {
  world.Select(common, 7);
  engine::Task<> exchange = world.Exchange();
  ASSERT_TRUE(world.roster->TrySpendDromakShards(1, 2));
  engine::LogCapture log;
  world.questions->Answer(true);
  world.harness.RunFrames(2);
  ASSERT_TRUE(exchange.IsCompleted());
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[DromakFuseController_Shards] Selected shards are no longer available, exchange aborted"))
      << log.Dump();
  EXPECT_EQ(world.Dollars(), 20);
  EXPECT_EQ(world.roster->GetDromakShards(1), 5);
  EXPECT_TRUE(world.rewards->claims.empty());
  EXPECT_EQ(world.fuse->GetCurrentPoints(), 0);
}

// Two Rare shards and four commons make 6 + 4 = 10 points. The Rare ones are spent first, so
// refusing character 1 stops the exchange with a part already taken, and that part has to be
// returned to bring the roster back to 2 and 7.
TEST_F(DromakFuseShardsTest, ASpendRefusedPartWayGivesBackWhatThisExchangeTookAndChargesNothing) {
  world.Select(rare, 2);
  world.Select(common, 4);
  world.shards->refusedId = 1;
  engine::LogCapture log;
  engine::Task<> exchange = world.Exchange();
  world.questions->Answer(true);
  world.harness.RunFrames(2);
  ASSERT_TRUE(exchange.IsCompleted());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[DromakFuseController_Shards] Not enough shards of dromak 1 to spend 4"))
      << log.Dump();
  EXPECT_EQ(world.roster->GetDromakShards(2), 2) << "the rare character's spent shards came back";
  EXPECT_EQ(world.roster->GetDromakShards(1), 7);
  EXPECT_EQ(world.Dollars(), 20);
  EXPECT_TRUE(world.rewards->claims.empty());
  EXPECT_EQ(world.fuse->GetCurrentPoints(), 0);
}

// Seven commons and one Rare shard meet the price of 10, so the missing character is the one thing
// that can stop this exchange. It has to be found before the first spend, as both shard counts
// must stay as they were.
TEST_F(DromakFuseShardsTest, WithoutAFriendlyCharacterOfTheTargetNoShardIsTaken) {
  world.Friendly({Info(301, ERarity::Epic)});
  world.Select(common, 7);
  world.Select(rare, 1);
  engine::LogCapture log;
  engine::Task<> exchange = world.Exchange();
  ASSERT_TRUE(exchange.IsCompleted());
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[DromakFuseController_Shards] No suitable dromaks found for rarity: Rare"));
  EXPECT_TRUE(world.questions->asked.empty());
  EXPECT_EQ(world.roster->GetDromakShards(1), 7);
  EXPECT_EQ(world.roster->GetDromakShards(2), 2);
  EXPECT_TRUE(world.rewards->claims.empty());
}

}  // namespace dromak_fuse_rules_tests
