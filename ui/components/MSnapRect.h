#pragma once

#include "engine/scene/Component.h"

// A marker a view template may carry on a snapping list; nothing reacts to it.
class MSnapRect : public engine::Component {};
