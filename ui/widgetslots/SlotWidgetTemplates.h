#pragma once

#include <string>

#include "engine/scene/Template.h"

// The HUD widget templates the build carries, made of placeholder art: a coloured tile with its symbol, a
// localized caption, a notification badge, a timer strip and a counter badge.
namespace SlotWidgetTemplates {

inline constexpr const char* BossTemplate = "SlotWidgetView_Boss";
inline constexpr const char* NextDistrictTemplate = "SlotWidgetView_NextDistrict";
inline constexpr const char* MinigamesTemplate = "SlotWidgetView_Minigames";

// `sprite` names the icon art, `term` the caption.
engine::Template Make(const std::string& name, const std::string& sprite, const std::string& term);
// Registers the boss, next-district and mini-games widget templates under their names.
void Register();

}  // namespace SlotWidgetTemplates
