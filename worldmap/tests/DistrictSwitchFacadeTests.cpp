/*
 * Switches districts through the facade and checks what follows and in which order: the districts
 * storage announces the index, then the seven record storages get their entry for that district. A
 * shared list collects every storage signal and announcement, so one comparison covers the whole
 * sequence. Dice rolls sent over the event bus show which district the statistics are counting for
 * at a given moment. The roster supplies the cards that are snapshotted when a district is first
 * entered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/roster/DromaksStorage.h"
#include "core/MEvent.h"
#include "core/playevents/PlayEvent.h"
#include "playerdata/ModelType.h"
#include "worldmap/districts/DistrictSwitchFacade.h"
#include "worldmap/districts/DistrictsModel.h"
#include "worldmap/districts/DistrictsStorage.h"
#include "worldmap/records/DistrictsBattle.h"
#include "worldmap/records/DistrictsCompleted.h"
#include "worldmap/records/DistrictsDromak.h"
#include "worldmap/records/DistrictsEconomy.h"
#include "worldmap/records/DistrictsGoods.h"
#include "worldmap/records/DistrictsStats.h"
#include "worldmap/records/DistrictsTile.h"

namespace district_switch_facade_tests {

// The switch over the real districts storage, the seven kinds and the roster; each record creation and
// district announcement is written down in the order it happens.
class DistrictSwitchFacadeTest : public ::testing::Test {
 protected:
  // The districts storage is filled before the facade is used and is not passed to Watch, so its
  // own saves are absent from the expected lists and just its announcement appears there.
  DistrictSwitchFacadeTest() {
    districts->SetDataSilent(ModelType::Of<DistrictsModel>().CreateDefault());
    Watch(*economyStorage, "economy");
    Watch(*battleStorage, "battle");
    Watch(*dromakStorage, "dromak");
    Watch(*tileStorage, "tile");
    Watch(*goodsStorage, "goods");
    Watch(*completedStorage, "completed");
    Watch(*statsStorage, "stats");
    announcement = districts->OnDistrictChanged().Subscribe([this](std::int32_t index) {
      happened.push_back("district " + std::to_string(index));
      // Rolling inside the callback places an event in the middle of a switch, after the index is
      // announced and before the facade call returns.
      if (rollWhileAnnounced) Roll(5, 5);
    });
    // One card in the roster gives the first snapshot a known size of 1.
    DromakCard hero;
    hero.ID = -1;
    hero.level = 1;
    hero.rank = 1;
    hero.count = 1;
    roster->AddOrReplaceCard(hero);
  }

  void Watch(IPlayerDataStorage& storage, std::string name) {
    // The name is captured by value because the parameter is gone by the time the storage signals.
    storage.OnDataChanged().Subscribe([this, name](IPlayerDataStorage&) { happened.push_back(name); });
  }
  // The roll goes to the event bus and not to the facade, so it reaches whichever listeners are
  // subscribed at that moment.
  static void Roll(int a, int b) {
    PlayEvent_RollDice e;
    e.dieA = a;
    e.dieB = b;
    MEvent::Trigger(e);
  }

  std::shared_ptr<DistrictsStorage> districts = std::make_shared<DistrictsStorage>();
  std::shared_ptr<DistrictsEconomyStorage> economyStorage = std::make_shared<DistrictsEconomyStorage>();
  std::shared_ptr<DistrictsBattleStorage> battleStorage = std::make_shared<DistrictsBattleStorage>();
  std::shared_ptr<DistrictsDromakStorage> dromakStorage = std::make_shared<DistrictsDromakStorage>();
  std::shared_ptr<DistrictsTileStorage> tileStorage = std::make_shared<DistrictsTileStorage>();
  std::shared_ptr<DistrictsGoodsStorage> goodsStorage = std::make_shared<DistrictsGoodsStorage>();
  std::shared_ptr<DistrictsCompletedStorage> completedStorage = std::make_shared<DistrictsCompletedStorage>();
  std::shared_ptr<DistrictsStatsStorage> statsStorage = std::make_shared<DistrictsStatsStorage>();
  std::shared_ptr<DromaksStorage> roster = std::make_shared<DromaksStorage>();
  // Kept as a member because the tests read roll counts from the same controller that the facade
  // drives.
  std::shared_ptr<DistrictsStatsController> stats = std::make_shared<DistrictsStatsController>(statsStorage);
  // Must be declared after the storages, the roster and the stats controller: members are
  // initialised in declaration order and this initialiser copies their pointers.
  DistrictSwitchFacade facade{districts,
                              std::make_shared<DistrictsEconomyController>(economyStorage),
                              std::make_shared<DistrictsBattleDataController>(battleStorage),
                              std::make_shared<DistrictsDromakDataController>(dromakStorage, roster),
                              std::make_shared<DistrictsTileDataController>(tileStorage),
                              std::make_shared<DistrictsGoodsDataController>(goodsStorage),
                              std::make_shared<DistrictsCompletedDataController>(completedStorage),
                              stats,
                              roster};
  std::vector<std::string> happened;
  bool rollWhileAnnounced = false;
  // Declared last and therefore destroyed first, while the list and the flag that the callback
  // reaches through this still exist.
  engine::rx::Disposable announcement;
};

TEST_F(DistrictSwitchFacadeTest, TheFirstSwitchAnnouncesTheDistrictThenCreatesItsRecordsInOrder) {
  facade.SwitchDistrict(0);
  // The whole list is compared, so an additional or repeated save would fail as surely as a wrong
  // order.
  EXPECT_EQ(happened, (std::vector<std::string>{"district 0", "economy", "battle", "dromak", "tile", "goods",
                                                "completed", "stats"}));
  ASSERT_TRUE(roster->ContainsDistrictStartDromakCards(0));
  EXPECT_EQ(roster->GetDistrictStartDromakCards(0).size(), 1u);
}

// Traced: the 1-2 roll counts for district 0, the 5-5 roll inside the announcement of district 2
// counts for neither, and the 3-4 roll counts for district 2, which leaves one roll each.
TEST_F(DistrictSwitchFacadeTest, EventsDuringTheAnnouncementCountNowhereAndLaterOnesForTheNewDistrictOnly) {
  facade.SwitchDistrict(0);
  Roll(1, 2);
  rollWhileAnnounced = true;
  facade.SwitchDistrict(2);
  rollWhileAnnounced = false;
  // A count still at 1 shows that district 0 stopped listening before the announcement; the 0 for
  // district 2 shows that it started listening afterwards.
  EXPECT_EQ(stats->GetRollCount(0, false, std::nullopt), 1);
  EXPECT_EQ(stats->GetRollCount(2, false, std::nullopt), 0);
  Roll(3, 4);
  EXPECT_EQ(stats->GetRollCount(0, false, std::nullopt), 1);
  EXPECT_EQ(stats->GetRollCount(2, false, std::nullopt), 1);
  EXPECT_EQ(districts->DistrictIndex(), 2);
}

TEST_F(DistrictSwitchFacadeTest, SwitchingToTheCurrentDistrictAnnouncesItAgainAndKeepsOneSubscription) {
  facade.SwitchDistrict(1);
  facade.SwitchDistrict(1);
  // The records of district 1 exist by now, so after this clearing the announcement is all that a
  // further switch may add.
  happened.clear();
  facade.SwitchDistrict(1);
  EXPECT_EQ(happened, (std::vector<std::string>{"district 1"}));
  Roll(6, 6);
  // Three switches came before this single roll; had each left its own listener behind, the sum
  // would be 3.
  EXPECT_EQ(stats->GetRollCountSum(false, std::nullopt), 1);
}

// Card 12 joins the roster after district 0 took its snapshot of one card. District 3 is entered
// later and sees both cards, while the return to district 0 must not take a new snapshot, so its
// size stays 1.
TEST_F(DistrictSwitchFacadeTest, ADistrictEnteredBeforeKeepsItsFirstSnapshot) {
  facade.SwitchDistrict(0);
  DromakCard card;
  card.ID = 12;
  card.level = 1;
  card.rank = 1;
  card.count = 1;
  roster->AddOrReplaceCard(card);
  facade.SwitchDistrict(3);
  facade.SwitchDistrict(0);
  EXPECT_EQ(roster->GetDistrictStartDromakCards(0).size(), 1u);
  EXPECT_EQ(roster->GetDistrictStartDromakCards(3).size(), 2u);
}

}  // namespace district_switch_facade_tests
