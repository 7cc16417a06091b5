#pragma once

#include "engine/scene/Component.h"

// A marker of the fight scene's win decoration: it has no parts and does nothing.
class FightWinView : public engine::Component {};
