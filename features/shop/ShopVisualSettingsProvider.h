/*
 * Splits the shop's visuals into one asynchronous step and a set of synchronous look-ups.
 * EnsureLoadedAsync is the step a caller awaits; the look-ups are const and return at once, so
 * they have to work with whatever settings object is held at that moment. The loaded object is
 * kept as a shared pointer to const, so it is read and not changed through this class.
 */
#pragma once

#include <memory>
#include <optional>

#include "content/AssetReference.h"
#include "engine/di/Deps.h"
#include "engine/task/TaskCompletionSource.h"
#include "features/shop/IShopVisualProvider.h"

class IRemoteAssetsManager;
class IShopDataProvider;
class ShopVisualSettings;

// Loads the shop's visual settings on first need, one load for every caller waiting at once, and answers the
// shop screens' look-ups from them. A load that yields nothing or fails is tried again at the next need.
class ShopVisualSettingsProvider final : public IShopVisualProvider,
                                         public std::enable_shared_from_this<ShopVisualSettingsProvider> {
 public:
  using Inject = engine::di::Deps<AssetReference, IRemoteAssetsManager, IShopDataProvider>;
  using Interfaces = engine::di::Implements<IShopVisualProvider>;
  // The parameters follow the order of the types in Inject, so a dependency added or moved here
  // has to be added or moved there too.
  ShopVisualSettingsProvider(AssetReference shopVisualSettingsReference,
                             std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                             std::shared_ptr<IShopDataProvider> shopDataProvider);

  engine::Task<> EnsureLoadedAsync() override;
  engine::Template CategoryPrefab() const override;
  engine::Template ProductsLinePrefab() const override;
  std::shared_ptr<engine::Sprite> GetProductImage(const std::string& productSpriteName,
                                                  const std::string& productId) const override;
  std::shared_ptr<engine::Sprite> TryGetProductImage(const std::string& productSpriteName,
                                                     const std::string& productId) const override;
  std::shared_ptr<engine::Sprite> GetProductImageById(const std::string& productId) const override;
  const ShopProductViewPrefab* GetProductPrefab(const std::string& productName) const override;
  const ShopProductViewPrefab* GetProductDefaultPrefab() const override;
  engine::Template GetOfferPrefab(const std::string& offerName) const override;
  std::shared_ptr<engine::Sprite> GetPriceSprite(EItemType currencyType) const override;

 private:
  // Static, with the provider passed as a shared pointer: the parameter keeps the provider alive
  // for as long as the load runs, even if its last other owner lets go meanwhile.
  static engine::Task<> Load(std::shared_ptr<ShopVisualSettingsProvider> self);
  const ShopVisualSettings* GetLoadedSettings() const;
  static std::shared_ptr<engine::Sprite> FindImage(const ShopVisualSettings& settings,
                                                   const std::string& productSpriteName, const std::string& productId);

  AssetReference _shopVisualSettingsReference;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  std::shared_ptr<IShopDataProvider> _shopDataProvider;
  std::shared_ptr<const ShopVisualSettings> _shopVisualSettings;
  // A completion source can be completed once, so a new attempt needs a new source; the optional
  // lets one be put in place and taken away again.
  std::optional<engine::TaskCompletionSource<std::shared_ptr<const ShopVisualSettings>>> _settingsLoadTcs;
};
