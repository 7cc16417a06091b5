/*
 * Wraps another shop data provider and lets section modifiers adjust rows on their way to the
 * caller. The constructor indexes the modifiers by section name, and the row queries defined here
 * fetch from the inner provider before applying the matching one. List queries modify the inner
 * provider's shared rows in place, while TryGetItemData modifies only the caller's copy.
 */
#include "features/shop/ShopDataProviderSectionModificationDecorator.h"

#include <stdexcept>
#include <utility>

ShopDataProviderSectionModificationDecorator::ShopDataProviderSectionModificationDecorator(
    std::shared_ptr<IShopDataProvider> inner, engine::di::List<IShopSectionModifier> modifiers)
    : inner_(std::move(inner)) {
  for (const auto& modifier : modifiers) {
    // Empty entries are skipped; emplace reports false when the section already has a modifier.
    if (!modifier) continue;
    if (!modifiers_.emplace(modifier->SectionName(), modifier).second)
      throw std::invalid_argument("[ShopDataProviderSectionModificationDecorator]: Two modifiers of the section " +
                                  modifier->SectionName());
  }
}

void ShopDataProviderSectionModificationDecorator::ModifyIfNeeded(ShopItemData& row) const {
  // Rows without a section, or whose section has no modifier, pass through unchanged.
  if (row.ShopSection.empty()) return;
  const auto found = modifiers_.find(row.ShopSection);
  if (found != modifiers_.end()) found->second->Modify(row);
}

// Runs on every list query, over rows that may have been modified before, so a modifier must give
// the same result when applied again.
const ShopItemRows& ShopDataProviderSectionModificationDecorator::ModifyAll(const ShopItemRows& rows) const {
  for (const ShopItemRow& row : rows)
    if (row) ModifyIfNeeded(*row);
  return rows;
}

const ShopItemRows& ShopDataProviderSectionModificationDecorator::GetAllItemsData(bool filterByPaymentMethod,
                                                                                 bool includeDisabled) const {
  return ModifyAll(inner_->GetAllItemsData(filterByPaymentMethod, includeDisabled));
}

ShopItemRows ShopDataProviderSectionModificationDecorator::GetProductsBySection(std::string_view section,
                                                                               bool filterByPaymentMethod) const {
  ShopItemRows rows = inner_->GetProductsBySection(section, filterByPaymentMethod);
  // The result is ignored because it refers to this same local list, which is returned by value.
  ModifyAll(rows);
  return rows;
}

bool ShopDataProviderSectionModificationDecorator::TryGetItemData(std::string_view productId, ShopItemData& itemData,
                                                                  bool includeDisabled) const {
  if (!inner_->TryGetItemData(productId, itemData, includeDisabled)) return false;
  ModifyIfNeeded(itemData);
  return true;
}
