/*
 * Loads the shop's visual settings once through the remote assets manager and answers lookups of
 * templates, pictures and price icons from the cached object. EnsureLoadedAsync has to finish
 * before the lookups can succeed; until then they return null or a default template, most with a
 * logged error. Callers that arrive during a load wait for that same load through a shared
 * completion source. A load that fails or yields nothing leaves the cache empty, so a later call
 * tries again.
 */
#include "features/shop/ShopVisualSettingsProvider.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "content/IRemoteAssetsManager.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"
#include "features/shop/IShopDataProvider.h"
#include "features/shop/ShopVisualSettings.h"

ShopVisualSettingsProvider::ShopVisualSettingsProvider(AssetReference shopVisualSettingsReference,
                                                       std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                                                       std::shared_ptr<IShopDataProvider> shopDataProvider)
    : _shopVisualSettingsReference(std::move(shopVisualSettingsReference)),
      _remoteAssetsManager(std::move(remoteAssetsManager)),
      _shopDataProvider(std::move(shopDataProvider)) {}

// Passing shared_from_this() keeps the provider alive across the load, and requires that it is
// already owned by a shared_ptr.
engine::Task<> ShopVisualSettingsProvider::EnsureLoadedAsync() { return Load(shared_from_this()); }

engine::Task<> ShopVisualSettingsProvider::Load(std::shared_ptr<ShopVisualSettingsProvider> self) {
  if (self->_shopVisualSettings) co_return;
  // A missing reference is logged but the task completes normally, so a finished task does not
  // prove that settings exist.
  if (!self->_shopVisualSettingsReference.RuntimeKeyIsValid()) {
    engine::Log::Error("[ShopVisualSettingsProvider]: _shopVisualSettingsReference is not configured.");
    co_return;
  }
  // Joins the load in progress. If that load throws, the same exception comes out of this await;
  // if it yields null, this call also ends with an empty cache.
  if (self->_settingsLoadTcs) {
    engine::Task<std::shared_ptr<const ShopVisualSettings>> shared = self->_settingsLoadTcs->Task();
    auto settings = co_await shared;
    if (!self->_shopVisualSettings) self->_shopVisualSettings = std::move(settings);
    co_return;
  }
  engine::TaskCompletionSource<std::shared_ptr<const ShopVisualSettings>> load;
  // Must be stored before the first await, or a second caller arriving during the load would start
  // its own. The local copy stays usable after the member is reset.
  self->_settingsLoadTcs = load;
  std::shared_ptr<const ShopVisualSettings> settings;
  try {
    engine::Task<std::shared_ptr<engine::Object>> asset =
        self->_remoteAssetsManager->LoadDataAsync(self->_shopVisualSettingsReference, false, &ShopVisualSettings::Read);
    // The cast gives null if the loaded object is of another type; that takes the success path
    // below with nothing cached.
    settings = std::dynamic_pointer_cast<const ShopVisualSettings>(co_await asset);
  } catch (...) {
    // Reset comes before completion, so a waiter that retries as soon as it resumes starts a new
    // load and does not join the failed one. The rethrow gives the first caller the same error as
    // the waiters.
    self->_settingsLoadTcs.reset();
    load.TrySetException(std::current_exception());
    throw;
  }
  // Cached before the waiters are released, so they find the settings in place when they resume.
  // Copied here because the last line moves the local away.
  self->_shopVisualSettings = settings;
  // Nothing loaded: the next need loads again.
  self->_settingsLoadTcs.reset();
  load.TrySetResult(std::move(settings));
}

// The returned pointer doesn't own the settings; use it while the provider is alive.
const ShopVisualSettings* ShopVisualSettingsProvider::GetLoadedSettings() const {
  if (!_shopVisualSettings) {
    engine::Log::Error("[ShopVisualSettingsProvider]: EnsureLoadedAsync should be called before visual access.");
    return nullptr;
  }
  return _shopVisualSettings.get();
}

std::shared_ptr<engine::Sprite> ShopVisualSettingsProvider::FindImage(const ShopVisualSettings& settings,
                                                                      const std::string& productSpriteName,
                                                                      const std::string& productId) {
  // No sprite name means the product has no picture, which is not an error. Otherwise the match is
  // exact and the first one wins; productId serves just the log text.
  if (productSpriteName.empty()) return nullptr;
  for (const auto& image : settings._shopProductsImages)
    if (image && image->name() == productSpriteName) return image;
  engine::Log::Error("[ShopVisualSettings]: Could not find product image '" + productSpriteName + "' for product '" +
                     productId + "'");
  return nullptr;
}

