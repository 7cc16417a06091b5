#pragma once

#include "engine/scene/Template.h"

// The view template of the personal offers' window: one template serving the standard id (reward tiles, a
// plus layout for 2 to 6 rewards) and the character id (a card coloured by the character's rarity).
namespace OfferWindowTemplates {

inline constexpr const char* WindowTemplate = "OfferWindowView";
inline constexpr const char* DefaultId = "OfferWindow_Default";
inline constexpr const char* CharacterId = "OfferWindow_Character";

engine::Template MakeOfferWindow();
void Register();

}  // namespace OfferWindowTemplates
