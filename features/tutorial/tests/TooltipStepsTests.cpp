/*
 * Checks the two tooltip steps against a fake controller that records requests and raises the
 * close event on demand. The harness moves time and frames forward by hand, so the tests can look
 * at a step before, during and after its wait. One step must finish at once and show its tooltip
 * later; the other must stay pending until a close or a cancellation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Enum.h"
#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "features/tutorial/TutorialStep_ShowClickableTooltip.h"
#include "features/tutorial/TutorialStep_ShowTooltip.h"
#include "tests/support/Harness.h"
#include "ui/tutorial/ITooltipController.h"
#include "ui/tutorial/TutorialStepData.h"

namespace tooltip_steps_tests {

// Records the requests; closes at once when told to, as the controller does for a missing row or place.
class Tooltips final : public ITooltipController {
 public:
  engine::Event<>& OnClosed() override { return closed; }
  void Show(EPlaceHolder id, const std::optional<std::string>& place) override {
    shown.push_back(engine::Enum::ToString(id) + " " + place.value_or("null"));
    // Raised before Show returns, so a step that subscribed only after its request would miss it
    // and never finish.
    if (closeAtOnce) closed.Raise();
  }
  void Show(EPlaceHolder id, const std::optional<std::string>& place, const std::vector<engine::Value>&) override {
    Show(id, place);
  }
  void ShowLocalized(const std::string&, EPlaceHolder, const std::optional<std::string>&) override {}
  void ShowWithTextId(EPlaceHolder, const std::string&, const std::optional<std::string>&) override {}
  void Hide() override { closed.Raise(); }
  engine::Event<> closed;
  std::vector<std::string> shown;
  bool closeAtOnce = false;
};

TutorialStepData Row(EPlaceHolder target, std::string payload) {
  TutorialStepData row;
  row.StepId = "step_1";
  row.Target = target;
  row.Payload = std::move(payload);
  return row;
}

class TooltipStepsTest : public ::testing::Test {
 protected:
  TooltipStepsTest() { h.Boot(); }
  testing_support::Harness h;
  std::shared_ptr<Tooltips> tooltips = std::make_shared<Tooltips>();
  // The factory hands out the fixture's own fake, so what a step requests can be read from
  // tooltips.
  engine::di::Lazy<ITooltipController> lazy{[t = tooltips] { return std::static_pointer_cast<ITooltipController>(t); }};
};

TEST_F(TooltipStepsTest, AShowTooltipRowGoesOnAtOnceAndShowsItsTooltipAfterTheDelayUnlessCancelled) {
  TutorialStep_ShowTooltip step(lazy);
  EXPECT_TRUE(step.HaveNoDelay());
  engine::Task<> run = step.Execute(Row(EPlaceHolder::RollDice, "dice"), {});
  EXPECT_TRUE(run.IsSucceeded());
  EXPECT_FALSE(step.StepFailed());
  // The two checks bracket the delay: nothing after 0.85 s, the tooltip by 0.95 s.
  h.RunFor(0.85);
  EXPECT_TRUE(tooltips->shown.empty());
  h.RunFor(0.1);
  EXPECT_EQ(tooltips->shown, std::vector<std::string>{"RollDice dice"});

  engine::CancellationTokenSource cts;
  engine::Task<> cancelled = step.Execute(Row(EPlaceHolder::OpenQuest, ""), cts.Token());
  EXPECT_TRUE(cancelled.IsSucceeded());
  // The cancellation falls inside the delay, and the further second passes the time at which the
  // tooltip would have come; the count stays at the one from the first run.
  h.RunFor(0.5);
  cts.Cancel();
  h.RunFor(1);
  EXPECT_EQ(tooltips->shown.size(), 1u);
}

TEST_F(TooltipStepsTest, AClickableTooltipHoldsTheRunUntilATooltipClosesAndACancelledRunFails) {
  TutorialStep_ShowClickableTooltip step(lazy, {});
  EXPECT_FALSE(step.HaveNoDelay());
  // A close raised by the request itself: no row or no place.
  tooltips->closeAtOnce = true;
  engine::Task<> missing = step.Execute(Row(EPlaceHolder::BuyKiosk, ""), {});
  h.RunFrames(1);
  EXPECT_TRUE(missing.IsSucceeded());
  EXPECT_FALSE(step.StepFailed());

  tooltips->closeAtOnce = false;
  engine::Task<> tapped = step.Execute(Row(EPlaceHolder::OpenQuest, "q1"), {});
  // With no close raised, time alone must not complete the step.
  h.RunFor(2);
  EXPECT_FALSE(tapped.IsCompleted());
  tooltips->Hide();
  h.RunFrames(2);
  EXPECT_TRUE(tapped.IsSucceeded());
  EXPECT_FALSE(step.StepFailed());
  EXPECT_EQ(tooltips->shown.back(), "OpenQuest q1");

  engine::CancellationTokenSource cts;
  engine::Task<> cancelled = step.Execute(Row(EPlaceHolder::OpenQuest, ""), cts.Token());
  h.RunFrames(2);
  cts.Cancel();
  h.RunFrames(2);
  // Cancellation is reported through StepFailed, not as an exception: the task itself still
  // succeeds.
  EXPECT_TRUE(cancelled.IsSucceeded());
  EXPECT_TRUE(step.StepFailed());
  EXPECT_FALSE(tooltips->closed.HasSubscribers()) << "a later close no longer reaches the step";
}

}  // namespace tooltip_steps_tests
