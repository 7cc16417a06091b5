#pragma once

#include <memory>
#include <vector>

#include "features/tutorial/ITutorialStep.h"
#include "ui/tutorial/TutorialStepData.h"

namespace TutorialStepClasses {

// The step object for `row`: the first of `steps` whose class is (or derives from) the class of the row's
// action. Throws for an action outside the table (std::out_of_range naming "Action"), an invalid row, and
// when no step of that class is in the list.
std::shared_ptr<ITutorialStep> Select(const std::vector<std::shared_ptr<ITutorialStep>>& steps,
                                      const TutorialStepData& row);

}  // namespace TutorialStepClasses
