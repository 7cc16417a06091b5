/*
 * Builds lootbox and offer records from reward containers, icon bundles and catalogue data. A
 * lootbox request resolves each payload id to a reward and has the item visual provider draw it;
 * an offer request follows its payload to a shop row, then to the lootbox that row sells, and has
 * the same provider draw the price and the box. Offers therefore pass through the lootbox code by
 * way of that provider. Bad input data or a bundle that fails to load is logged and gives a null
 * record, so callers must check the result.
 */
#include "economy/visuals/LootboxVisualProvider.h"

#include <fmt/format.h>

#include <cmath>

#include "core/ILocalization.h"
#include "core/RewardContainer.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/Log.h"
#include "engine/task/WhenAll.h"
#include "features/shop/IShopDataProvider.h"
#include "features/shop/ShopItemData.h"
#include "sdk/store/PaymentChannel.h"

// Weights {1, 7} for two entries sum to 8 and give 12.5 and 87.5, which round to 12 and 88. Each
// entry is rounded on its own, so the total may miss 100: {1, 1, 1} gives 33 three times, 99 in
// all.
DropChances ComputeDropChances(const std::optional<std::vector<std::int32_t>>& weights, std::size_t payloadCount) {
  DropChances result;
  result.HasDropChances = weights && !weights->empty() && weights->size() == payloadCount;
  result.chances.assign(payloadCount, 0);
  if (!result.HasDropChances) return result;
  // Summed in 64 bits because several large 32-bit weights could overflow a 32-bit total.
  std::int64_t sum = 0;
  for (std::int32_t weight : *weights) sum += weight;
  // Avoids a division by zero. HasDropChances stays true here: weights {0, 0} for two entries
  // report chances of 0 and 0, unlike a missing or mismatched weight list, which clears the flag.
  if (sum == 0) return result;
  const float total = static_cast<float>(sum);
  for (std::size_t i = 0; i < payloadCount; ++i) {
    // Single precision, as the chances were always computed; nearbyint rounds half to even.
    const float chance = static_cast<float>((*weights)[i]) * 100.0f / total;
    result.chances[i] = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(chance)));
  }
  return result;
}

LootboxVisualProvider::LootboxVisualProvider(AssetReference lootboxIconBundleReference,
                                             std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                                             engine::di::Lazy<IItemVisualProvider> itemVisualProvider,
                                             engine::di::Lazy<ILootboxDataProvider> lootboxDataProvider,
                                             std::shared_ptr<ILocalization> localizationProvider,
                                             std::shared_ptr<const ItemVisualBundles> bundles)
    : _lootboxIconBundle(std::move(lootboxIconBundleReference), std::move(remoteAssetsManager), std::move(bundles),
                         "LootboxVisualProvider", "_lootboxIconBundleReference"),
      _itemVisualProvider(std::move(itemVisualProvider)),
      _lootboxDataProvider(std::move(lootboxDataProvider)),
      _localizationProvider(std::move(localizationProvider)) {}

