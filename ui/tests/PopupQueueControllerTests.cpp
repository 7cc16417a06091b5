/*
 * Drives a popup queue through the fake world of PopupQueueFixture and checks which popups it
 * shows, in what order and when it holds back. Most tests fill the rows, add fake features, call
 * Start and then poke the world through feature signals, blocking ids, HUD states or the clock.
 * Each popup attempt lands in shows as "FeatureId/Type", so one list carries both the choice and
 * the order. Rows and features go in before Start, while limits, conditions and feature answers
 * are also changed midway. Two paths run through the tests: cycles, bound by limits and cooldown,
 * and direct feature requests, which pass both.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/qa/QaTrace.h"
#include "engine/LogCapture.h"
#include "ui/tests/PopupQueueTestSupport.h"
#include "tests/support/QaTraceLines.h"

namespace popup_queue_controller_tests {

using namespace popup_queue_testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The fixture comes in as a second base, so test bodies use rows, queue, shows and the fakes as
// their own members. GoogleTest builds a new object per test, which keeps those members from
// carrying over.
class PopupQueueTest : public ::testing::Test, public PopupQueueFixture {};

// ---------------------------------------------------------------------------------------------------
// Permission

struct BlockerCase {
  const char* name;
  // The fixture arrives as an argument because the cases are created before any test object
  // exists, so there is nothing a lambda could capture.
  std::function<void(PopupQueueFixture&)> block;
};

// TestWithParam already derives from ::testing::Test, so only the fixture is added here. Deriving
// from PopupQueueTest as well would bring in Test twice.
class PopupQueuePermissionTest : public ::testing::TestWithParam<BlockerCase>, public PopupQueueFixture {};

// Each case breaks one condition of a world that otherwise allows shows. The last argument turns
// the case name into the test name, so names must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Blockers, PopupQueuePermissionTest,
    ::testing::Values(
        BlockerCase{"GameNotReady", [](PopupQueueFixture&) { Game::loadState = LoadState::PreLoad; }},
        BlockerCase{"NoGameRoot", [](PopupQueueFixture&) { Game::inst = nullptr; }},
        BlockerCase{"FirstGameStart",
                    [](PopupQueueFixture& f) { f.stats->SetStat(EPlayerStatInt::GameEntersCount, 1); }},
        BlockerCase{"TutorialRunning", [](PopupQueueFixture& f) { f.tutorial->active = true; }},
        BlockerCase{"BlockingUiOpen", [](PopupQueueFixture& f) { f.blocking->SetOpen("Settings", true); }},
        BlockerCase{"NoHud",
                    [](PopupQueueFixture& f) {
                      // The HUD object is destroyed rather than moved to another state, and one
                      // frame runs before the queue is asked again.
                      engine::Object::Destroy(f.hud->gameObject());
                      f.harness.RunFrames(1);
                    }},
        BlockerCase{"HudOffTheBoard",
                    [](PopupQueueFixture& f) { f.hud->SetGameUIState(GameUI::EGameUIState::Home); }},
        BlockerCase{"TutorialUnfinished", [](PopupQueueFixture& f) { f.tutorial->uncompleted = true; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(PopupQueuePermissionTest, EachTestAloneKeepsFeatureRequestsWaiting) {
  rows->rows = {MakeRow("PiggyBank", "", Trigger::OnFeatureTrigger)};
  auto piggy = AddFeature("PiggyBank");
  Start();
  // Without this check a world that was refused from the start would let every case pass, whatever
  // its blocker does.
  ASSERT_TRUE(queue->IsAutoShowAllowed());

  GetParam().block(*this);
  EXPECT_FALSE(queue->IsAutoShowAllowed());
  // The request is raised after the blocker is in place. Raised earlier, it would be shown at once
  // and prove nothing.
  piggy->requested.Raise("");
  EXPECT_THAT(shows, IsEmpty());
}

TEST_F(PopupQueueTest, DuringTheFirstGameStartNothingShowsAndRequestsWaitForTheRestOfTheRun) {
  // The count is set before Start, so the login row meets the refusal as well as the later
  // request.
  stats->SetStat(EPlayerStatInt::GameEntersCount, 1);
  rows->rows = {MakeRow("Offers", "", Trigger::OnLogin), MakeRow("PiggyBank", "", Trigger::OnFeatureTrigger)};
  AddFeature("Offers");
  auto piggy = AddFeature("PiggyBank");
  Start();
  piggy->requested.Raise("");
  ReturnToBoard();
  // Opening and closing an id is the second way to signal a return to the board, so both retry
  // paths are tried after the request was refused.
  blocking->SetOpen("Settings", true);
  blocking->SetOpen("Settings", false);
  EXPECT_THAT(shows, IsEmpty());
}

// ---------------------------------------------------------------------------------------------------
// Deferred start of play

TEST_F(PopupQueueTest, ARefusedLoginAndStartOfPlayCycleRunAtTheFirstReturnToTheBoardThatIsAllowed) {
  // Hidden has the highest priority, 9, but its condition "never" is not among the holding ones.
  // It must drop out without taking the place of StarterPack (7) or Offers (1).
  rows->rows = {MakeRow("Offers", "", Trigger::OnLogin, 1), MakeRow("StarterPack", "", Trigger::OnLogin, 7),
                MakeRow("Hidden", "", Trigger::OnLogin, 9, 1, "never")};
  AddFeature("Offers");
  AddFeature("StarterPack");
  AddFeature("Hidden");
  tutorial->active = true;
  Start();
  EXPECT_THAT(shows, IsEmpty());

  ReturnToBoard();
  EXPECT_THAT(shows, IsEmpty()) << "still refused while the tutorial runs";

  tutorial->active = false;
  ReturnToBoard();
  EXPECT_THAT(shows, ElementsAre("StarterPack/", "Offers/")) << "the highest priority first";

  // The rows could be offered a second time here if the deferred login were not marked as done
  // once it has run.
  ReturnToBoard();
  EXPECT_EQ(shows.size(), 2u) << "the login rows are offered once per run";
}

TEST_F(PopupQueueTest, TheLastBlockingIdClosingOnTheBoardActsAsAReturn) {
  rows->rows = {MakeRow("Offers", "", Trigger::OnLogin)};
  AddFeature("Offers");
  // Both ids are open before Start, so the login cycle is refused there and is still owed when
  // they close.
  blocking->SetOpen("Settings", true);
  blocking->SetOpen("fight_result", true);
  Start();
  blocking->SetOpen("Settings", false);
  EXPECT_THAT(shows, IsEmpty()) << "another id is still open";

  hud->SetGameUIState(GameUI::EGameUIState::Home);
  blocking->SetOpen("fight_result", false);
  EXPECT_THAT(shows, IsEmpty()) << "off the board a close is no return";

  // An id is opened again before the HUD goes back to the board. That keeps the state change
  // itself from counting as the return, so the show can come only from the close that follows.
  blocking->SetOpen("Settings", true);
  hud->SetGameUIState(GameUI::EGameUIState::Vovurido);
  blocking->SetOpen("Settings", false);
  EXPECT_THAT(shows, ElementsAre("Offers/"));
}

TEST_F(PopupQueueTest, TheQueueClosingItsOwnIdIsNoReturnToTheBoard) {
  // Its condition comes to hold while the queue's popup is on screen.
  rows->rows = {MakeRow("PiggyBank", "", Trigger::OnFeatureTrigger),
                MakeRow("PvpHistoryLogin", "", Trigger::OnCondition, 0, 1, "pvp_open")};
  auto piggy = AddFeature("PiggyBank");
  AddFeature("PvpHistoryLogin");
  Start();
  // A Pending answer keeps the popup on screen until Finish is called, which gives the test time
  // to change the world under it.
  piggy->answer = FakeFeature::Answer::Pending;
  piggy->requested.Raise("");
  // The queue holds a blocking id of its own during a show. Releasing it makes the open count drop
  // to zero just as a settings window would, and the queue must not take that for a return.
  ASSERT_TRUE(blocking->IsAnyOpen());
  conditions->holding.insert("pvp_open");
  piggy->Finish(true);
  EXPECT_FALSE(blocking->IsAnyOpen());
  EXPECT_THAT(shows, ElementsAre("PiggyBank/"));

  // A foreign id closing does count. It also proves that the condition row could be shown all
  // along and was held back only by the missing return.
  blocking->SetOpen("Settings", true);
  blocking->SetOpen("Settings", false);
  EXPECT_THAT(shows, ElementsAre("PiggyBank/", "PvpHistoryLogin/"));
}

// The start of play weighs what the features announce as the board comes up: a popup announced a few
// frames before one of a higher priority, even before the queue has found the game, does not take the show
// from it, and a feature that never announces holds the pick only for the window.
TEST_F(PopupQueueTest, TheStartOfPlayPicksByPriorityAmongTheFeaturesThatAnnounceAsTheBoardComesUp) {
  rows->rows = {MakeRow("Calendar", "", Trigger::OnStart, 5), MakeRow("Pack", "", Trigger::OnStart, 4)};
  auto calendar = AddFeature("Calendar");
  auto pack = AddFeature("Pack");
  // The cooldown splits the two popups: without it the same cycle could go on to Pack, and the
  // pick by priority would be harder to tell from plain order.
  common->data.DelayAfterAutoShowSeconds = 90;
  Start(false);
  // Pack announces before any frame has run, so the queue must remember the announcement until it
  // has found the game.
  pack->available.Raise("");
  EXPECT_THAT(shows, IsEmpty()) << "no cycle starts before the queue has found the game";
  harness.RunFrames(10);
  EXPECT_THAT(shows, IsEmpty()) << "the start of play waits for the calendar";
  EXPECT_TRUE(queue->IsStartOfPlayWindowOpen());
  calendar->available.Raise("");
  EXPECT_THAT(shows, ElementsAre("Calendar/")) << "the last announcement lets the cycle pick at once";
  EXPECT_FALSE(queue->IsStartOfPlayWindowOpen());

  // One second past the 90 second cooldown that began with Calendar, so the next return may start
  // a cycle.
  harness.clock().SetUtcNow(now.AddSeconds(91));
  ReturnToBoard();
  EXPECT_THAT(shows, ElementsAre("Calendar/", "Pack/")) << "the pack follows after the cooldown";
}

TEST_F(PopupQueueTest, AFeatureThatNeverAnnouncesHoldsTheStartOfPlayOnlyForTheWindow) {
  // Unbound has the top priority of 9 but no feature is added for it, while Calendar has a feature
  // that stays silent. Only the second kind keeps the window open.
  rows->rows = {MakeRow("Calendar", "", Trigger::OnStart, 5), MakeRow("Pack", "", Trigger::OnStart, 4),
                MakeRow("Unbound", "", Trigger::OnStart, 9)};
  AddFeature("Calendar");
  auto pack = AddFeature("Pack");
  Start(false);
  harness.RunFrames(1);
  pack->available.Raise("");
  // The first run stops half a second short of the window and the next second carries it about
  // half a second past. The margins keep the checks away from the exact frame in which the window
  // ends.
  harness.RunFor(PopupQueueController::StartOfPlayWindowSeconds - 0.5);
  EXPECT_THAT(shows, IsEmpty());
  harness.RunFor(1);
  EXPECT_THAT(shows, ElementsAre("Pack/")) << "a row without a bound feature is not waited for";
  EXPECT_FALSE(queue->IsStartOfPlayWindowOpen());
}

// ---------------------------------------------------------------------------------------------------
// Cycles

TEST_F(PopupQueueTest, ACyclePicksTheHighestPriorityAndOfEqualOnesTheEarliestQueued) {
  rows->rows = {MakeRow("A", "", Trigger::OnStart, 3), MakeRow("B", "", Trigger::OnStart, 5),
                MakeRow("C", "", Trigger::OnStart, 5), MakeRow("D", "", Trigger::OnStart, 1)};
  for (const char* id : {"A", "B", "C", "D"}) AddFeature(id);
  common->data.SessionWindowShowAmount = 3;
  Start();
  // An open id lets all four reports gather in the queue. On an idle queue the first report, D,
  // would start a cycle of its own and be shown before the others arrived.
  blocking->SetOpen("Settings", true);
  for (const char* id : {"D", "C", "B", "A"}) queue->OnFeatureStart(id, "");
  EXPECT_THAT(shows, IsEmpty());

  blocking->SetOpen("Settings", false);
  EXPECT_THAT(shows, ElementsAre("C/", "B/", "A/")) << "C entered before B; the cycle stops at three";
  EXPECT_FALSE(queue->IsInCycle());

  // D, with priority 1, was left over when the cycle reached its limit. It stays queued and needs
  // no new report to be shown on the next return.
  ReturnToBoard();
  EXPECT_THAT(shows, ElementsAre("C/", "B/", "A/", "D/"));
}

TEST_F(PopupQueueTest, ARowQueuedAgainReplacesItsEntryInPlaceOnlyWithAHigherPriority) {
  rows->rows = {MakeRow("A", "", Trigger::OnStart, 4), MakeRow("B", "x", Trigger::OnStart, 2),
                MakeRow("B", "", Trigger::OnStart, 4), MakeRow("B", "x", Trigger::OnStart, 6)};
  AddFeature("A");
  // One typed fake serves both keys of B, since the type is handed to it before a show.
  AddFeature<FakeTypedFeature>("B");
  common->data.SessionWindowShowAmount = 3;
  Start();
  blocking->SetOpen("Settings", true);
  // B/x enters with 2 and is replaced by its priority-6 row; the empty type is a key of its own.
  queue->OnFeatureStart("B", "x");
  // A ties with the entry of B's empty type at 4 but enters after it, so it comes last. The report
  // for "x" had queued the empty-type row too.
  queue->OnFeatureStart("A", "");
  blocking->SetOpen("Settings", false);
  EXPECT_THAT(shows, ElementsAre("B/x", "B/", "A/"));
}

// A cancelled show (the game quitting under it) is released the same way, with no error line.
TEST_F(PopupQueueTest, ADeclinedOrThrowingShowIsReleasedUncountedAndTheNextCandidateFollows) {
  // The three failing features outrank Offers, so the cycle must get through each of them before
  // it reaches the one popup that is really shown.
  rows->rows = {MakeRow("Thrower", "", Trigger::OnLogin, 9), MakeRow("Decliner", "", Trigger::OnLogin, 8),
                MakeRow("Cancelled", "", Trigger::OnLogin, 5), MakeRow("Offers", "", Trigger::OnLogin, 1)};
  auto thrower = AddFeature("Thrower");
  auto decliner = AddFeature("Decliner");
  auto cancelled = AddFeature("Cancelled");
  AddFeature("Offers");
  thrower->answer = FakeFeature::Answer::Throws;
  decliner->answer = FakeFeature::Answer::Declined;
  cancelled->answer = FakeFeature::Answer::Cancelled;
  // With room for a single popup, counting any of the three failures would end the cycle before
  // Offers.
  common->data.SessionStartWindowShowAmount = 1;
  // A cooldown ends a cycle, so a failed show that started one would also keep Offers from its
  // turn.
  common->data.DelayAfterAutoShowSeconds = 60;
  engine::LogCapture log;
  Start();

  EXPECT_THAT(shows, ElementsAre("Thrower/", "Decliner/", "Cancelled/", "Offers/"));
  EXPECT_TRUE(log.ContainsPart("the popup's view is gone")) << log.Dump();
  EXPECT_EQ(log.Count(engine::LogType::Exception), 1u) << "only the thrown fault is reported\n" << log.Dump();
  EXPECT_FALSE(log.ContainsPart("OperationCanceledException")) << log.Dump();
  EXPECT_FALSE(blocking->IsAnyOpen());
  EXPECT_FALSE(queue->IsShowing());
  // Four attempts give four closes, each bringing the count back to 0. A failure that kept the id
  // open would block every later show.
  EXPECT_EQ(log.Count("[BlockingUiState] SetOpen: id=PopupQueue open=false count=0"), 4u);
  EXPECT_TRUE(cooldown->GetCooldownEndTimeUtc()) << "only the shown popup starts the cooldown";
}

TEST_F(PopupQueueTest, WithTheTraceOnTheQueueWritesEachEntryShowAndOutcome) {
  if (!QaTrace::Compiled()) GTEST_SKIP() << "the trace's calls are built only with the switch";
  rows->rows = {MakeRow("Thrower", "", Trigger::OnLogin, 9), MakeRow("Decliner", "", Trigger::OnLogin, 8),
                MakeRow("Offers", "", Trigger::OnLogin, 1)};
  AddFeature("Thrower")->answer = FakeFeature::Answer::Throws;
  AddFeature("Decliner")->answer = FakeFeature::Answer::Declined;
  AddFeature("Offers");
  common->data.SessionStartWindowShowAmount = 1;
  QaTrace::Testing::Reset();
  // The capture is in place before the trace is switched on and before Start, because the "queued"
  // lines are written during Start.
  engine::LogCapture log;
  QaTrace::SetEnabled(true);
  Start();
  QaTrace::Testing::Reset();

  const std::vector<std::string> traced = testing_support::QaDetails(log.Lines(), "popup_queue");
  // Builds one expected trace line. An empty type is written as "-", and the reason is added only
  // when there is one: step("skipped", "Decliner", "Cycle", 8, "not_shown") gives "state=skipped
  // feature=Decliner type=- source=Cycle priority=8 trigger=OnLogin reason=not_shown".
  const auto step = [](const std::string& state, const std::string& feature, const std::string& source, int priority,
                       const std::string& reason) {
    return "state=" + state + " feature=" + feature + " type=- source=" + source +
           " priority=" + std::to_string(priority) + " trigger=OnLogin" + (reason.empty() ? "" : " reason=" + reason);
  };
  // All rows are queued before the first show, and each show gets its outcome line before the next
  // one begins. The source changes from "queue" to "Cycle" between the two stages.
  EXPECT_THAT(traced, ElementsAre(step("queued", "Thrower", "queue", 9, ""), step("queued", "Decliner", "queue", 8, ""),
                                  step("queued", "Offers", "queue", 1, ""), step("show", "Thrower", "Cycle", 9, ""),
                                  step("skipped", "Thrower", "Cycle", 9, "error"),
                                  step("show", "Decliner", "Cycle", 8, ""),
                                  step("skipped", "Decliner", "Cycle", 8, "not_shown"),
                                  step("show", "Offers", "Cycle", 1, ""), step("shown", "Offers", "Cycle", 1, "")))
      << log.Dump();
}

TEST_F(PopupQueueTest, TheRunTotalStopsCyclesWhileEachKeyHasItsOwnLimit) {
  rows->rows = {MakeRow("Zero", "", Trigger::OnStart, 9, 0), MakeRow("Twice", "", Trigger::OnStart, 8, 2),
                MakeRow("Other", "", Trigger::OnStart, 1, 5)};
  for (const char* id : {"Zero", "Twice", "Other"}) AddFeature(id);
  common->data.MaxAutoShowsPerSession = 4;
  common->data.SessionWindowShowAmount = 1;
  Start();
  // Round one shows Zero, Twice and Other, three in all. In round two Zero is used up and Twice
  // makes four, so Other is refused although it has had one of its five. The remaining rounds add
  // nothing.
  for (int round = 0; round < 6; ++round) {
    for (const char* id : {"Zero", "Twice", "Other"}) queue->OnFeatureStart(id, "");
    ReturnToBoard();
  }
  // Each report to an idle queue starts a one-popup cycle: Zero once (its 0 still allows one), Twice
  // twice, and Other, allowed five, stops with the run's total of four.
  EXPECT_THAT(shows, ElementsAre("Zero/", "Twice/", "Other/", "Twice/"));
}

TEST_F(PopupQueueTest, ACooldownAfterACyclesPopupHoldsTheNextCycleUntilItEndsAndIsThenErased) {
  rows->rows = {MakeRow("A", "", Trigger::OnStart, 2), MakeRow("B", "", Trigger::OnStart, 1)};
  AddFeature("A");
  AddFeature("B");
  common->data.DelayAfterAutoShowSeconds = 30;
  Start();
  blocking->SetOpen("Settings", true);
  queue->OnFeatureStart("A", "");
  queue->OnFeatureStart("B", "");
  blocking->SetOpen("Settings", false);
  EXPECT_THAT(shows, ElementsAre("A/")) << "a cooldown ends the cycle after its first popup";
  EXPECT_EQ(cooldown->GetCooldownEndTimeUtc(), now.AddSeconds(30));

  harness.clock().SetUtcNow(now.AddSeconds(29));
  ReturnToBoard();
  EXPECT_THAT(shows, ElementsAre("A/"));
  harness.clock().SetUtcNow(now.AddSeconds(31));
  // The cooldown ended a second ago, yet this direct call shows nothing. B appears only with the
  // ReturnToBoard below.
  queue->OnReturnToVovurido();
  EXPECT_THAT(shows, ElementsAre("A/"));
  ReturnToBoard();
  EXPECT_THAT(shows, ElementsAre("A/", "B/"));
  // The new end counts from B's show: 31 seconds plus the delay of 30 gives 61.
  EXPECT_EQ(cooldown->GetCooldownEndTimeUtc(), now.AddSeconds(61));
}

TEST_F(PopupQueueTest, WithoutACooldownAPopupShownEndsTheStoredOne) {
  rows->rows = {MakeRow("A", "", Trigger::OnLogin)};
  AddFeature("A");
  // An end five seconds in the past no longer holds the login cycle. After the show the storage
  // must be empty instead of keeping the old time.
  cooldown->SetCooldownEndTimeUtc(now.AddSeconds(-5));
  Start();
  EXPECT_THAT(shows, ElementsAre("A/"));
  EXPECT_FALSE(cooldown->GetCooldownEndTimeUtc());
}

TEST_F(PopupQueueTest, ACycleThatCanNoLongerShowPutsItsPickBackAndEnds) {
  rows->rows = {MakeRow("A", "", Trigger::OnStart, 3), MakeRow("B", "", Trigger::OnStart, 2),
                MakeRow("C", "", Trigger::OnStart, 1)};
  auto a = AddFeature("A");
  AddFeature("B");
  AddFeature("C");
  Start();
  // A is made to wait only after Start and before it is queued, so the cycle is still open when
  // the HUD leaves the board.
  a->answer = FakeFeature::Answer::Pending;
  blocking->SetOpen("Settings", true);
  for (const char* id : {"A", "B", "C"}) queue->OnFeatureStart(id, "");
  blocking->SetOpen("Settings", false);
  ASSERT_THAT(shows, ElementsAre("A/"));

  // The player leaves the board while A is on screen; the cycle's next pick is refused.
  hud->SetGameUIState(GameUI::EGameUIState::Home);
  a->Finish(true);
  EXPECT_THAT(shows, ElementsAre("A/"));
  EXPECT_FALSE(queue->IsInCycle());

  // Room for three lets one cycle show both remaining popups, which reveals their order. Setting
  // the HUD state is enough to start it.
  common->data.SessionWindowShowAmount = 3;
  hud->SetGameUIState(GameUI::EGameUIState::Vovurido);
  EXPECT_THAT(shows, ElementsAre("A/", "B/", "C/")) << "B kept its place ahead of C";
}

// ---------------------------------------------------------------------------------------------------
// Feature requests

TEST_F(PopupQueueTest, FeatureRequestsBypassTheCooldownAndTheTotalButCountPerKey) {
  // Both rows share the key of PiggyBank with an empty type, and each allows two shows.
  rows->rows = {MakeRow("PiggyBank", "", Trigger::OnFeatureTrigger, 0, 2),
                MakeRow("PiggyBank", "", Trigger::OnStart, 0, 2)};
  auto piggy = AddFeature("PiggyBank");
  // A run total of zero and a cooldown of ten minutes would each stop a cycle on their own, so
  // what is shown below can come only from the request path.
  common->data.MaxAutoShowsPerSession = 0;
  cooldown->SetCooldownEndTimeUtc(now.AddSeconds(600));
  engine::LogCapture log;
  Start();
  for (int i = 0; i < 3; ++i) piggy->requested.Raise("");
  EXPECT_THAT(shows, ElementsAre("PiggyBank/", "PiggyBank/")) << "the key's maximum drops the third";
  EXPECT_EQ(cooldown->GetCooldownEndTimeUtc(), now.AddSeconds(600)) << "requests start no cooldown";

  // No row has the type "milestone", so the request falls back to the empty-type row, whose key
  // has already had its two shows.
  piggy->requested.Raise("milestone");
  piggy->requested.Raise("");
  EXPECT_EQ(shows.size(), 2u);
  queue->OnFeatureAutoShowRequested("Unknown", "x");
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[PopupQueue] No config items for OnFeatureTrigger FeatureId='Unknown' Type='x'"));
}

TEST_F(PopupQueueTest, ARequestPicksTheHighestMatchingRowAndOfEqualOnesTheFirstInTableOrder) {
  rows->rows = {MakeRow("BoardRunEvent", "stage", Trigger::OnFeatureTrigger, 4),
                MakeRow("BoardRunEvent", "", Trigger::OnFeatureTrigger, 4),
                MakeRow("BoardRunEvent", "other", Trigger::OnFeatureTrigger, 9),
                MakeRow("BoardRunEvent", "final", Trigger::OnFeatureTrigger, 6)};
  auto race = AddFeature<FakeTypedFeature>("BoardRunEvent");
  Start();
  // "stage" matches its own row and the empty-type row, both at 4, and the earlier one wins.
  // "final" takes 6 over 4. "none" has only the empty-type row left. The row with 9 is for "other"
  // and must not win by its priority alone.
  race->requested.Raise("stage");
  race->requested.Raise("final");
  race->requested.Raise("none");
  EXPECT_THAT(shows, ElementsAre("BoardRunEvent/stage", "BoardRunEvent/final", "BoardRunEvent/"));
  EXPECT_THAT(race->typesSet, ElementsAre("stage", "final", "")) << "the type is set before each show";
}

TEST_F(PopupQueueTest, RequestsThatWaitKeepOneEntryPerKeyWithTheHighestPriorityAndFollowAShow) {
  rows->rows = {MakeRow("PiggyBank", "sale", Trigger::OnFeatureTrigger, 1),
                MakeRow("PiggyBank", "", Trigger::OnFeatureTrigger, 3),
                MakeRow("PvpHistoryLogin", "", Trigger::OnFeatureTrigger, 2),
                MakeRow("PiggyBank", "sale", Trigger::OnFeatureTrigger, 5)};
  auto piggy = AddFeature<FakeTypedFeature>("PiggyBank");
  auto pvp = AddFeature("PvpHistoryLogin");
  pvp->answer = FakeFeature::Answer::Pending;
  Start();
  pvp->requested.Raise("");
  ASSERT_THAT(shows, ElementsAre("PvpHistoryLogin/"));
  // Asked while a popup is on screen: the same key twice keeps one entry.
  piggy->requested.Raise("");
  // For "sale" the candidates are 1, 3 and 5, and the row with 5 wins. It therefore goes ahead of
  // the empty-type entry, which was asked for first but has 3.
  piggy->requested.Raise("sale");
  piggy->requested.Raise("sale");
  // Finishing the popup is enough to show the waiting requests; no return to the board is needed.
  pvp->Finish(true);
  EXPECT_THAT(shows, ElementsAre("PvpHistoryLogin/", "PiggyBank/sale", "PiggyBank/"));
}

TEST_F(PopupQueueTest, AFeatureRequestTakesOverTheQueuedEntryOfItsKey) {
  rows->rows = {MakeRow("StreetKingStartPopup", "", Trigger::OnStart),
                MakeRow("PvpStartPopup", "", Trigger::OnStart),
                MakeRow("StreetKingStartPopup", "", Trigger::OnFeatureTrigger, 0, 1, "never")};
  auto king = AddFeature("StreetKingStartPopup");
  AddFeature("PvpStartPopup");
  // The stored cooldown stops cycles but not requests, so king's request is handled at once while
  // both queue entries stay put.
  cooldown->SetCooldownEndTimeUtc(now.AddSeconds(60));
  // With room for three, the missing king popup below cannot be put down to the cycle's limit.
  common->data.SessionWindowShowAmount = 3;
  Start();
  // Both wait in the queue while the cooldown holds the cycles.
  queue->OnFeatureStart("StreetKingStartPopup", "");
  queue->OnFeatureStart("PvpStartPopup", "");
  // The request takes the queued entry of its key, then its condition drops it.
  king->requested.Raise("");
  EXPECT_THAT(shows, IsEmpty());

  harness.clock().SetUtcNow(now.AddSeconds(61));
  ReturnToBoard();
  EXPECT_THAT(shows, ElementsAre("PvpStartPopup/"));
}

TEST_F(PopupQueueTest, OpeningAPopupByHandWithdrawsTheExactKeyOnly) {
  rows->rows = {MakeRow("PiggyBank", "", Trigger::OnFeatureTrigger, 1),
                MakeRow("PiggyBank", "sale", Trigger::OnFeatureTrigger, 2),
                MakeRow("PiggyBank", "milestone", Trigger::OnStart, 3)};
  auto piggy = AddFeature<FakeTypedFeature>("PiggyBank");
  common->data.SessionWindowShowAmount = 3;
  Start();
  blocking->SetOpen("Settings", true);
  piggy->requested.Raise("sale");
  // "other" has no row, so this request waits under the empty type. Withdrawing "other" later
  // finds no entry of that key and leaves it alone.
  piggy->requested.Raise("other");
  queue->OnFeatureStart("PiggyBank", "milestone");
  queue->OnWindowOpenedManually("PiggyBank", "sale");
  queue->OnWindowOpenedManually("PiggyBank", "other");
  queue->OnWindowOpenedManually("piggybank", "milestone");
  blocking->SetOpen("Settings", false);
  // The waiting request is shown before the cycle's entry, although its priority is 1 against 3:
  // requests go first, and priorities are compared only within each group.
  EXPECT_THAT(shows, ElementsAre("PiggyBank/", "PiggyBank/milestone"))
      << "the empty type goes only with an empty type; keys compare case by case";

  blocking->SetOpen("Settings", true);
  // The earlier withdrawal removed an entry and did not bar the key, so "sale" can be asked for
  // again.
  piggy->requested.Raise("sale");
  queue->OnWindowOpenedManually("PiggyBank", "");
  blocking->SetOpen("Settings", false);
  EXPECT_THAT(shows, ElementsAre("PiggyBank/", "PiggyBank/milestone", "PiggyBank/sale"));
}

// ---------------------------------------------------------------------------------------------------
// Rows on a return and without implementation

TEST_F(PopupQueueTest, AConditionRowIsOfferedAtTheFirstReturnOnWhichItHoldsOnly) {
  // The row allows three shows, so the single one after two returns with the condition holding is
  // not caused by its maximum.
  rows->rows = {MakeRow("OfflineBonus", "", Trigger::OnCondition, 0, 3, "away")};
  AddFeature("OfflineBonus");
  Start();
  ReturnToBoard();
  EXPECT_THAT(shows, IsEmpty());
  conditions->holding.insert("away");
  ReturnToBoard();
  ReturnToBoard();
  EXPECT_THAT(shows, ElementsAre("OfflineBonus/"));
}

TEST_F(PopupQueueTest, ARowWithoutImplementationIsSkippedWithItsWarning) {
  rows->rows = {MakeRow("Missing", "x", Trigger::OnLogin, 5), MakeRow("Offers", "", Trigger::OnLogin, 1)};
  AddFeature("Offers");
  // The feature is known under type "y" only, so the row's type "x" finds no match even though the
  // FeatureId is right.
  AddFeature("Missing", "y");
  engine::LogCapture log;
  Start();
  EXPECT_THAT(shows, ElementsAre("Offers/"));
  EXPECT_TRUE(
      log.Contains(engine::LogType::Warning,
                   "[PopupQueueController] Не найдена реализация IAutoShowFeature для FeatureId=Missing, "
                   "Type=x"))
      << log.Dump();
  queue->OnFeatureStart("Nobody", "t");
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[PopupQueue] No config items for OnStart FeatureId='Nobody' Type='t'"));
}

TEST_F(PopupQueueTest, ZeroCommonParametersShowNoCycleButFeatureRequestsStillWork) {
  rows->rows = {MakeRow("Offers", "", Trigger::OnLogin), MakeRow("PiggyBank", "", Trigger::OnFeatureTrigger)};
  AddFeature("Offers");
  auto piggy = AddFeature("PiggyBank");
  // Value-initialised parameters make every limit zero, which closes the cycle path for both the
  // login and the return.
  common->data = {};
  Start();
  ReturnToBoard();
  piggy->requested.Raise("");
  EXPECT_THAT(shows, ElementsAre("PiggyBank/"));
}

TEST_F(PopupQueueTest, DisposeLeavesTheFeaturesTheRegisterAndTheHud) {
  rows->rows = {MakeRow("PiggyBank", "", Trigger::OnFeatureTrigger),
                MakeRow("PiggyBank", "", Trigger::OnStart), MakeRow("Offers", "", Trigger::OnLogin)};
  auto piggy = AddFeature("PiggyBank");
  AddFeature("Offers");
  // The tutorial keeps the login cycle owed at the time of Dispose. A return that still reached
  // the queue after the tutorial ends would show Offers.
  tutorial->active = true;
  Start();
  queue->Dispose();
  tutorial->active = false;
  // These signals belong to objects that outlive the queue, so a subscription left behind would
  // call into a disposed controller.
  EXPECT_FALSE(piggy->requested.HasSubscribers());
  EXPECT_FALSE(piggy->available.HasSubscribers());
  EXPECT_FALSE(hud->StateChanged.HasSubscribers());
  EXPECT_FALSE(blocking->OnAllClosed().HasSubscribers());
  ReturnToBoard();
  EXPECT_THAT(shows, IsEmpty());
}

TEST_F(PopupQueueTest, TheWaitForTheGameBindsOnceTheReadyGameHasItsHud) {
  rows->rows = {MakeRow("Offers", "", Trigger::OnLogin)};
  AddFeature("Offers");
  Game::loadState = LoadState::PreLoad;
  Start();
  // Frames pass while the game is not ready, and the queue must keep polling without touching the
  // HUD that already exists.
  harness.RunFrames(5);
  EXPECT_FALSE(hud->StateChanged.HasSubscribers());
  Game::loadState = LoadState::Ready;
  harness.RunFrames(2);
  EXPECT_TRUE(hud->StateChanged.HasSubscribers());
  // The login cycle runs as soon as the queue is bound; the test makes no return to the board.
  EXPECT_THAT(shows, ElementsAre("Offers/"));
}

}  // namespace popup_queue_controller_tests
