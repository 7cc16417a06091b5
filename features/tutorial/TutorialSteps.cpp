/*
 * Turns a row's action into a checked index and a class name, and splits payload text into pieces.
 * ClassNameOf and ActionIndexOf both go through IndexOf, so an action outside the table throws
 * before anything is looked up. The Select template uses the index to pick the step object and the
 * name for its error text.
 */
#include "features/tutorial/TutorialSteps.h"

#include <array>

namespace {

// The position is the action's value, so the order must match the enum and the class list given to
// Select. A missing entry at the end would compile and leave an empty name.
constexpr std::array<std::string_view, TutorialSteps::kActionCount> kClassNames = {
    "TutorialStep_Click",
    "TutorialStep_Dialogue",
    "TutorialStep_ShowTooltip",
    "TutorialStep_PushEvent",
    "TutorialStep_PushRoll",
    "TutorialStep_ClaimReward",
    "TutorialStep_RollDice",
    "TutorialStep_EndFight",
    "TutorialStep_EnterFight",
    "TutorialStep_ShowClickableTooltip",
    "TutorialStep_WaitForRewardClaiming",
    "TutorialStep_AutoCloseWarehouse",
    "TutorialStep_AutoCloseKiosk",
    "TutorialStep_AutoCloseBusiness",
    "TutorialStep_AutoCloseDromakWindow",
    "TutorialStep_AutoCloseGangScreen",
    "TutorialStep_WaitForVovurido",
    "TutorialStep_AutoCloseAllWindows",
};

std::string TrimPiece(std::string_view text) {
  const auto begin = text.find_first_not_of(" \t\r\n\f\v");
  // Blank text must return here: substr with npos as its start would throw.
  if (begin == std::string_view::npos) return {};
  const auto end = text.find_last_not_of(" \t\r\n\f\v");
  return std::string(text.substr(begin, end - begin + 1));
}

int IndexOf(ETutorialStepType action) {
  const int value = static_cast<int>(action);
  if (value < 0 || value >= TutorialSteps::kActionCount)
    throw std::out_of_range("Action: " + std::to_string(value) + " is not a tutorial step action.");
  return value;
}

}  // namespace

namespace TutorialSteps {

std::vector<std::string> SplitPayload(const std::string& payload) {
  std::vector<std::string> pieces;
  std::size_t from = 0;
  // "a,, b , " gives "a", "b" and "": the empty piece between the commas is dropped, the blank one
  // at the end is kept.
  while (!payload.empty() && from <= payload.size()) {
    const std::size_t comma = std::min(payload.find(',', from), payload.size());
    if (comma > from) pieces.push_back(TrimPiece(std::string_view(payload).substr(from, comma - from)));
    from = comma + 1;
  }
  return pieces;
}

std::string_view ClassNameOf(ETutorialStepType action) { return kClassNames[static_cast<std::size_t>(IndexOf(action))]; }

int ActionIndexOf(const TutorialStepData& row) {
  // The range is checked first, so a row that is both out of range and invalid throws
  // std::out_of_range.
  const int index = IndexOf(row.Action);
  if (row.Invalid)
    throw std::invalid_argument("Step '" + row.StepId +
                                "' names a target or action that does not exist; it does not run.");
  return index;
}

}  // namespace TutorialSteps
