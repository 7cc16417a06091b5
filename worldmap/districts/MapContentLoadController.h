#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "content/IMapContentLoadController.h"
#include "content/IRemoteAssetsManager.h"
#include "engine/di/Deps.h"
#include "worldmap/districts/IDistrictsStorage.h"

// Least form until IAddressablesMapLoadController exists. The start content is the local catalogue's "start"
// group, a district's content its "map_<index>" group, and nothing is queued for the background.
class MapContentLoadController final : public IMapContentLoadController {
 public:
  static constexpr const char* StartLabel = "start";
  using Inject = engine::di::Deps<IRemoteAssetsManager, engine::di::Optional<IDistrictsStorage>>;
  explicit MapContentLoadController(std::shared_ptr<IRemoteAssetsManager> remoteAssets,
                                    std::shared_ptr<IDistrictsStorage> districts = nullptr)
      : _remoteAssets(std::move(remoteAssets)), _districts(std::move(districts)) {}
  engine::Task<> CheckAndLoadStartContent() override;
  engine::Task<> CheckAndLoadMissingContent() override;
  void StartBackgroundLoad() override {}
  bool IsMapLoaded(std::int32_t mapId) const override;
  engine::Task<> LoadMap(std::int32_t mapId) override;
  static std::string MapLabel(std::int32_t mapId) { return "map_" + std::to_string(mapId); }

 private:
  std::shared_ptr<IRemoteAssetsManager> _remoteAssets;
  std::shared_ptr<IDistrictsStorage> _districts;
};
