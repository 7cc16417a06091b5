/*
 * Boots the whole game twice over one saved state, first with old cases in it and then with what
 * the first run left behind. The first run checks the order: notice, confirmation, boxes, emptied
 * storage. The second relies on the save written by the first, so the first harness quits and goes
 * out of scope before the save is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "economy/presentation/IRewardPopupController.h"
#include "economy/presentation/RewardWindow.h"
#include "economy/rewards/ICaseStorage.h"
#include "engine/LogCapture.h"
#include "engine/input/InputScript.h"
#include "engine/json/Json.h"
#include "tests/support/Harness.h"
#include "tests/support/ModalPopupInput.h"

namespace case_migration_in_game_test {

using testing_support::ModalPopupInput;
using Which = ModalPopupInput::Which;

// The whole game on the shipped data over a legacy save that kept unopened cases: the first ready board
// tells the player once, then the cases come as lootboxes, and the next launch shows nothing.
class CaseMigrationInGameTest : public BootedGameRuns {};

TEST_F(CaseMigrationInGameTest, OldCasesShowOneNoticeThenTheirBoxesAndNothingOnTheNextLaunch) {
  // Three entries holding 1 + 3 + 1 = 5 cases; the size check of 3 further down counts entries,
  // not cases.
  WriteLegacySave(R"({"caseData": {"list": [{"caseID": "Big_case", "count": 1}, {"caseID": "Case", "count": 3},
                                            {"caseID": "Wooden_case", "count": 1}]}})");
  {
    // Declared before the harness, so the log covers the boot and outlives the game.
    engine::LogCapture log;
    auto h = Boot(start);
    ASSERT_TRUE(h->RunUntil([] { return ModalPopupInput::Shown() != nullptr; }, 600)) << log.Dump();
    EXPECT_EQ(ModalPopupInput::Description(),
              "Your unopened cases from the previous version have been converted into lootboxes. Open them now!");
    EXPECT_FALSE(ModalPopupInput::IsVisible(Which::Cancel));
    const auto cases = h->AppContainer()->Resolve<ICaseStorage>();
    const auto popup = h->AppContainer()->Resolve<IRewardPopupController>();
    const auto window = h->AppContainer()->Resolve<RewardWindow>();
    // A second of game time gives a premature grant the chance to show itself.
    h->RunFor(1);
    EXPECT_EQ(cases->CaseData().size(), 3u) << "nothing is granted before the notice is answered";
    EXPECT_FALSE(popup->IsShowInProgress());

    ModalPopupInput input(*h);
    ASSERT_TRUE(input.Tap(Which::Confirm));
    ASSERT_TRUE(h->RunUntil([&] { return !window->VisibleContainers().empty(); }, 120)) << log.Dump();
    EXPECT_EQ(window->VisibleContainers()[0]->Id, "Big_Case_1") << "the boxes come in the stored order";
    EXPECT_TRUE(cases->CaseData().empty()) << "the unknown kind is dropped with the granted ones";
    EXPECT_EQ(ModalPopupInput::Shown(), nullptr) << "one notice only";
    // The player opens the boxes one tap at a time.
    for (int tap = 0; tap < 20 && popup->IsShowInProgress(); ++tap) {
      // At most 20 taps with 1.5 seconds after each, 30 seconds of game time, so a show that never
      // ends fails the check below instead of hanging the test.
      engine::InputScript(1).Click({20, 20});
      h->RunFor(1.5);
    }
    EXPECT_FALSE(popup->IsShowInProgress()) << log.Dump();
    h->RunFor(2);
    Quit(*h);
  }
  EXPECT_EQ(ReadSave("CaseModel")["CaseData"], engine::Json::array());
  {
    auto h = Boot(start.AddHours(1));
    // Absence can only be checked after a wait, in which a repeated notice would have time to
    // appear.
    h->RunFor(3);
    EXPECT_EQ(ModalPopupInput::Shown(), nullptr) << "a second launch has nothing to convert";
    EXPECT_FALSE(h->AppContainer()->Resolve<IRewardPopupController>()->IsShowInProgress());
    Quit(*h);
  }
}

}  // namespace case_migration_in_game_test
