#pragma once

#include "engine/scene/Template.h"

// The home's view bundle template: the HUD over the interior, the furniture list screen and the furniture
// window, laid out on one screen canvas above the main HUD.
namespace HomeViews {

engine::Template MakeHomeView();
// Registers the bundle under HomeView::TemplateName.
void Register();

}  // namespace HomeViews
