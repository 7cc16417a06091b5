#pragma once

#include <memory>
#include <optional>

#include "ui/IStatIconProvider.h"
#include "board/stats/StatsIconsContainerSo.h"
#include "content/AssetReference.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "startup/foundation/Initializables.h"

class IRemoteAssetsManager;

// The stat icons from the icon table asset, loaded once at start-up and kept for the run. Requests made
// before the table has loaded, or after a load that gave none, answer no icon; nothing loads it again.
class StatsAddressableIconProvider final : public IStatIconProvider,
                                           public IInitializable,
                                           public std::enable_shared_from_this<StatsAddressableIconProvider> {
 public:
  StatsAddressableIconProvider(AssetReference iconsContainerReference,
                               std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                               std::shared_ptr<const StatsIconsContainers> containers);

  // Starts the one load of the icon table without waiting for it.
  void Initialize() override;
  // Loads the table unless it is loaded; a request while a load runs shares it. Raises what the load
  // raises.
  engine::Task<> LoadAsync();
  std::shared_ptr<engine::Sprite> GetStatIcon(EStatType type) override;
  bool IsLoaded() const { return _iconsContainer != nullptr; }

 private:
  static engine::Task<> Load(std::shared_ptr<StatsAddressableIconProvider> self);

  AssetReference _iconsContainerReference;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  std::shared_ptr<const StatsIconsContainers> containers_;
  std::shared_ptr<const StatsIconsContainerSo> _iconsContainer;
  std::optional<engine::TaskCompletionSource<void>> load_;
};
