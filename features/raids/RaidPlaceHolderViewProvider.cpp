/*
 * Resolves a place id from the tutorial to the spot on the raid UI that it should point at. Fixed
 * ids are compared one by one and answered by the HUD or by a screen fetched from the screen
 * controller, while ids with a difficulty prefix go to DifficultyButton, which parses the number
 * they carry. Nothing is cached, so the answer follows whichever views exist at the moment of the
 * call, and no view means no target.
 */
#include "features/raids/RaidPlaceHolderViewProvider.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <utility>

#include "engine/Log.h"
#include "features/raids/IRaidHud.h"
#include "features/raids/IRaidScreenController.h"
#include "features/raids/RaidTooltipController.h"
#include "features/raids/ui/RaidBeforeFightScreen.h"
#include "features/raids/ui/RaidButtonView.h"
#include "features/raids/ui/RaidLaunchScreen.h"

namespace raid_place_holder_view_provider {

bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace raid_place_holder_view_provider

using raid_place_holder_view_provider::StartsWith;

RaidPlaceHolderViewProvider::RaidPlaceHolderViewProvider(std::shared_ptr<IRaidScreenController> screenController,
                                                         std::shared_ptr<IRaidHud> hud)
    : _screenController(std::move(screenController)), _hud(std::move(hud)) {}

std::optional<TutorialFocusTarget> RaidPlaceHolderViewProvider::GetPlaceHolderView(const std::string& placeId) {
  // Answered before any screen is fetched, since the HUD button does not depend on the raid
  // screens being loaded.
  if (placeId == RaidTooltipController::HudButtonId) {
    const RaidButtonView* view = _hud ? _hud->GetRaidButtonView() : nullptr;
    if (!view) return std::nullopt;
    return view->TooltipPlaceHolder();
  }
  const auto* launch =
      _screenController ? _screenController->GetScreen<RaidLaunchScreen>(ERaidScreenType::LaunchScreen) : nullptr;
  if (placeId == RaidTooltipController::DifficultyLevelId) {
    if (!launch) return std::nullopt;
    return launch->DifficultyLevelPlaceholder();
  }
  // Both prefixes lead to the same button; whether the level is locked or new makes no difference
  // to where the target is.
  if (StartsWith(placeId, RaidTooltipController::LockedDifficultyLevelPrefix) ||
      StartsWith(placeId, RaidTooltipController::NewDifficultyLevelPrefix))
    return DifficultyButton(placeId);
  const auto* beforeFight = _screenController ? _screenController->GetScreen<RaidBeforeFightScreen>(
                                                    ERaidScreenType::BeforeFightScreen)
                                              : nullptr;
  if (placeId == RaidTooltipController::HealButtonId) {
    if (!beforeFight) return std::nullopt;
    return beforeFight->HealAdsButtonPlaceHolder();
  }
  if (placeId == RaidTooltipController::SwapButtonId) {
    if (!beforeFight) return std::nullopt;
    return beforeFight->EditButtonPlaceHolder();
  }
  return std::nullopt;
}

// The number after the colon, parsed strictly: a missing, signed-off or trailing-text number gives none,
// with a warning naming the id, since the ids come from the tutorial tables.
std::optional<TutorialFocusTarget> RaidPlaceHolderViewProvider::DifficultyButton(const std::string& placeId) const {
  // With no colon, find gives npos and adding 1 wraps to 0, so the whole id is parsed as the
  // number and its leading text is rejected below.
  const std::string_view number = std::string_view(placeId).substr(placeId.find(':') + 1);
  std::int32_t difficulty = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), difficulty);
  // The end check is what refuses trailing text: for "3a" from_chars reads 3 and stops at the "a",
  // short of the end. A number too large for 32 bits comes back as an error.
  if (number.empty() || error != std::errc() || end != number.data() + number.size()) {
    engine::Log::Warning(fmt::format("[RaidPlaceHolderViewProvider] No difficulty number in the place id '{0}'", placeId));
    return std::nullopt;
  }
  const auto* launch =
      _screenController ? _screenController->GetScreen<RaidLaunchScreen>(ERaidScreenType::LaunchScreen) : nullptr;
  // A missing launch screen and a difficulty without a button both end in no target, here without
  // a warning.
  const TutorialFocusTarget* target = launch ? launch->GetDifficultyButtonPlaceHolder(difficulty) : nullptr;
  if (!target) return std::nullopt;
  return *target;
}
