/*
 * Answers questions about the current district by asking for its index at each call and passing it
 * to the provider, so a district change needs no refresh here.
 */
#include "economy/currency/GoodsController.h"

#include <string>
#include <utility>

#include "core/MRandom.h"
#include "engine/Log.h"

GoodsController::GoodsController(std::shared_ptr<IGoodsProvider> provider,
                                 std::shared_ptr<ICurrentDistrict> districts)
    : provider_(std::move(provider)), districts_(std::move(districts)) {}

std::shared_ptr<const GoodInfo> GoodsController::GetRandomGood() const {
  const GoodInfoList goods = GetMapGoodInfos();
  // Picking needs at least one item, so an empty district yields null, which callers have to
  // handle.
  if (goods.empty()) {
    engine::Log::Warning("[GoodsController] District " + std::to_string(districts_->DistrictIndex()) +
                         " has no goods; there is no random good.");
    return nullptr;
  }
  return MRandom::RandomItem(goods);
}

GoodInfoList GoodsController::GetMapGoodInfos() const {
  return provider_->GetMapGoodInfos(districts_->DistrictIndex());
}
