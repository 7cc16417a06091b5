#pragma once

#include <map>
#include <memory>
#include <string>

#include "features/shop/IShopVisualProvider.h"

// Least form until ShopScreenView exists. The settings are loaded once and hold no product images yet, so
// every look-up of a named image reports it missing.
class ShopVisualSettingsProvider final : public IShopVisualProvider {
 public:
  engine::Task<> EnsureLoadedAsync() override;
  std::shared_ptr<engine::Sprite> GetProductImage(const std::string& productSpriteName,
                                                  const std::string& productId) const override;

 private:
  bool _loaded = false;
  std::map<std::string, std::shared_ptr<engine::Sprite>> _productImages;
};
