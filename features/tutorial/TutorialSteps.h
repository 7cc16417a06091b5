#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "features/tutorial/ITutorialStep.h"
#include "ui/tutorial/ETutorialStepType.h"
#include "ui/tutorial/TutorialStepData.h"

namespace TutorialSteps {

// The number of step actions, 0 to 17.
constexpr int kActionCount = 18;

// The payload list of a step: empty for an empty text; else the text split at every comma, empty pieces
// dropped and the rest trimmed, so a piece of blanks stays as an empty string.
std::vector<std::string> SplitPayload(const std::string& payload);

// The class that carries out `action` ("TutorialStep_ClaimReward" for AddReward); std::out_of_range naming
// "Action" and the value outside 0 to 17.
std::string_view ClassNameOf(ETutorialStepType action);

// The index of `row`'s action in the table; std::out_of_range outside it, std::invalid_argument for a row
// whose target or action named no member.
int ActionIndexOf(const TutorialStepData& row);

namespace detail {
template <class... Classes, std::size_t... I>
std::shared_ptr<ITutorialStep> FirstOf(const std::vector<std::shared_ptr<ITutorialStep>>& steps, int index,
                                       std::index_sequence<I...>) {
  std::shared_ptr<ITutorialStep> found;
  auto tryClass = [&](auto* typeTag, std::size_t classIndex) {
    using Class = std::remove_pointer_t<decltype(typeTag)>;
    if (found || static_cast<int>(classIndex) != index) return;
    for (const auto& step : steps)
      if (std::dynamic_pointer_cast<Class>(step)) {
        found = step;
        return;
      }
  };
  (tryClass(static_cast<Classes*>(nullptr), I), ...);
  return found;
}
}  // namespace detail

// The step object for `row`: the first of `steps` whose class is (or derives from) the class of the row's
// action, `Classes` being the 18 step classes in action order. Throws for an action outside the table, an
// invalid row, and when no step of that class is in the list.
template <class... Classes>
std::shared_ptr<ITutorialStep> Select(const std::vector<std::shared_ptr<ITutorialStep>>& steps,
                                      const TutorialStepData& row) {
  static_assert(sizeof...(Classes) == kActionCount, "one step class for each action");
  const int index = ActionIndexOf(row);
  auto found = detail::FirstOf<Classes...>(steps, index, std::index_sequence_for<Classes...>{});
  if (!found)
    throw std::runtime_error("No tutorial step of class " + std::string(ClassNameOf(row.Action)) +
                             " for step '" + row.StepId + "'");
  return found;
}

}  // namespace TutorialSteps
