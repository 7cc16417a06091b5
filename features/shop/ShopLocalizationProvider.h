/*
 * Turns product ids and category names into localized shop texts: each getter picks a prefix, and
 * Get builds the key and asks ILocalization for it.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/ILocalization.h"
#include "engine/di/Deps.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/text/Text.h"
#include "features/shop/IShopLocalizationProvider.h"

// The terms of the "Shop" table: the key is a prefix and the id lower-cased, so ids keep their table
// spelling ("StarterPack") while the keys stay uniform.
class ShopLocalizationProvider final : public IShopLocalizationProvider {
 public:
  using Inject = engine::di::Deps<ILocalization>;
  using Interfaces = engine::di::Implements<IShopLocalizationProvider>;

  // The prefixes end with a dot because Get appends the id with no separator.
  static constexpr const char* ProductNamePrefix = "Shop/product.name.";
  static constexpr const char* ProductDescriptionPrefix = "Shop/product.desc.";
  static constexpr const char* CategoryNamePrefix = "Shop/category.name.";

  explicit ShopLocalizationProvider(std::shared_ptr<ILocalization> localization)
      : localization_(std::move(localization)) {}

  std::string GetShopProductNameLocalized(std::string_view productId) override {
    return Get(ProductNamePrefix, productId);
  }
  std::string GetShopProductDescriptionLocalized(std::string_view productId) override {
    return Get(ProductDescriptionPrefix, productId);
  }
  std::string GetShopCategoryNameLocalized(std::string_view category) override {
    return Get(CategoryNamePrefix, category);
  }
  // Nothing to prepare, since texts are looked up on each call and not kept.
  void Initialize() override {}

 private:
  std::string Get(const char* prefix, std::string_view id) {
    // Only the id is lower-cased, so the prefix must already match the table: StarterPack as a
    // product name gives Shop/product.name.starterpack.
    return localization_->Get(prefix + engine::text::ToLower(id, engine::CultureInfo::Current()));
  }

  std::shared_ptr<ILocalization> localization_;
};
