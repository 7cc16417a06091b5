#pragma once

#include <string>

#include "engine/scene/Template.h"

// The HUD widget templates the build carries, made of placeholder art: a coloured tile with its symbol, a
// localized caption, a notification badge, a timer strip and a counter badge.
namespace SlotWidgetTemplates {

inline constexpr const char* BossTemplate = "SlotWidgetView_Boss";
inline constexpr const char* NextDistrictTemplate = "SlotWidgetView_NextDistrict";

// `sprite` names the icon art, `term` the caption.
engine::Template Make(const std::string& name, const std::string& sprite, const std::string& term);
// Registers the boss and next-district widget templates under their names.
void Register();

}  // namespace SlotWidgetTemplates
