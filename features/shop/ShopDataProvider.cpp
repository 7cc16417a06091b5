#include "features/shop/ShopDataProvider.h"

#include <utility>

#include "engine/Enum.h"
#include "engine/Log.h"

ShopDataProvider::ShopDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : remoteConfigs_(std::move(remoteConfigs)) {}

void ShopDataProvider::InitializeConfig() {
  const auto rows = remoteConfigs_ ? remoteConfigs_->GetData<std::vector<ShopItemData>>(ERemoteConfigs::Shop) : nullptr;
  rows_ = rows ? *rows : std::vector<ShopItemData>{};
  enabledRows_.clear();
  for (const ShopItemData& row : rows_)
    if (row.IsEnabled) enabledRows_.push_back(row);
  ready_ = true;
}

const std::vector<ShopItemData>& ShopDataProvider::GetAllItemsData(bool, bool includeDisabled) const {
  return includeDisabled ? rows_ : enabledRows_;
}

const ShopItemData* ShopDataProvider::Find(std::string_view productId, bool includeDisabled) const {
  for (const ShopItemData& row : rows_)
    if (row.Id == productId && (row.IsEnabled || includeDisabled)) return &row;
  return nullptr;
}

bool ShopDataProvider::TryGetItemData(std::string_view productId, ShopItemData& itemData,
                                      bool includeDisabled) const {
  const ShopItemData* row = productId.empty() ? nullptr : Find(productId, includeDisabled);
  if (!row) {
    engine::Log::Error("[ShopDataProvider]: No shop item with id " + std::string(productId));
    return false;
  }
  itemData = *row;
  return true;
}

bool ShopDataProvider::TryGetItemPriceType(std::string_view productId, EItemType& priceType) const {
  priceType = EItemType::None;
  const ShopItemData* row = Find(productId, false);
  if (!row) return false;
  if (!engine::Enum::TryParse(row->PriceType, priceType)) {
    priceType = EItemType::None;
    engine::Log::Error("[ShopDataProvider]: Invalid price type: " + row->PriceType);
    return false;
  }
  return true;
}

bool ShopDataProvider::TryGetSpriteNameByRewardId(std::string_view rewardId, std::string& spriteName) const {
  spriteName.clear();
  if (rewardId.empty() || rows_.empty()) return false;
  for (const ShopItemData& row : rows_) {
    if (row.Reward != rewardId) continue;
    spriteName = row.ProductSpriteName;
    return !spriteName.empty();
  }
  return false;
}
