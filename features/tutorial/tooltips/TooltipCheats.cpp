/*
 * Registers the console commands for tooltips and carries them out. Each command looks the tooltip
 * controller up when it runs, so none holds on to it, and answers with a line of text that reports
 * the outcome.
 */
#include "features/tutorial/tooltips/TooltipCheats.h"

#include "core/ServiceLocator.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "ui/tutorial/EPlaceHolder.h"
#include "ui/tutorial/ITooltipController.h"

namespace {

constexpr const char* kTooltipControllerMissing = "[TooltipCheats] ITooltipController не найден в ServiceLocator.";

}  // namespace

TooltipCheats::TooltipCheats(std::shared_ptr<engine::console::DebugConsole> console) {
  if (!console) return;
  console->Add("tooltip_show", "Показывает тултип по EPlaceHolder ID",
               [](std::string tooltipId) { return ShowTooltip(tooltipId, std::nullopt); }, {{"tooltipId"}});
  // Same command name as above with a second parameter; the one-argument form passes nullopt as
  // the place id.
  console->Add("tooltip_show", "Показывает тултип по EPlaceHolder ID и placeId",
               [](std::string tooltipId, std::string placeId) { return ShowTooltip(tooltipId, placeId); },
               {{"tooltipId"}, {"placeId"}});
  console->Add("tooltip_hide", "Скрывает активный тултип", [] { return HideTooltip(); });
}

std::string TooltipCheats::ShowTooltip(const std::string& tooltipId, const std::optional<std::string>& placeId) {
  EPlaceHolder place{};
  if (!engine::Enum::TryParse(tooltipId, place, true)) {
    // The text goes both to the log and back to the caller, so the error is seen in either place.
    const std::string line =
        "[TooltipCheats] Неизвестный EPlaceHolder: '" + tooltipId + "'. Проверь названия в EPlaceHolder enum.";
    engine::Log::Error(line);
    return line;
  }
  const auto tooltips = LocatedService<ITooltipController>();
  if (!tooltips) {
    engine::Log::Error(kTooltipControllerMissing);
    return kTooltipControllerMissing;
  }
  tooltips->Show(place, placeId);
  // Says "requested" because Show returns nothing: the controller may ignore the request, for
  // instance while another tooltip is up.
  return "Tooltip " + engine::Enum::ToString(place) + " requested";
}

std::string TooltipCheats::HideTooltip() {
  const auto tooltips = LocatedService<ITooltipController>();
  if (!tooltips) return kTooltipControllerMissing;
  tooltips->Hide();
  return "Tooltip hidden";
}
