/*
 * Forwards each raid hint to the tooltip service as a pair of placeholder and place id. Hints with
 * one fixed place pass a constant id, while the per-difficulty hints build theirs from a prefix
 * and the number. No hint state is kept here, and without a tooltip service every call does
 * nothing.
 */
#include "features/raids/RaidTooltipController.h"

#include <fmt/format.h>

#include <utility>

#include "ui/tutorial/ITooltipController.h"

RaidTooltipController::RaidTooltipController(std::shared_ptr<ITooltipController> tooltipController)
    : _tooltipController(std::move(tooltipController)) {}

void RaidTooltipController::ShowHudButtonTooltip() {
  if (_tooltipController) _tooltipController->Show(EPlaceHolder::Raid_FirstShow, HudButtonId);
}

void RaidTooltipController::ShowDifficultyLevelTooltip() {
  if (_tooltipController) _tooltipController->Show(EPlaceHolder::Raid_Comlexity, DifficultyLevelId);
}

// The tooltip service takes no format arguments: the difficulty travels in the place id, which names the
// button the hint points at.
void RaidTooltipController::ShowNewDifficultyLevelTooltip(std::int32_t difficulty) {
  if (_tooltipController)
    _tooltipController->Show(EPlaceHolder::Raid_AvailableComplexity,
                             fmt::format("{0}{1}", NewDifficultyLevelPrefix, difficulty));
}

// Builds its place id the same way as the new-difficulty hint but with its own prefix, so
// difficulty 3 gives "LockedDifficultyLevelId:3" here and "DifficultyLevelId:3" there.
void RaidTooltipController::ShowLockedDifficultyTooltip(std::int32_t difficulty) {
  if (_tooltipController)
    _tooltipController->Show(EPlaceHolder::Raid_LockedComlexity,
                             fmt::format("{0}{1}", LockedDifficultyLevelPrefix, difficulty));
}

// The one hint that is also taken down from here; Hide gets no place id, so the call itself does
// not name the heal hint.
void RaidTooltipController::SetHealButtonTooltipVisible(bool value) {
  if (!_tooltipController) return;
  if (value)
    _tooltipController->Show(EPlaceHolder::Raid_Heal, HealButtonId);
  else
    _tooltipController->Hide();
}

void RaidTooltipController::ShowDromaksSwapTooltip() {
  if (_tooltipController) _tooltipController->Show(EPlaceHolder::Raid_Swap, SwapButtonId);
}
