#pragma once

#include <memory>

#include "core/ERarity.h"
#include "economy/visuals/IDromakShardsVisualProvider.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/di/Deps.h"
#include "ui/ICurrencyVisualProvider.h"
#include "ui/items/ItemVisual.h"

// Shards of one character: the currency record of the shards with the universal shard icons of the
// character's rarity, the portrait and the rarity colour. Keeps nothing between calls.
class DromakShardsVisualProvider final : public IDromakShardsVisualProvider {
 public:
  using Inject = engine::di::Deps<ICurrencyVisualProvider, IDromakVisualProvider>;

  DromakShardsVisualProvider(std::shared_ptr<ICurrencyVisualProvider> currencyVisualProvider,
                             std::shared_ptr<IDromakVisualProvider> dromakVisualProvider)
      : _currencyVisualProvider(std::move(currencyVisualProvider)),
        _dromakVisualProvider(std::move(dromakVisualProvider)) {}

  engine::Task<std::shared_ptr<const ItemCommonVisualData>> GetDromakShardsViewData(
      std::shared_ptr<const RewardContainer> rewardData) override;

 private:
  // The universal shard icons of the rarity; the record's own icons for Boss or a missing universal record.
  engine::Task<IconMapRef> GetUniversalShardIcons(ERarity rarity, std::shared_ptr<const ItemCommonVisualData> common);

  std::shared_ptr<ICurrencyVisualProvider> _currencyVisualProvider;
  std::shared_ptr<IDromakVisualProvider> _dromakVisualProvider;
};
