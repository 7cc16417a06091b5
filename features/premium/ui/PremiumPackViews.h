#pragma once

#include "engine/scene/Template.h"

// The premium pack's view templates, made of placeholder art: its popup and its HUD widget.
namespace PremiumPackViews {

inline constexpr const char* PopupTemplate = "PremiumPackPopUpView";
inline constexpr const char* WidgetTemplate = "SlotWidgetView_PremiumPack";
// The number of perk lines the popup shows.
inline constexpr int PerkLines = 4;

engine::Template MakePopup();
// Registers both templates under their names.
void Register();

}  // namespace PremiumPackViews
