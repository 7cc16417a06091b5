#pragma once

#include "engine/scene/Scene.h"

namespace app {

// The game scene's own content around the board that the game root places: the camera looking down on the
// board plane, a grove of trees round a fountain inside the ring and the title above it; art from
// data/content/sprites where it exists, placeholders elsewhere.
void BuildDemoContent(engine::Scene scene);

}  // namespace app
