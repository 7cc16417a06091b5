#pragma once

#include "engine/scene/Template.h"

// The templates of the pass selection and upgrade panels, which the pass screens lay over themselves.
namespace BattlepassPremiumSubviewTemplates {

engine::Template MakeSelection();
engine::Template MakeUpgrade();
// Registers both under their panels' template names.
void Register();

}  // namespace BattlepassPremiumSubviewTemplates
