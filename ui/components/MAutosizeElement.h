#pragma once

#include "engine/scene/Component.h"

// A marker a view template may carry on an element that sizes itself; nothing reacts to it.
class MAutosizeElement : public engine::Component {};
