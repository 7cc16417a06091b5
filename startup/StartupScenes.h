#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "startup/SceneContentReferences.h"

namespace engine {
class GameObject;
}  // namespace engine
class FightManager;

// The app's four scenes. "Scn_Bootstrap" opens first: loading it builds the app-wide container from the
// installers handed to the scene manager, then its container holder installs the bootstrap bindings
// straight into the app-wide container, since App, the scene controller and the boot flow outlive the
// scene; a phase probe beside the holder leaves a black-box crumb at each step. "Scn_Game", "Scn_Fight"
// and "Scn_Raid" are loaded additively beside it.
class StartupScenes {
 public:
  static constexpr const char* BootstrapScene = "Scn_Bootstrap";
  static constexpr const char* GameScene = "Scn_Game";
  static constexpr const char* FightScene = "Scn_Fight";
  static constexpr const char* RaidScene = "Scn_Raid";
  static constexpr const char* FightSceneRoot = "FightSceneRoot";
  static constexpr const char* RaidSceneRoot = "RaidSceneRoot";

  // Registers the scenes with the current player. The game scene builds its board camera rig itself;
  // `gameContent`, when given, adds to it (tests mark the scene with it). `references` are the build's scene
  // references (null when the build has none).
  static void Register(std::function<void(engine::Scene)> gameContent,
                       std::shared_ptr<SceneContentReferences> references);

  // The fight scene's camera rig under `root`, handed to `manager`: a parent on the fight plane between the
  // two lines of fighters, which the framing moves; the orthographic fight camera on it, looking down on the
  // fight from the near side, drawn over the board's camera and leaving out the overlay layer "TopCharacter";
  // the overlay camera beside it, which draws only that layer over the rest and is shown while an ally is
  // dragged; and the dimming in front of the fight camera, shown with it.
  static void AddFightCameraRig(engine::GameObject& root, FightManager& manager);

  // The build's scene references from data/content/scene_references.json; null when the file is missing
  // or unreadable (logged).
  static std::shared_ptr<SceneContentReferences> LoadReferences(const std::string& path);
};
