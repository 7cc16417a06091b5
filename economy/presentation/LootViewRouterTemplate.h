#pragma once

#include "engine/scene/Template.h"

// The shared loot router as the content carries it: a blackout and one subview of each kind, each on the
// object of its own result view, on a canvas just below the reward window's.
namespace LootViewRouterTemplate {

inline constexpr const char* Name = "LootViewRouter";
inline constexpr int SortingOrder = 940;

engine::Template Make();
// The fight's end window alone, as other views host it (registered under IFightEndWindow::TemplateName).
engine::Template MakeFightEndWindow();

}  // namespace LootViewRouterTemplate