engine::Template ShopVisualSettingsProvider::CategoryPrefab() const {
  const ShopVisualSettings* settings = GetLoadedSettings();
  return settings ? settings->_shopCategorySectionPrefab : engine::Template{};
}

engine::Template ShopVisualSettingsProvider::ProductsLinePrefab() const {
  const ShopVisualSettings* settings = GetLoadedSettings();
  return settings ? settings->_shopProductsLinePrefab : engine::Template{};
}

std::shared_ptr<engine::Sprite> ShopVisualSettingsProvider::GetProductImage(const std::string& productSpriteName,
                                                                            const std::string& productId) const {
  const ShopVisualSettings* settings = GetLoadedSettings();
  return settings ? FindImage(*settings, productSpriteName, productId) : nullptr;
}

// Stays silent when the settings aren't loaded, unlike GetProductImage. An unknown sprite name is
// still logged by FindImage.
std::shared_ptr<engine::Sprite> ShopVisualSettingsProvider::TryGetProductImage(const std::string& productSpriteName,
                                                                               const std::string& productId) const {
  return _shopVisualSettings ? FindImage(*_shopVisualSettings, productSpriteName, productId) : nullptr;
}

// Finds the sprite name through the product's row. Settings not loaded, no data provider and an
// unknown id all return null without a log.
std::shared_ptr<engine::Sprite> ShopVisualSettingsProvider::GetProductImageById(const std::string& productId) const {
  if (!_shopVisualSettings || !_shopDataProvider) return nullptr;
  ShopItemData row;
  if (!_shopDataProvider->TryGetItemData(productId, row, false)) return nullptr;
  return FindImage(*_shopVisualSettings, row.ProductSpriteName, productId);
}

// The result points into the settings' own vector, so it must not be kept beyond their lifetime.
const ShopProductViewPrefab* ShopVisualSettingsProvider::GetProductPrefab(const std::string& productName) const {
  const ShopVisualSettings* settings = GetLoadedSettings();
  if (!settings) return nullptr;
  for (const auto& view : settings->_shopProductViews)
    if (view.Template.name() == productName) return &view;
  engine::Log::Error("[ShopVisualSettings] Could not find product prefab: " + productName);
  return nullptr;
}

const ShopProductViewPrefab* ShopVisualSettingsProvider::GetProductDefaultPrefab() const {
  const ShopVisualSettings* settings = GetLoadedSettings();
  if (!settings) return nullptr;
  // Takes the first card of size 1, including cards that left "cellSize" out: with sizes 2, 1, 1
  // the second card is returned.
  for (const auto& view : settings->_shopProductViews)
    if (view.CellSize == 1) return &view;
  engine::Log::Error("[ShopVisualSettings] Could not find product default prefab");
  return nullptr;
}

engine::Template ShopVisualSettingsProvider::GetOfferPrefab(const std::string& offerName) const {
  const ShopVisualSettings* settings = GetLoadedSettings();
  if (!settings) return {};
  // The first card stands in just for an empty name. An unknown name does not fall back: it is
  // logged and gives a default template, as does an empty name when the list is empty.
  if (offerName.empty() && !settings->_shopOfferViews.empty()) return settings->_shopOfferViews.front();
  if (!offerName.empty())
    for (const auto& view : settings->_shopOfferViews)
      if (view.name() == offerName) return view;
  engine::Log::Error("[ShopVisualSettings] Could not find offer prefab: " + offerName);
  return {};
}

std::shared_ptr<engine::Sprite> ShopVisualSettingsProvider::GetPriceSprite(EItemType currencyType) const {
  const ShopVisualSettings* settings = GetLoadedSettings();
  if (!settings) return nullptr;
  // The first entry for the currency decides, even if its Icon is null; the error below is for a
  // currency with no entry.
  for (const auto& icon : settings->_currencySprites)
    if (icon.CurrencyType == currencyType) return icon.Icon;
  engine::Log::Error(fmt::format("[{0}]: Could not find currency sprite for type: {1}", "ShopVisualSettings",
                                 engine::Enum::ToString(currencyType)));
  return nullptr;
}
