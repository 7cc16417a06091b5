/*
 * Checks the static helpers that lead from a tutorial row to the step object that runs it:
 * splitting the payload, naming the class of an action and selecting a step from a list. The
 * selection tests replace the real step classes with a numbered template, so a type's place in the
 * list ties it to an action. Failures are told apart by exception type, as an unknown action, a
 * missing step and an invalid row each throw a different one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "features/tutorial/TutorialSteps.h"

namespace tutorial_steps_tests {

TEST(TutorialStepsTest, PayloadsSplitAtCommasDroppingEmptyPiecesAndKeepingBlankOnes) {
  struct Case {
    const char* payload;
    std::vector<std::string> pieces;
  };
  // Empty pieces are dropped by their untrimmed text: the blanks in "a,  ,b" survive and are then
  // trimmed to "", while "a,,b," loses both of its empty pieces.
  for (const Case& c : std::vector<Case>{{"", {}},
                                         {"6", {"6"}},
                                         {" 6 , 5", {"6", "5"}},
                                         {"a,,b,", {"a", "b"}},
                                         {"a,  ,b", {"a", "", "b"}},
                                         {",", {}}}) {
    EXPECT_EQ(TutorialSteps::SplitPayload(c.payload), c.pieces) << "'" << c.payload << "'";
  }
}

TEST(TutorialStepsTest, EachActionHasItsClassAndActionsOutsideTheTableNameAction) {
  EXPECT_EQ(TutorialSteps::ClassNameOf(ETutorialStepType::AddReward), "TutorialStep_ClaimReward");
  EXPECT_EQ(TutorialSteps::ClassNameOf(ETutorialStepType::Click), "TutorialStep_Click");
  EXPECT_EQ(TutorialSteps::ClassNameOf(ETutorialStepType::AutoCloseAllWindows), "TutorialStep_AutoCloseAllWindows");
  for (int value : {18, -1}) {
    try {
      TutorialSteps::ClassNameOf(static_cast<ETutorialStepType>(value));
      // Reached only when the call returns without throwing. The message checks below make sure
      // that a bad value can be found from the log.
      ADD_FAILURE() << value;
    } catch (const std::out_of_range& e) {
      EXPECT_NE(std::string(e.what()).find("Action"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(std::to_string(value)), std::string::npos) << e.what();
    }
  }
}

// Step classes of a table, each telling its action by its index.
template <int N>
class Step : public ITutorialStep {
 public:
  bool StepFailed() const override { return false; }
  bool HaveNoDelay() const override { return false; }
  engine::Task<> Execute(const TutorialStepData&, const engine::CancellationToken&) override { co_return; }
};
class DerivedClick final : public Step<0> {};

template <std::size_t... I>
std::shared_ptr<ITutorialStep> SelectIn(const std::vector<std::shared_ptr<ITutorialStep>>& steps,
                                        const TutorialStepData& row, std::index_sequence<I...>) {
  return TutorialSteps::Select<Step<static_cast<int>(I)>...>(steps, row);
}
std::shared_ptr<ITutorialStep> Select(const std::vector<std::shared_ptr<ITutorialStep>>& steps,
                                      const TutorialStepData& row) {
  return SelectIn(steps, row, std::make_index_sequence<TutorialSteps::kActionCount>{});
}

TEST(TutorialStepsTest, SelectionTakesTheFirstStepOfTheActionsClassOrADerivedOne) {
  auto rollDice = std::make_shared<Step<6>>();
  auto click = std::make_shared<DerivedClick>();
  auto laterClick = std::make_shared<Step<0>>();
  // The derived click stands before the plain one, so getting it back proves two rules at once: a
  // derived class matches, and the first match wins over a later exact one.
  const std::vector<std::shared_ptr<ITutorialStep>> steps = {rollDice, click, laterClick};
  TutorialStepData row;
  row.StepId = "s";
  row.Action = ETutorialStepType::Click;
  EXPECT_EQ(Select(steps, row), click);
  row.Action = ETutorialStepType::RollDice;
  EXPECT_EQ(Select(steps, row), rollDice);

  row.Action = ETutorialStepType::ShowDialogue;
  EXPECT_THROW(Select(steps, row), std::runtime_error) << "no step of that class";
  row.Action = static_cast<ETutorialStepType>(18);
  EXPECT_THROW(Select(steps, row), std::out_of_range);
  // A step for Click is in the list, so the throw can come only from the Invalid flag.
  row.Action = ETutorialStepType::Click;
  row.Invalid = true;
  EXPECT_THROW(Select(steps, row), std::invalid_argument) << "a row that named no member fails instead of clicking";
}

}  // namespace tutorial_steps_tests