// Gives either a record covering the whole payload or null; one empty or unknown entry drops the
// entire box, not just that entry.
engine::Task<ILootboxVisualProvider::VisualRef> LootboxVisualProvider::CreateLootboxViewData(
    std::shared_ptr<const RewardContainer> lootBoxReward) {
  if (!lootBoxReward) {
    engine::Log::Error(fmt::format("{0}: {1} must not be null.", "LootboxVisualProvider", "RewardContainer"));
    co_return nullptr;
  }
  // The reference stays valid across the awaits below because the by-value parameter lives in the
  // coroutine frame and keeps the container alive.
  const RewardContainer& box = *lootBoxReward;
  // Only an absent payload is refused. A present but empty one passes and yields a record with no
  // items, no chances and HasDropChances false.
  if (!box.Payload) {
    engine::Log::Error("Lootbox " + box.Id + " has no payload.");
    co_return nullptr;
  }
  std::string name = _localizationProvider->Get(box.LocalizedTitleKey);
  const std::string iconId = box.IconId.empty() ? std::string(DefaultIconId) : box.IconId;
  engine::Task<std::shared_ptr<const LootboxIconBundle>> load = _lootboxIconBundle.GetAsync();
  std::shared_ptr<const LootboxIconBundle> bundle = co_await load;
  if (!bundle) {
    engine::Log::Error("LootboxVisualProvider: failed to load LootboxIconBundle.");
    co_return nullptr;
  }
  // A null look does not fail the box: the record is then made without icons and without sized
  // data.
  std::shared_ptr<const LootboxVisualSizedData> look = bundle->GetLootboxIcons(iconId);
  DropChances chances = ComputeDropChances(box.Weights, box.Payload->size());

  auto items = std::make_shared<ItemCommonVisualDataList>();
  items->reserve(box.Payload->size());
  for (const std::string& entry : *box.Payload) {
    if (entry.empty()) {
      engine::Log::Error("Lootbox " + box.Id + " has empty payload.");
      co_return nullptr;
    }
    // The data provider and the item visual provider are resolved at use, not in the constructor,
    // which lets the mutually dependent providers be constructed first.
    RewardContainerPtr content = _lootboxDataProvider.Value()->WithId(entry);
    if (!content) {
      engine::Log::Error("Lootbox " + box.Id + " has invalid payload. Item " + entry + " not found.");
      co_return nullptr;
    }
    // One after another: each nested visual is finished before the next starts.
    engine::Task<std::shared_ptr<const ItemCommonVisualData>> made =
        _itemVisualProvider.Value()->CreateVisual<ItemCommonVisualData>(content);
    // The nested result is appended as it comes, even when null, so that `items` keeps the same
    // indexes as the payload and the chances.
    items->push_back(co_await made);
  }
  // Must be built before `look` is moved into the final record below. The amount shown is
  // CountMax, so a CountMax of 3 becomes the text "3". Reading the icon map throws if the look
  // lists a size twice, so that case does not end in a null record.
  auto boxRecord = std::make_shared<const ItemCommonVisualData>(
      std::move(name), std::to_string(box.CountMax), look ? look->VisualDictionary() : nullptr, EItemType::Lootbox);
  co_return std::make_shared<const LootboxVisual>(
      std::move(boxRecord), std::move(items), std::make_shared<const ChanceList>(std::move(chances.chances)),
      std::move(look), box.LocalizedDescrKey, chances.HasDropChances);
}

// Creates one task per box and awaits them together, whereas the contents within a box are drawn
// one by one. A null element is passed on to the single-box overload, which logs it and answers
// null.
engine::Task<ILootboxVisualProvider::VisualListRef> LootboxVisualProvider::CreateLootboxViewData(
    std::vector<std::shared_ptr<const RewardContainer>> lootBoxItems) {
  std::vector<engine::Task<VisualRef>> started;
  started.reserve(lootBoxItems.size());
  for (auto& item : lootBoxItems) started.push_back(CreateLootboxViewData(std::move(item)));
  engine::Task<std::vector<VisualRef>> all = engine::WhenAll(std::move(started));
  std::vector<VisualRef> records = co_await all;
  co_return std::make_shared<const std::vector<VisualRef>>(std::move(records));
}

OfferVisualProvider::OfferVisualProvider(AssetReference offerIconBundleReference,
                                         std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                                         engine::di::Lazy<IItemVisualProvider> itemVisualProvider,
                                         engine::di::Lazy<ILootboxDataProvider> lootboxDataProvider,
                                         engine::di::Lazy<IShopDataProvider> shopDataProvider,
                                         std::shared_ptr<ILocalization> localizationProvider,
                                         std::shared_ptr<const ItemVisualBundles> bundles,
                                         engine::di::Lazy<sdk::store::IPaymentChannel> paymentChannel)
    : _offerIconBundle(std::move(offerIconBundleReference), std::move(remoteAssetsManager), std::move(bundles),
                       "OfferVisualProvider", "_offerIconBundleReference"),
      _itemVisualProvider(std::move(itemVisualProvider)),
      _lootboxDataProvider(std::move(lootboxDataProvider)),
      _shopDataProvider(std::move(shopDataProvider)),
      _localizationProvider(std::move(localizationProvider)),
      _paymentChannel(std::move(paymentChannel)) {}

