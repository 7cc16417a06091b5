/*
 * Declares the store of the thimbles icons: preload first, then look sprites up by their asset
 * reference, and release them all together at the end.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "features/minigames/thimbles/IThimbleIconProvider.h"
#include "features/minigames/thimbles/ThimbleGameSO.h"

class IRemoteAssetsManager;

namespace Thimbles_MiniGame {

// Loads the settings' sprites through the remote content, in row order (Icon, BigIcon, BetIcon, RewardIcon
// of each row), each key once.
class ThimbleIconProvider final : public IThimbleIconProvider {
 public:
  using Inject = engine::di::Deps<ThimbleGameSO, IRemoteAssetsManager>;
  using Interfaces = engine::di::Implements<IThimbleIconProvider>;

  ThimbleIconProvider(std::shared_ptr<ThimbleGameSO> thimbleGameSo, std::shared_ptr<IRemoteAssetsManager> assets);

  engine::Task<> PreloadAsync() override;
  std::shared_ptr<engine::Sprite> Get(const AssetReference& reference) const override;
  void ReleaseAll() override;

  bool Preloaded() const { return _preloaded; }

 private:
  engine::Task<> LoadSprite(AssetReference reference);

  std::shared_ptr<ThimbleGameSO> _thimbleGameSo;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  // Sprites by runtime key; a load that gave no sprite leaves no entry.
  std::map<std::string, std::shared_ptr<engine::Sprite>> _cache;
  // The references of the successful loads, kept because ReleaseAsset needs the reference and not
  // the sprite.
  std::vector<AssetReference> _loaded;
  // True after a full pass, even if some sprites failed to load.
  bool _preloaded = false;
};

}  // namespace Thimbles_MiniGame
