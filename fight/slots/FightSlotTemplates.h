#pragma once

#include "engine/scene/Template.h"

// The slot markers the build carries: the three ally slot views (occupied with its swap button, the next
// place to fill, free) and the enemy marker, each flat on the fight ground with its class icon renderer.
namespace FightSlotTemplates {

inline constexpr const char* OccupiedTemplate = "FightSlotOccupied";
inline constexpr const char* SelectableTemplate = "FightSlotSelectable";
inline constexpr const char* EmptyTemplate = "FightSlotEmpty";
// The content entries that name the three ally slot views.
inline constexpr const char* OccupiedKey = "fight_slot_occupied";
inline constexpr const char* SelectableKey = "fight_slot_selectable";
inline constexpr const char* EmptyKey = "fight_slot_empty";

engine::Template MakeOccupied();
engine::Template MakeSelectable();
engine::Template MakeEmpty();
engine::Template MakeEnemy();
// Registers the three ally slot views under their template names.
void Register();

}  // namespace FightSlotTemplates
