#pragma once

#include <memory>
#include <string>

#include "content/AssetReference.h"
#include "engine/json/JsonFwd.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/task/TaskFwd.h"

// The content system the game's loaders sit on: it resolves catalogue references to what the build
// carries. Templates resolve to the player's registered templates, scenes to registered scene builders,
// data entries to the JSON files under the content folder. Loads complete on a later frame, as a load
// from storage would.
class ContentSystem {
 public:
  // A scene loaded through the content system; valid from the load until its unload.
  class SceneHandle {
   public:
    SceneHandle() = default;
    bool IsValid() const;
    // The loaded scene's name (empty for an invalid handle).
    std::string SceneName() const;
    // Completes when the scene is loaded; fails when the reference cannot be loaded.
    engine::Task<> Completion() const;

   private:
    friend class ContentSystem;
    struct State;
    std::shared_ptr<State> state_;
  };

  // The template behind `reference`; fails with KeyNotFound when the catalogue has no template under the
  // key or the template it names is not registered.
  static engine::Task<engine::Template> LoadTemplateAsync(AssetReference reference);

  // The content of the data file behind `reference`; fails with KeyNotFound when the catalogue has no data
  // under the key or its file is missing, and with the reader's error when the file is not JSON.
  static engine::Task<std::shared_ptr<const engine::Json>> LoadDataAsync(AssetReference reference);

  // Loads the scene behind `reference` additively (activated once loaded). An unknown key gives a handle
  // whose completion fails.
  static SceneHandle LoadSceneAsync(const AssetReference& reference);
  // Unloads the handle's scene and makes the handle invalid; an invalid handle completes at once.
  static engine::Task<> UnloadSceneAsync(SceneHandle handle);
};