// Two lookups lead to the box: the first payload entry names the shop row, and the row's Args
// names the lootbox. Both are checked before the icon bundle is requested, so an offer with broken
// data triggers no load.
engine::Task<std::shared_ptr<const OfferVisual>> OfferVisualProvider::GetOfferViewData(
    std::shared_ptr<const RewardContainer> offerData) {
  if (!offerData) {
    engine::Log::Error(fmt::format("{0}: {1} must not be null.", "OfferVisualProvider", "RewardContainer"));
    co_return nullptr;
  }
  const RewardContainer& container = *offerData;
  // A container without payload names no shop row.
  ShopItemData row;
  // The order of the tests matters: front() on an empty vector is undefined, so the payload must
  // be known to exist and hold an entry first.
  const bool found = container.Payload && !container.Payload->empty() &&
                     _shopDataProvider.Value()->TryGetItemData(container.Payload->front(), row, false);
  if (!found) {
    engine::Log::Error("OfferVisualProvider: Shop item " + container.Id + " not found.");
    co_return nullptr;
  }
  const ShopData shop = ShopItemDataExtensions::ToOldShopData(row);
  RewardContainerPtr lootbox = _lootboxDataProvider.Value()->WithId(shop.Args);
  if (!lootbox) {
    engine::Log::Error("OfferVisualProvider: Lootbox " + shop.Args + " not found.");
    co_return nullptr;
  }
  std::string name = _localizationProvider->Get(container.LocalizedTitleKey);
  engine::Task<std::shared_ptr<const OfferIconBundle>> load = _offerIconBundle.GetAsync();
  std::shared_ptr<const OfferIconBundle> bundle = co_await load;
  if (!bundle) {
    engine::Log::Error("OfferVisualProvider: failed to load OfferIconBundle.");
    co_return nullptr;
  }
  // CountMin is used twice: as the offer's amount text here and as the countdown in days in the
  // final record, so a value of 7 gives "7" and 7.
  auto offer = std::make_shared<const ItemCommonVisualData>(std::move(name), std::to_string(container.CountMin),
                                                            bundle->GetOfferIcon(container.IconId),
                                                            EItemType::SpecialOffer);
  std::string priceText = std::to_string(shop.PriceQuantity);
  // For IAP rows the quantity is replaced by the store's localized price for the Sku. Without a
  // payment channel the text is empty and the offer is still built.
  if (shop.PriceCurrency == EItemType::IAP) {
    const auto& channel = _paymentChannel.Value();
    priceText = channel ? channel->GetLocalizedPrice(shop.Sku, sdk::store::ProductKind::Consumable) : std::string();
  }
  engine::Task<std::shared_ptr<const ItemCommonVisualData>> price =
      _itemVisualProvider.Value()->CreateCurrencyVisual(shop.PriceCurrency, std::move(priceText));
  std::shared_ptr<const ItemCommonVisualData> priceRecord = co_await price;
  // Drawn through the item visual provider after the price is finished. A null result is not
  // treated as an error, since OfferVisual accepts an absent lootbox.
  engine::Task<std::shared_ptr<const LootboxVisual>> box =
      _itemVisualProvider.Value()->CreateVisual<LootboxVisual>(lootbox);
  std::shared_ptr<const LootboxVisual> boxRecord = co_await box;
  co_return std::make_shared<const OfferVisual>(std::move(offer), std::move(priceRecord), std::move(boxRecord),
                                                container.CountMin);
}
