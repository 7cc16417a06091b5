/*
 * Drives two analytics controllers through stub event sources and checks the exact text lines that
 * reach a recording dispatcher. A small world object boots the harness, fills in the common data
 * that starts those lines, and supplies the dispatcher and the load state. A test subscribes its
 * controller with Initialize, raises typed records by hand and compares the lines. It then
 * disposes the controller and raises again, and the line count has to stay the same.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fight/FightEventController.h"
#include "tests/support/DromaksControllerStub.h"
#include "tests/support/GangScreenControllerStub.h"
#include "tests/support/Harness.h"
#include "tests/support/RecordingAnalyticsDispatcher.h"

namespace fight_event_controller_tests {

using Lines = std::vector<std::string>;

// Its events are public members, so a test raises them directly. The other overrides do nothing or
// return an idle answer, since the fight's end is the sole signal used here.
class FightEnds final : public IFightEndController {
 public:
  engine::Event<>& OnFightTransitionEnded() override { return transitionEnded; }
  engine::Event<const Analytics::Data::FightDetails&>& OnFightEnded() override { return ended; }
  bool IsResultShowing() const override { return false; }
  void OutFightTransition(FightData&, const Analytics::Data::FightDetails&) override {}
  void LeaveFight(FightData&) override {}
  engine::Task<> HidePopup() override { return engine::CompletedTask(); }
  engine::Event<> transitionEnded;
  engine::Event<const Analytics::Data::FightDetails&> ended;
};

// The numbers repeat PlayerLevel, AreaNum and LapNum from the world below, so change both sides
// together. Subscription has nothing after its equals sign.
const std::string kCommon = "LevelProfile=2 MapNum=1 LapNum=3 Subscription=";

struct FightAnalyticsWorld {
  FightAnalyticsWorld() {
    h.Boot();
    scope.common->data.PlayerLevel = 2;
    scope.common->data.AreaNum = 1;
    scope.common->data.LapNum = 3;
    // Not part of kCommon: it comes out at the end of a fight line as AuthorityBalance=44, and
    // card lines do not carry it.
    scope.common->data.BalanceAuthority = 44;
  }
  testing_support::Harness h;
  testing_support::AnalyticsCommonDataScope scope;
  std::shared_ptr<testing_support::RecordingAnalyticsDispatcher> dispatcher =
      std::make_shared<testing_support::RecordingAnalyticsDispatcher>();
  std::shared_ptr<testing_support::SwitchableGameLoadState> ready =
      std::make_shared<testing_support::SwitchableGameLoadState>(true);
};

TEST(FightEventControllerTest, AnEndedFightIsItsRecordThenTheAuthorityAndADisposeBeforeSubscribingRemovesNothing) {
  FightAnalyticsWorld world;
  const auto ends = std::make_shared<FightEnds>();
  {
    // Dispose runs here with no earlier Initialize, on the same event source the next controller
    // uses, so it has to cope with having no subscription to remove.
    FightEventController neverStarted(world.dispatcher, ends, world.ready);
    neverStarted.Dispose();
  }
  FightEventController fights(world.dispatcher, ends, world.ready);
  fights.Initialize();
  Analytics::Data::FightDetails fled{EMechanicName::Map, "T4", "120", "300", "Run", "1", "0.5"};
  ends->ended.Raise(fled);
  // A default record covers unset fields: the texts print as null, while the mechanic is an enum
  // and still prints a name, Shop.
  ends->ended.Raise(Analytics::Data::FightDetails{});
  EXPECT_EQ(world.dispatcher->events,
            (Lines{"Fight " + kCommon + " MechanicName=Map ObjectName=T4 PowerEnemy=120 PowerPlayer=300 Status=Run "
                   "SpeedUpCoef=1 HealthLeft=0.5 AuthorityBalance=44",
                   "Fight " + kCommon + " MechanicName=Shop ObjectName=null PowerEnemy=null PowerPlayer=null Status=null "
                   "SpeedUpCoef=null HealthLeft=null AuthorityBalance=44"}));
  fights.Dispose();
  ends->ended.Raise(fled);
  EXPECT_EQ(world.dispatcher->events.size(), 2u);
}

TEST(FightEventControllerTest, CardsAddedToTheRosterOrChangedInTheGangScreenAreReported) {
  FightAnalyticsWorld world;
  const auto roster = std::make_shared<testing_support::DromaksControllerStub>();
  const auto gang = std::make_shared<testing_support::GangScreenControllerStub>();
  DromaksEventController dromaks(world.dispatcher, roster, gang, world.ready);
  dromaks.Initialize();
  roster->details.Raise(Analytics::Data::DromaksDetails{EMechanicName::Shop, EMechanicDetail::Lootbox, "case_1", "12",
                                                        true, 2, 0, 1});
  // The second source ends in the same line format as the first; the flag prints as False here and
  // True above.
  gang->dromakChanged.Raise(Analytics::Data::DromaksDetails{EMechanicName::Shop, EMechanicDetail::Seeds, "upgrade", "12",
                                                            false, 2, 1, 5});
  EXPECT_EQ(world.dispatcher->events,
            (Lines{"Dromaks " + kCommon + " MechanicName=Shop MechanicDetail=Lootbox ObjectName=case_1 UnitId=12 "
                   "IsNew=True UnitRarity=2 UnitRank=0 UnitLevel=1",
                   "Dromaks " + kCommon + " MechanicName=Shop MechanicDetail=Seeds ObjectName=upgrade UnitId=12 "
                   "IsNew=False UnitRarity=2 UnitRank=1 UnitLevel=5"}));
  // One Dispose has to detach both sources, so both are raised afterwards.
  dromaks.Dispose();
  roster->details.Raise(Analytics::Data::DromaksDetails{});
  gang->dromakChanged.Raise(Analytics::Data::DromaksDetails{});
  EXPECT_EQ(world.dispatcher->events.size(), 2u);
}

}  // namespace fight_event_controller_tests
