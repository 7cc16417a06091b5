#pragma once

namespace app {

// "Scn_Demo": a board ring of tiles seen from above, a hero walking round it, a grove of trees, a few
// placeholder shapes, a fountain of particles and a label; art from data/content/sprites where it exists,
// placeholders elsewhere. It exercises the window's drawing until the game's own scenes take over.
constexpr const char* kDemoSceneName = "Scn_Demo";

// Registers the scene builder with the current player.
void RegisterDemoScene();

}  // namespace app
