#include "features/shop/ShopVisualSettingsProvider.h"

#include "engine/Log.h"
#include "engine/task/Task.h"

engine::Task<> ShopVisualSettingsProvider::EnsureLoadedAsync() {
  _loaded = true;
  return engine::CompletedTask();
}

std::shared_ptr<engine::Sprite> ShopVisualSettingsProvider::GetProductImage(const std::string& productSpriteName,
                                                                            const std::string& productId) const {
  if (!_loaded) {
    engine::Log::Error("[ShopVisualSettingsProvider]: EnsureLoadedAsync should be called before visual access.");
    return nullptr;
  }
  if (productSpriteName.empty()) return nullptr;
  const auto found = _productImages.find(productSpriteName);
  if (found != _productImages.end()) return found->second;
  engine::Log::Error("[ShopVisualSettings]: Could not find product image '" + productSpriteName + "' for product '" +
                     productId + "'");
  return nullptr;
}
