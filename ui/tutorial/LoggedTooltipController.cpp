/*
 * Stands in for the tooltip bubble by writing each request to the info log, with the place's enum
 * name and the quoted place id.
 */
#include "ui/tutorial/LoggedTooltipController.h"

#include "engine/Log.h"

void LoggedTooltipController::Show(EPlaceHolder tooltipId, const std::string& placeId) {
  engine::Log::Info("[TooltipController] Tooltip " + engine::Enum::ToString(tooltipId) + " at '" + placeId + "'");
}

// The text goes last, after the place, and is logged unchanged.
void LoggedTooltipController::ShowLocalized(const std::string& text, EPlaceHolder tooltipId,
                                            const std::string& placeId) {
  engine::Log::Info("[TooltipController] Tooltip " + engine::Enum::ToString(tooltipId) + " at '" + placeId +
                    "': " + text);
}
