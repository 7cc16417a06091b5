#pragma once

#include "engine/scene/Template.h"

// The offers' views, built in code from placeholder art.
namespace OfferViews {

inline constexpr const char* OfferPackPopupTemplate = "OfferPackPopUpView";
inline constexpr const char* StarterPackWidgetTemplate = "SlotWidgetView_StarterPack";
// The personal offers' HUD widget, with the offer's countdown.
inline constexpr const char* OfferWidgetTemplate = "SlotWidgetView_Offer";

// The lootbox offer popup: the lootbox panel with a countdown and an info button.
engine::Template MakeOfferPackPopup();
// Registers every template under its name, with the starter pack's and the personal offers' HUD widgets.
void Register();

}  // namespace OfferViews
