#pragma once

#include "economy/presentation/RewardBasePopup.h"

// The popup that lists a won fight's trophy; its close button hides it.
class FightTrophyPopup : public RewardBasePopup {};
