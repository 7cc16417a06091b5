/*
 * Declares the go-between for raid code and the street of tiles in the scene. The services come in
 * through the constructor, but the manager is set later and may be absent at any time. The
 * expected order is to set the manager, await InitializeAsync, and then move the focus and ask for
 * spawn positions.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/AssetReference.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "features/raids/IRaidLocationController.h"

class IRaidLocationConfigProvider;
class IRemoteAssetsManager;
namespace engine {
class GameObject;
}

// Loads a location's tile templates as remote assets and hands them to the raid scene's street.
class RaidLocationController final : public IRaidLocationController, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IRaidLocationConfigProvider, IRemoteAssetsManager>;
  using Interfaces = engine::di::Implements<IRaidLocationController, engine::IDisposable>;

  RaidLocationController(std::shared_ptr<IRaidLocationConfigProvider> configs,
                         std::shared_ptr<IRemoteAssetsManager> assets);

  engine::Task<> InitializeAsync(std::string locationId) override;
  // RaidLocationManager passes itself in when it is enabled; a later call replaces the earlier
  // manager.
  void SetRaidLocationManager(RaidLocationManager* manager) override;
  void UpdateFocusPoint(engine::Vector3 worldPosition) override;
  // On failure the result is false and the output position is zero.
  bool TryGetNextSpawnPosition(engine::Vector3 startWorldPosition, engine::Vector3& spawnWorldPosition) override;
  engine::Vector3 GetNextSpawnPositionOffset(engine::Vector3 startWorldPosition) override;
  void SetBackgroundFade(bool dark, bool instantly) override;
  void ReleaseLoadedTiles() override;
  void Dispose() override;

 private:
  std::shared_ptr<IRaidLocationConfigProvider> _configs;
  std::shared_ptr<IRemoteAssetsManager> _assets;
  // Not owned, and tested before use, since the scene object can go away first.
  engine::Ref<RaidLocationManager> _manager;
  // One entry for each successful load, kept for the matching release.
  std::vector<AssetReference> _loaded;
  // The idle objects made from the loaded templates, which the street's pool copies.
  std::vector<engine::Ref<engine::GameObject>> _templates;
};
