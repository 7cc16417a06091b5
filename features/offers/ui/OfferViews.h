#pragma once

#include "engine/scene/Template.h"

// The offers' views, built in code from placeholder art.
namespace OfferViews {

inline constexpr const char* OfferPackPopupTemplate = "OfferPackPopUpView";

// The lootbox offer popup: the lootbox panel with a countdown and an info button.
engine::Template MakeOfferPackPopup();
// Registers every template under its name.
void Register();

}  // namespace OfferViews
