/*
 * Prices, checks, buys and records shop rows addressed by id. GetCurrentPrice picks the ladder
 * step from the saved purchases and takes the discount off; IsEnoughToPurchase sets that price
 * against the balance; Purchase hands the row to the products manager and goes on in the
 * OnPurchase callback. A success leads to HandleItemPurchasedSuccessfully, which
 * HandlePurchasedItem also reaches from a sku. The price depends on the stored list of paid
 * prices, so it must be read before a purchase is recorded. _canPurchase lets one purchase run at
 * a time.
 */
#include "features/shop/ShopPurchaseController.h"

#include <cmath>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/MEvent.h"
#include "core/playevents/PlayEvent.h"
#include "economy/currency/Economy.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/NumberParse.h"
#include "features/shop/ItemTypeExtensions.h"

namespace {

constexpr const char* kTag = "[ShopPurchaseController]: ";

// Reads with the invariant culture, so the device's locale has no say in how the shop's numbers
// are understood.
bool ParseInt(const std::string& text, std::int32_t& value) {
  return engine::TryParseInt32(text, engine::CultureInfo::Invariant(), value);
}

// Splits a price ladder at its separators and drops empty pieces, so stray commas do not count as
// steps: "100,,200," gives "100" and "200". A text made of separators alone gives an empty list,
// which the caller has to expect.
std::vector<std::string> LadderSteps(const std::string& priceValue) {
  std::vector<std::string> steps;
  std::size_t start = 0;
  while (start <= priceValue.size()) {
    const std::size_t comma = priceValue.find(ShopPurchaseController::PriceSeparator, start);
    const std::size_t end = comma == std::string::npos ? priceValue.size() : comma;
    if (end > start) steps.push_back(priceValue.substr(start, end - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return steps;
}

void LogUnsupported(EItemType type) {
  engine::Log::Error(fmt::format("[{0}]: Price type {1} is not supported", "ShopPurchaseController",
                                 engine::Enum::ToString(type)));
}

}  // namespace

ShopPurchaseController::ShopPurchaseController(std::shared_ptr<IShopDataProvider> shopDataProvider,
                                               std::shared_ptr<IShopItemLimitsController> limits,
                                               std::shared_ptr<IShopStorage> shopStorage,
                                               std::shared_ptr<INotEnoughPopupController> notEnoughPopup,
                                               std::shared_ptr<IOfferInteractionsStorage> offerInteractions,
                                               std::shared_ptr<IOffersStateStorage> offersState,
                                               std::shared_ptr<IAdsController> ads,
                                               engine::di::Lazy<IProductsManager> productsManager)
    : _shopDataProvider(std::move(shopDataProvider)),
      _limits(std::move(limits)),
      _shopStorage(std::move(shopStorage)),
      _notEnoughPopup(std::move(notEnoughPopup)),
      _offerInteractions(std::move(offerInteractions)),
      _offersState(std::move(offersState)),
      _ads(std::move(ads)),
      _productsManager(std::move(productsManager)) {}

// Reading the price can write the save: with "100,200,300" an item with no record costs 100, one
// paid price makes it 200, and three paid prices empty the list and give 100 again. Store-currency
// rows leave first, because their PriceValue is a sku and has no steps.
std::string ShopPurchaseController::GetCurrentPriceFromPricesArray(const std::string& id, const ShopItemData& row,
                                                                   EItemType type) {
  if (ItemTypeExtensions::IsStoreCurrencyBased(type)) return row.PriceValue;
  if (row.PriceValue.empty()) {
    engine::Log::Error(std::string(kTag) + "Price value is null or empty for product " + id);
    return {};
  }
  if (!ItemTypeExtensions::IsGameCurrencyBased(type)) {
    LogUnsupported(type);
    return {};
  }
  if (row.PriceValue.find(PriceSeparator) == std::string::npos) return row.PriceValue;
  const auto steps = LadderSteps(row.PriceValue);
  if (steps.empty()) {
    engine::Log::Error(std::string(kTag) + "Price ladder has no price for product " + id);
    return {};
  }
  ShopItemSaveData save;
  if (!_shopStorage->TryGetShopItemData(id, save)) return steps.front();
  // Only the number of paid prices picks the step, their texts do not. A ladder made shorter than
  // the list already saved wraps as well, so the index stays inside steps.
  const std::size_t paid = save.PurchasedPrices.size();
  if (paid < steps.size()) return steps[paid];
  // The ladder wraps: the list is emptied and written with the next change of the save.
  save.PurchasedPrices.clear();
  _shopStorage->SetShopItemData(id, save);
  return steps.front();
}

std::string ShopPurchaseController::GetCurrentPrice(const std::string& id) {
  ShopItemData row;
  EItemType type = EItemType::None;
  if (!_shopDataProvider->TryGetItemData(id, row, false) || !_shopDataProvider->TryGetItemPriceType(id, type))
    return {};
  if (type == EItemType::Ads || ItemTypeExtensions::IsStoreCurrencyBased(type)) return row.PriceValue;
  const std::string text = GetCurrentPriceFromPricesArray(id, row, type);
  std::int32_t price = 0;
  if (!ParseInt(text, price)) {
    engine::Log::Error(std::string(kTag) + "Invalid current price: " + text);
    return {};
  }
  if (row.Discount.empty()) return std::to_string(price);
  std::int32_t discount = 0;
  if (!ParseInt(row.Discount, discount)) {
    engine::Log::Error(std::string(kTag) + "Invalid discount: " + row.Discount);
    return {};
  }
  // A discount outside 1 to 100 leaves the price whole. Rounding is upwards: 15 percent off 99 is
  // 84.15, so the buyer pays 85. At 100 percent the price is 0.
  if (discount >= 1 && discount <= 100) {
    // Single precision at every step, as the shop's prices have always been worked out.
    const float share = static_cast<float>(discount) / -100.0f;
    const float cut = share * static_cast<float>(price);
    const float discounted = static_cast<float>(price) + cut;
    price = static_cast<std::int32_t>(std::ceil(discounted));
  }
  return std::to_string(price);
}

std::int32_t ShopPurchaseController::GetDiscount(const std::string& id) {
  ShopItemData row;
  if (!_shopDataProvider->TryGetItemData(id, row, false) || row.Discount.empty()) return 0;
  std::int32_t discount = 0;
  if (!ParseInt(row.Discount, discount)) {
    engine::Log::Error(std::string(kTag) + "Invalid discount: " + row.Discount);
    return 0;
  }
  return discount;
}

bool ShopPurchaseController::IsEnoughToPurchase(const std::string& id, bool showPopup) {
  EItemType type = EItemType::None;
  if (!_shopDataProvider->TryGetItemPriceType(id, type)) {
    engine::Log::Error(std::string(kTag) + "Invalid price type: " + id);
    return false;
  }
  // True here means a limit stops the purchase, the reverse of ShopUiController::IsAnyItemLimits,
  // where true keeps the card.
  if (_limits->IsAnyItemLimits(id)) return false;
  if (ItemTypeExtensions::IsGameCurrencyBased(type)) {
    std::int32_t price = 0;
    if (!ParseInt(GetCurrentPrice(id), price)) return false;
    const std::int32_t balance = Economy::Get(type).amount;
    if (balance >= price) return true;
    // The popup is given only the missing part: a price of 120 against a balance of 80 asks for
    // 40.
    if (showPopup && _notEnoughPopup) _notEnoughPopup->Show(type, price - balance, "Shop " + id, nullptr);
    engine::Log::Info(std::string(kTag) + "Can't purchase: " + id + ". " +
                      fmt::format("Not enough {0}: {1}/{2}", engine::Enum::ToString(type), balance, price));
    return false;
  }
  if (ItemTypeExtensions::IsStoreCurrencyBased(type)) return true;
  if (type == EItemType::Ads) return _ads && _ads->IsLoaded(AdType::Reward);
  LogUnsupported(type);
  return false;
}

bool ShopPurchaseController::IsItemAvailableToPurchase(const std::string& id) {
  ShopItemData row;
  if (!_shopDataProvider->TryGetItemData(id, row, false) || !row.IsEnabled) return false;
  ShopItemSaveData save;
  return _shopStorage->TryGetShopItemData(id, save) && save.ProductsLeft != 0;
}

// Each refusal answers false before _canPurchase is cleared, so none of them leaves the shop
// locked. Once cleared, the flag is set again only in OnPurchase, so the products manager has to
// call that back on failure too. An empty onResult is allowed.
void ShopPurchaseController::Purchase(const std::string& id, std::function<void(bool)> onResult,
                                      EMechanicName mechanicName, EMechanicDetail mechanicDetail) {
  static_cast<void>(mechanicName);
  // Holds onResult by reference, so it serves only the refusals that come before onResult is moved
  // into OnPurchase.
  const auto answer = [&onResult](bool result) {
    if (onResult) onResult(result);
  };
  if (!_canPurchase) {
    answer(false);
    return;
  }
  if (!IsEnoughToPurchase(id, true)) {
    answer(false);
    return;
  }
  ShopItemData row;
  EItemType type = EItemType::None;
  if (!_shopDataProvider->TryGetItemData(id, row, false) || !_shopDataProvider->TryGetItemPriceType(id, type)) {
    answer(false);
    return;
  }
  std::int32_t price = 0;
  if (ItemTypeExtensions::IsGameCurrencyBased(type) && !ParseInt(GetCurrentPrice(id), price)) {
    engine::Log::Error(std::string(kTag) + "Failed to parse discounted price.");
    answer(false);
    return;
  }
  if (ItemTypeExtensions::IsStoreCurrencyBased(type) && row.PriceValue.empty()) {
    engine::Log::Error(std::string(kTag) + "Can't purchase store product: " + id + ".");
    answer(false);
    return;
  }
  _canPurchase = false;

  ShopData product;
  product.ID = id;
  product.PriceQuantity = ItemTypeExtensions::IsGameCurrencyBased(type) ? price : 0;
  product.PriceCurrency = type;
  product.Args = row.Reward;
  // A store row keeps its sku in PriceValue, the text HandlePurchasedItem looks the row up by. For
  // a game-currency row this is the raw price, whole ladder included; the sum to charge is
  // PriceQuantity.
  product.Sku = row.PriceValue;
  product.RewardModifier = row.RewardModifier;

  ProductPurchaseArgs args;
  args.PurchaseFrom = engine::Enum::ToString(mechanicDetail);
  args.WindowId = mechanicDetail == EMechanicDetail::NotEnoughPopup ? "not_enough_popup" : "shop";
  args.PurchaseDiscount = GetDiscount(id);
  args.PurchaseSection = row.ShopSection;
  args.MechanicDetail = static_cast<std::int32_t>(mechanicDetail);
  // The reported mechanic follows the price type; the caller's mechanicName is not used.
  EMechanicName reported = EMechanicName::Shop;
  if (type == EItemType::Ads) reported = EMechanicName::Ad;
  else if (type == EItemType::IAP) reported = EMechanicName::IAP;
  else if (type == EItemType::Subscription) reported = EMechanicName::IAPSubscription;
  args.MechanicName = static_cast<std::int32_t>(reported);
  // onResult runs first, while the price step and the limit still stand as before the purchase and
  // _canPurchase is still false, so a Purchase started inside it is refused. The flag is set
  // before the purchase is recorded, so a subscriber of OnItemPurchased can buy again.
  args.OnPurchase = [this, id, onResult = std::move(onResult)](bool success) {
    if (onResult) onResult(success);
    _canPurchase = true;
    if (success) HandleItemPurchasedSuccessfully(id);
  };
  _productsManager->TryPurchase(product, args);
}

// A first purchase creates the record with the full PurchaseLimit; the unit just bought is left to
// the WithdrawItem call that follows in HandleItemPurchasedSuccessfully.
void ShopPurchaseController::ApplyPurchasedProduct(const std::string& id, const ShopItemData& row,
                                                   const std::string& price) {
  ShopItemSaveData save;
  if (_shopStorage->TryGetShopItemData(id, save)) {
    save.PurchasedPrices.push_back(price);
    _shopStorage->SetShopItemData(id, save);
    return;
  }
  save.Id = id;
  save.ProductsLeft = row.PurchaseLimit;
  save.PurchasedPrices = {price};
  _shopStorage->AddShopItemData(save);
}

void ShopPurchaseController::HandleItemPurchasedSuccessfully(const std::string& id) {
  ShopItemData row;
  EItemType type = EItemType::None;
  if (!_shopDataProvider->TryGetItemData(id, row, false) || !_shopDataProvider->TryGetItemPriceType(id, type))
    return;
  // Must come before ApplyPurchasedProduct, which adds an entry to the paid list and moves the
  // ladder on. With "100,200" and nothing paid, reading afterwards would publish 200 for a
  // purchase made at 100.
  const std::string price = GetCurrentPrice(id);
  engine::Log::Info(std::string(kTag) + "Purchased " + id + " successfully.");
  if (ItemTypeExtensions::IsGameCurrencyBased(type)) ApplyPurchasedProduct(id, row, price);
  _limits->WithdrawItem(id);
  if (type == EItemType::USD) {
    PlayEvent_SpendShop spent;
    std::int32_t amount = 0;
    ParseInt(price, amount);
    spent.amount = amount;
    MEvent::Trigger(spent);
  }
  // Published after the record and the limit are updated, because ShopUiController answers by
  // reading the price and the amount left again. The offer storages below are written after this
  // call.
  _itemPurchased.OnNext(ProductPurchaseResult{id, engine::Enum::ToString(type), price, row.Reward});
  if (_offerInteractions) _offerInteractions->SetOfferIdBuy(id);
  if (row.ShopSection == "SpecialOffers" && _offersState) {
    // An offer with no entry starts at 1; a stored 4 becomes 5.
    const auto& counts = _offersState->OfferPurchaseCounts();
    const auto found = counts.find(id);
    _offersState->SetOfferPurchaseCount(id, found == counts.end() ? 1 : found->second + 1);
  }
}

// Lets a purchase known only by its sku follow the same path as one bought by id. The first row
// whose PriceValue equals the sku is taken; with no match nothing happens.
void ShopPurchaseController::HandlePurchasedItem(const std::string& sku, bool fromShop) {
  static_cast<void>(fromShop);
  for (const auto& row : _shopDataProvider->GetAllItemsData(true, false)) {
    if (row && row->PriceValue == sku) {
      const std::string id = row->Id;
      HandleItemPurchasedSuccessfully(id);
      return;
    }
  }
}
