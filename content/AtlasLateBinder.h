#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/IContentSystem.h"
#include "engine/render/SpriteAtlasManager.h"
#include "engine/task/Task.h"

// Serves two sprite atlases from remote content when the engine asks for an atlas that is not loaded. The
// atlases stay loaded for the life of the app.
class AtlasLateBinder {
 public:
  static constexpr std::array<const char*, 2> AtlasAddresses = {
      "Assets/Art/2D/Sprites/Atlas/Atlas_UI_Icons.spriteatlasv2",
      "Assets/Art/2D/Sprites/Clouds/Atlas_Env_Clouds.spriteatlasv2"};

  // Answers the engine's atlas requests from now on through `contentSystem`.
  static void Apply(std::shared_ptr<IContentSystem> contentSystem);
  // The first address that ends with "/" + tag + ".spriteatlasv2"; none for another tag.
  static std::optional<std::string> FindAddress(const std::string& tag);
  // Every atlas load started.
  static const std::vector<engine::Task<>>& Handles() { return _handles; }

  struct Testing {
    static void Reset();
  };

 private:
  static void OnAtlasRequested(const std::string& tag, engine::SpriteAtlasManager::Callback callback);
  static engine::Task<> LoadAtlasAsync(std::shared_ptr<IContentSystem> contentSystem, std::string tag,
                                       std::string address, engine::SpriteAtlasManager::Callback callback);

  static std::shared_ptr<IContentSystem> _contentSystem;
  static std::vector<engine::Task<>> _handles;
  static engine::SubscriptionToken _subscription;
};
