#pragma once

#include "engine/scene/Template.h"

// The offline bonus's view templates, made of placeholder art: its window and its HUD widget.
namespace OfflineBonusViews {

inline constexpr const char* WindowTemplate = "OfflineBonusView";
inline constexpr const char* WidgetTemplate = "SlotWidgetView_OfflineBonus";

engine::Template MakeWindow();
// Registers both templates under their names.
void Register();

}  // namespace OfflineBonusViews
