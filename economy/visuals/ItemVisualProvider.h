/*
 * Declares the entry point that turns rewards into visual records, with nine shared services
 * behind it. The creation calls take one reward, a list of rewards, or a bare currency type with
 * its amount text, and answer with tasks. Requests can nest: the offer provider calls back through
 * IItemVisualProvider for an offer's price and its lootbox, and the lootbox provider calls back
 * once per payload entry. A change to the single-reward path therefore also reaches the contents
 * of boxes and offers.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "economy/visuals/IItemVisualProvider.h"
#include "engine/di/Deps.h"

// Forward declarations are enough because this header only holds shared pointers to these types;
// code that calls into them needs their full definitions.
class ICurrencyVisualProvider;
class ILootboxVisualProvider;
class IBuildingVisualProvider;
class IDromakVisualProvider;
class IOfferVisualProvider;
class IRarityIconProvider;
class IDromakShardsVisualProvider;
class ILocalization;
class IGoodsController;

// Routes every reward item by its type to the provider that draws it (see CreateData), builds goods
// records from the goods catalogue and converts character cards into common records on request. Keeps
// nothing between calls.
class ItemVisualProvider final : public IItemVisualProvider {
 public:
  using Inject = engine::di::Deps<ICurrencyVisualProvider, ILootboxVisualProvider, IBuildingVisualProvider,
                                  IDromakVisualProvider, IOfferVisualProvider, IRarityIconProvider,
                                  IDromakShardsVisualProvider, ILocalization, IGoodsController>;

  // The sixteen currency-like types: drawn by the currency provider and accepted by CreateCurrencyVisual.
  static bool IsCurrencyType(EItemType type);
  static bool IsBuildingType(EItemType type);

  // The parameters follow the order of the Inject list, so a new service goes into both at the
  // same place. The lootbox and offer providers can be taken directly because they hold
  // IItemVisualProvider lazily; with plain pointers on both sides neither could be built first.
  ItemVisualProvider(std::shared_ptr<ICurrencyVisualProvider> currencyVisualProvider,
                     std::shared_ptr<ILootboxVisualProvider> lootboxVisualProvider,
                     std::shared_ptr<IBuildingVisualProvider> buildingVisualProvider,
                     std::shared_ptr<IDromakVisualProvider> dromakVisualProvider,
                     std::shared_ptr<IOfferVisualProvider> offerVisualProvider,
                     std::shared_ptr<IRarityIconProvider> rarityIconProvider,
                     std::shared_ptr<IDromakShardsVisualProvider> dromakShardsVisualProvider,
                     std::shared_ptr<ILocalization> localizationProvider,
                     std::shared_ptr<IGoodsController> goodsController);

  using IItemVisualProvider::CreateVisual;
  engine::Task<VisualRef> CreateVisual(RewardRef rewardData) override;
  engine::Task<VisualListRef> CreateVisual(std::vector<RewardRef> itemData) override;
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> CreateVisualList(std::vector<RewardRef> itemData) override;
  engine::Task<VisualRef> CreateVisualOfKind(RewardRef rewardData, VisualKind kind) override;
  engine::Task<VisualListRef> CreateVisualOfKind(std::vector<RewardRef> rewardData, VisualKind kind) override;
  // The amount is finished text, not a number: the offer provider passes either a plain quantity
  // or the store's localized price.
  engine::Task<std::shared_ptr<const ItemCommonVisualData>> CreateCurrencyVisual(EItemType itemType,
                                                                               std::string amount) override;

 private:
  engine::Task<VisualRef> CreateData(RewardRef rewardData);
  // Synchronous, unlike CreateData: it returns the record itself, so there is nothing to await.
  std::shared_ptr<const ItemCommonVisualData> CreateGoodsVisual(const RewardContainer& rewardData);

  std::shared_ptr<ICurrencyVisualProvider> _currencyVisualProvider;
  std::shared_ptr<ILootboxVisualProvider> _lootboxVisualProvider;
  std::shared_ptr<IBuildingVisualProvider> _buildingVisualProvider;
  std::shared_ptr<IDromakVisualProvider> _dromakVisualProvider;
  std::shared_ptr<IOfferVisualProvider> _offerVisualProvider;
  std::shared_ptr<IRarityIconProvider> _rarityIconProvider;
  std::shared_ptr<IDromakShardsVisualProvider> _dromakShardsVisualProvider;
  std::shared_ptr<ILocalization> _localizationProvider;
  std::shared_ptr<IGoodsController> _goodsController;
};
