#pragma once

#include "engine/scene/Scene.h"

namespace app {

// What the game scene shows until the game root takes it over: a board ring of tiles seen from above, a
// hero walking round it, a grove of trees, a few placeholder shapes, a fountain of particles, a label and
// a UI screen; art from data/content/sprites where it exists, placeholders elsewhere.
void BuildDemoContent(engine::Scene scene);

}  // namespace app
