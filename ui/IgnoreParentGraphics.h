#pragma once

#include "engine/scene/Component.h"

// Marker: a graphic on this object or under it keeps its own colour through its button's press and
// disabled tint.
class IgnoreParentGraphics : public engine::Component {};
