/*
 * Maps a tutorial row to the object that executes it. The row's action gives an index, the index
 * picks a class test from a fixed table, and the test is run over the supplied steps until one
 * matches. The table's order is therefore tied to the action order in TutorialSteps: moving one
 * entry sends rows to the wrong class.
 */
#include "features/tutorial/TutorialStepClasses.h"

#include <array>
#include <stdexcept>
#include <string>

#include "features/tutorial/TutorialStepsAutoClose.h"
#include "features/tutorial/TutorialStepsBoard.h"
#include "features/tutorial/TutorialStep_ClaimReward.h"
#include "features/tutorial/TutorialStep_Click.h"
#include "features/tutorial/TutorialStep_Dialogue.h"
#include "features/tutorial/TutorialStep_ShowClickableTooltip.h"
#include "features/tutorial/TutorialStep_ShowTooltip.h"
#include "features/tutorial/TutorialStep_WaitForRewardClaiming.h"
#include "features/tutorial/TutorialStep_WaitForVovurido.h"
#include "features/tutorial/TutorialStepsFight.h"
#include "features/tutorial/TutorialSteps.h"

namespace {

using StepClassTest = bool (*)(const ITutorialStep&);

// The cast also succeeds for classes derived from T, so if one listed step derived from another,
// the list order would decide which is found.
template <class T>
bool IsStepClass(const ITutorialStep& step) {
  return dynamic_cast<const T*>(&step) != nullptr;
}

// One test per action, in action order.
constexpr std::array<StepClassTest, TutorialSteps::kActionCount> kStepClassTests = {
    &IsStepClass<TutorialStep_Click>,
    &IsStepClass<TutorialStep_Dialogue>,
    &IsStepClass<TutorialStep_ShowTooltip>,
    &IsStepClass<TutorialStep_PushEvent>,
    &IsStepClass<TutorialStep_PushRoll>,
    &IsStepClass<TutorialStep_ClaimReward>,
    &IsStepClass<TutorialStep_RollDice>,
    &IsStepClass<TutorialStep_EndFight>,
    &IsStepClass<TutorialStep_EnterFight>,
    &IsStepClass<TutorialStep_ShowClickableTooltip>,
    &IsStepClass<TutorialStep_WaitForRewardClaiming>,
    &IsStepClass<TutorialStep_AutoCloseWarehouse>,
    &IsStepClass<TutorialStep_AutoCloseKiosk>,
    &IsStepClass<TutorialStep_AutoCloseBusiness>,
    &IsStepClass<TutorialStep_AutoCloseDromakWindow>,
    &IsStepClass<TutorialStep_AutoCloseGangScreen>,
    &IsStepClass<TutorialStep_WaitForVovurido>,
    &IsStepClass<TutorialStep_AutoCloseAllWindows>,
};

}  // namespace

namespace TutorialStepClasses {

std::shared_ptr<ITutorialStep> Select(const std::vector<std::shared_ptr<ITutorialStep>>& steps,
                                      const TutorialStepData& row) {
  const int index = TutorialSteps::ActionIndexOf(row);
  // A table with fewer entries than kActionCount still compiles and holds null at the end; this
  // check lets such an action reach the throw below. Null entries in `steps` are skipped.
  if (const StepClassTest test = kStepClassTests[static_cast<std::size_t>(index)])
    for (const auto& step : steps)
      if (step && test(*step)) return step;
  // Names both the class and the step id, so the faulty row can be found from the message.
  throw std::runtime_error("No tutorial step of class " + std::string(TutorialSteps::ClassNameOf(row.Action)) +
                           " for step '" + row.StepId + "'");
}

}  // namespace TutorialStepClasses
