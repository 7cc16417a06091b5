#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "content/AssetReference.h"
#include "content/IAddressablesMapLoadController.h"
#include "content/IDistrictContentContext.h"
#include "content/IMapVisualProvider.h"
#include "content/IRemoteAssetsManager.h"
#include "content/MapAdditionalArtsBundle.h"
#include "content/MapAssetPackReferenceBundle.h"
#include "content/SpriteAsset.h"
#include "core/ILocalization.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "startup/foundation/Initializables.h"

// Loads the current district's banner pack in the current language and its fight locations on first use,
// keeps them while district (and language) stay, and swaps them when they change. Every asset it obtains
// is given back exactly once; epochs let only the newest load keep what it got.
class MapVisualProvider final : public IMapVisualProvider, public IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<MapAssetPackReferenceBundle, MapAdditionalArtsBundle, IRemoteAssetsManager,
                                  engine::di::Lazy<IDistrictContentContext>, ILocalization,
                                  IAddressablesMapLoadController>;
  using Interfaces = engine::di::Implements<IMapVisualProvider, IInitializable, engine::IDisposable>;

  MapVisualProvider(std::shared_ptr<MapAssetPackReferenceBundle> mapAssetPacks,
                    std::shared_ptr<MapAdditionalArtsBundle> additionalArts,
                    std::shared_ptr<IRemoteAssetsManager> remoteAssets,
                    engine::di::Lazy<IDistrictContentContext> districts, std::shared_ptr<ILocalization> localization,
                    std::shared_ptr<IAddressablesMapLoadController> mapLoad);
  ~MapVisualProvider() override;
  MapVisualProvider(const MapVisualProvider&) = delete;
  MapVisualProvider& operator=(const MapVisualProvider&) = delete;

  void Initialize() override;
  void Dispose() override;

  engine::Task<std::shared_ptr<engine::Sprite>> GetMapSprite() override;
  engine::Task<std::shared_ptr<engine::Sprite>> GetMapSpriteMini();
  engine::Task<std::shared_ptr<engine::Sprite>> GetBannerSprite(std::int32_t bannerId, EItemType type) override;
  engine::Task<std::shared_ptr<engine::Sprite>> GetFightLocationSprite(std::int32_t index) override;
  engine::Task<std::shared_ptr<engine::Sprite>> GetRandomFightLocationSprite() override;
  engine::Task<std::int32_t> GetRandomFightLocationIndex() override;
  void ReleaseFightLocations() override;

  // The fight location entries of the current list (failed ones included) and the references held.
  std::size_t FightLocationCount() const { return _fightLocations.size(); }
  std::size_t HeldFightLocationCount() const { return _loadedFightLocationRefs.size(); }

 private:
  using Self = std::shared_ptr<MapVisualProvider*>;

  engine::Task<> EnsureMapAssetsAreUpToDate();
  static engine::Task<> LoadLocalizedBanners(Self self);
  engine::Task<> EnsureFightLocationsUpToDate();
  static engine::Task<> LoadFightLocations(Self self, std::int32_t district);
  void OnLanguageChanged();
  void OnMapGroupsLoaded(std::int32_t mapIndex);

  std::shared_ptr<MapAssetPackReferenceBundle> _mapAssetPacks;
  std::shared_ptr<MapAdditionalArtsBundle> _additionalArts;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssets;
  engine::di::Lazy<IDistrictContentContext> _districts;
  std::shared_ptr<ILocalization> _localization;
  std::shared_ptr<IAddressablesMapLoadController> _mapLoad;

  std::shared_ptr<LocalizedBannerAssetPack> _localizedBannerAssetPack;
  std::optional<AssetReference> _loadedBannerRef;
  std::int32_t _bannersEpoch = 0;
  std::vector<std::shared_ptr<engine::Sprite>> _fightLocations;
  std::shared_ptr<engine::Sprite> _mapSprite;
  std::shared_ptr<engine::Sprite> _mapSpriteMini;
  std::int32_t _cachedDistrict = -1;
  std::int32_t _cachedLanguage = -1;
  std::int32_t _fightLocationsDistrict = -1;
  std::vector<AssetReference> _loadedFightLocationRefs;
  std::int32_t _fightLocationsEpoch = 0;
  // The fight location load running now, which a request for the same district joins.
  std::optional<engine::Task<>> _fightLocationsLoad;
  std::int32_t _fightLocationsLoadEpoch = -1;
  Self _self = std::make_shared<MapVisualProvider*>(this);
};
