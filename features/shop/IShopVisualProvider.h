#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/EItemType.h"
#include "engine/scene/Template.h"
#include "engine/task/TaskFwd.h"

namespace engine {
class Sprite;
}

// A product card template with the cells of a products line it takes.
struct ShopProductViewPrefab {
  engine::Template Template;
  std::int32_t CellSize = 1;
};

// The shop's templates and art, from one settings asset loaded on first need. Every look-up but the two
// picture look-ups by id reports a call before the load.
class IShopVisualProvider {
 public:
  virtual ~IShopVisualProvider() = default;
  // Loads the settings once; later calls end at once and a running load is shared. A failed load fails the
  // await, and the next call loads again.
  virtual engine::Task<> EnsureLoadedAsync() = 0;
  // Invalid before the load.
  virtual engine::Template CategoryPrefab() const = 0;
  virtual engine::Template ProductsLinePrefab() const = 0;
  // The product image of that sprite name; none for an empty name, an unknown one or before the load.
  virtual std::shared_ptr<engine::Sprite> GetProductImage(const std::string& productSpriteName,
                                                          const std::string& productId) const = 0;
  // As GetProductImage, without the not-loaded error.
  virtual std::shared_ptr<engine::Sprite> TryGetProductImage(const std::string& productSpriteName,
                                                             const std::string& productId) const = 0;
  // The image of the shop row's sprite; none without a row or before the load.
  virtual std::shared_ptr<engine::Sprite> GetProductImageById(const std::string& productId) const = 0;
  // Null when none has that name.
  virtual const ShopProductViewPrefab* GetProductPrefab(const std::string& productName) const = 0;
  // The first card of one cell; null when there is none.
  virtual const ShopProductViewPrefab* GetProductDefaultPrefab() const = 0;
  // The first offer card for an empty name; invalid when none has that name.
  virtual engine::Template GetOfferPrefab(const std::string& offerName) const = 0;
  virtual std::shared_ptr<engine::Sprite> GetPriceSprite(EItemType currencyType) const = 0;
};
