/*
 * Keeps the shop's rows in two lists that share their row objects, the full one and the enabled
 * one, and answers queries about products, sections, prices and sprites from them.
 * InitializeConfig fills both lists and has to run first, since lookups before it find nothing.
 * Product lookups and filtered lists depend on the channel's payment method, which counts as
 * NotDefined until the channel is ready. Filtered lists are cached with the method they were built
 * for, so code that adds or replaces a row must also drop the matching cache.
 */
#include "features/shop/ShopDataProvider.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "sdk/store/PaymentChannel.h"

namespace {

bool ContainsAnyIgnoringCase(const std::string& text) {
  // Adding on the left avoids size() - 3, which would wrap around for texts shorter than three
  // characters. The match is a substring: "Dev, ANY" gives true.
  for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(text[i]) == 'a' && lower(text[i + 1]) == 'n' && lower(text[i + 2]) == 'y') return true;
  }
  return false;
}

// A floating-point text in the invariant form: sign, decimal point, exponent, surrounding white space.
bool TryParseInvariantFloat(std::string_view text, float& value) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  // from_chars accepts neither white space nor a leading plus, so both are removed first: " +4.99
  // " is read as 4.99.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return false;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
  // The whole text must be consumed: "4,99" stops at the comma and fails, although value already
  // holds 4 by then.
  return error == std::errc() && at == end;
}

const char* DisabledSuffix(bool includeDisabled) { return includeDisabled ? " (including disabled)" : ""; }

const char* MethodName(sdk::store::EPaymentMethod method) {
  static constexpr const char* kNames[] = {"StorePurchasing", "Xsolla", "RuStore", "Dev",        "NotDefined",
                                           "Dummy",           "WebGL",  "Quvix",   "YandexGames"};
  // The enum's number is the index, so the names must stand in the order of the enum's values. A
  // negative number becomes a huge index and gives the empty name too.
  const auto index = static_cast<std::size_t>(method);
  return index < std::size(kNames) ? kNames[index] : "";
}

}  // namespace

ShopDataProvider::ShopDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs,
                                   engine::di::Lazy<ILootboxDataProvider> lootboxes,
                                   std::shared_ptr<sdk::store::IPaymentChannel> paymentChannel)
    : _remoteConfigs(std::move(remoteConfigs)),
      _lootboxes(std::move(lootboxes)),
      _paymentChannel(std::move(paymentChannel)) {}

void ShopDataProvider::InitializeConfig() {
  const auto rows =
      _remoteConfigs ? _remoteConfigs->GetData<std::vector<ShopItemData>>(ERemoteConfigs::Shop) : nullptr;
  _allData.clear();
  _data.clear();
  if (rows) {
    // The rows are copied, so run-time changes to them leave the configuration's own table as it
    // was.
    for (const ShopItemData& row : *rows) _allData.push_back(std::make_shared<ShopItemData>(row));
  }
  // Only the pointer is added here: both lists see the same object and its later flag changes.
  for (const ShopItemRow& row : _allData)
    if (row->IsEnabled) _data.push_back(row);
  // Both caches hold rows of the previous load and must be rebuilt. A second call also discards
  // rows added or replaced at run time.
  for (Filtered& filtered : _filtered) filtered.valid = false;
  _isReady = true;
}

bool ShopDataProvider::ChannelReady() const { return _paymentChannel && _paymentChannel->IsReady(); }

sdk::store::EPaymentMethod ShopDataProvider::CurrentPaymentMethod() const {
  return ChannelReady() ? _paymentChannel->CurrentPaymentMethod() : sdk::store::EPaymentMethod::NotDefined;
}

bool ShopDataProvider::IsListed(const ShopItemData& row) const {
  // A row is held back only when the lootbox provider is ready, knows the reward and reports it
  // unavailable. A missing or unready provider, or a reward that it doesn't know, leaves the row
  // listed.
  if (row.Reward.empty()) return true;
  const auto lootboxes = _lootboxes.Value();
  if (!lootboxes || !lootboxes->IsDataReady() || !lootboxes->HasItem(row.Reward)) return true;
  return lootboxes->IsAvailable(row.Reward);
}

// A row is identified by its id together with the exact text of its payment methods, so one id may
// have a "Dev" row and an "Xsolla" row side by side.
void ShopDataProvider::UpdateShopItemData(const std::string& id, const ShopItemData& row) {
  for (ShopItemRow& existing : _data) {
    if (existing->Id == id && existing->PaymentMethod == row.PaymentMethod) {
      // The pointer is replaced instead of the object being overwritten, so the full list and
      // callers holding the old row keep its old values. That is also why only cache 0, the
      // offered list's, is dropped.
      existing = std::make_shared<ShopItemData>(row);
      _filtered[0].valid = false;
      return;
    }
  }
  _data.push_back(std::make_shared<ShopItemData>(row));
  _filtered[0].valid = false;
}

// Clears the flag on the offered rows of this id, whatever their payment method. The rows stay in
// the lists, so the caches remain valid and show the flag through the shared objects.
void ShopDataProvider::RemoveShopItemData(std::string_view id) {
  for (const ShopItemRow& row : _data)
    if (row->Id == id) row->IsEnabled = false;
}

// Returns a reference to a member list, whose contents may change with a later update or a call
// under another payment method. Callers that need a stable list should copy it.
const ShopItemRows& ShopDataProvider::GetAllItemsData(bool filterByPaymentMethod, bool includeDisabled) const {
  const ShopItemRows& source = includeDisabled ? _allData : _data;
  if (!filterByPaymentMethod) return source;
  const sdk::store::EPaymentMethod method = CurrentPaymentMethod();
  Filtered& filtered = _filtered[includeDisabled ? 1 : 0];
  // The cache is reused only for the same method. A list built under NotDefined before the channel
  // was ready is rebuilt once the channel reports, say, Xsolla.
  if (filtered.valid && filtered.method == method) return filtered.rows;
  filtered.rows.clear();
  for (const ShopItemRow& row : source)
    if (ShopItemDataExtensions::IsPaymentMethodMatch(*row, method)) filtered.rows.push_back(row);
  filtered.method = method;
  filtered.valid = true;
  return filtered.rows;
}

std::vector<std::string> ShopDataProvider::GetAllSectionsNames() const {
  std::vector<std::string> sections;
  for (const ShopItemRow& row : _data) {
    if (row->ShopSection == HiddenSectionName || !IsListed(*row)) continue;
    // Names keep the order in which they first appear: rows in sections A, B, A give A, B.
    if (std::find(sections.begin(), sections.end(), row->ShopSection) == sections.end())
      sections.push_back(row->ShopSection);
  }
  return sections;
}

// The hidden section gives an empty list even when asked for by name. IsEnabled is checked again
// because RemoveShopItemData leaves disabled rows in the offered list.
ShopItemRows ShopDataProvider::GetProductsBySection(std::string_view section, bool filterByPaymentMethod) const {
  const sdk::store::EPaymentMethod method = CurrentPaymentMethod();
  ShopItemRows rows;
  rows.reserve(_data.size());
  for (const ShopItemRow& row : _data) {
    if (!row->IsEnabled || row->ShopSection != section || row->ShopSection == HiddenSectionName) continue;
    if (filterByPaymentMethod && !ShopItemDataExtensions::IsPaymentMethodMatch(*row, method)) continue;
    if (IsListed(*row)) rows.push_back(row);
  }
  return rows;
}

ShopItemRow ShopDataProvider::FindItem(std::string_view productId, bool includeDisabled) const {
  const ShopItemRows& source = includeDisabled ? _allData : _data;
  if (ChannelReady()) {
    const sdk::store::EPaymentMethod method = _paymentChannel->CurrentPaymentMethod();
    // With a known method the first row that fits both id and method wins, so the table's order
    // decides between duplicates.
    for (const ShopItemRow& row : source)
      if (row->Id == productId && ShopItemDataExtensions::IsPaymentMethodMatch(*row, method)) return row;
    engine::Log::Error("[ShopDataProvider]: Can't find ShopItemData for id " + std::string(productId) +
                       " with PaymentMethod " + MethodName(method) + DisabledSuffix(includeDisabled));
    return nullptr;
  }
  // Until the channel tells its method, a row for every method is the safe answer.
  ShopItemRow first;
  // A row without a method list, or with "any" in it, wins over an earlier row tied to a method.
  // With an "Xsolla" row followed by an "Any" row for the id, the second is returned; with the
  // "Xsolla" row alone, that one is.
  for (const ShopItemRow& row : source) {
    if (row->Id != productId) continue;
    if (row->PaymentMethod.empty() || ContainsAnyIgnoringCase(row->PaymentMethod)) return row;
    if (!first) first = row;
  }
  if (!first)
    engine::Log::Error("[ShopDataProvider]: Can't find ShopItemData for id " + std::string(productId) +
                       DisabledSuffix(includeDisabled));
  return first;
}

bool ShopDataProvider::TryGetItemData(std::string_view productId, ShopItemData& itemData,
                                      bool includeDisabled) const {
  const ShopItemRow row = FindItem(productId, includeDisabled);
  if (!row) return false;
  // The caller gets its own copy, which it may change freely; on failure itemData is left
  // untouched.
  itemData = *row;
  return true;
}

bool ShopDataProvider::TryGetItemPriceType(std::string_view productId, EItemType& priceType) const {
  priceType = EItemType::None;
  const ShopItemRow row = FindItem(productId, false);
  if (!row) return false;
  if (!engine::Enum::TryParse(row->PriceType, priceType)) {
    // Set again so that the caller sees None whatever a failed parse left there.
    priceType = EItemType::None;
    engine::Log::Error("[ShopDataProvider]: Invalid price type: " + row->PriceType);
    return false;
  }
  return true;
}

bool ShopDataProvider::TryGetItemPriceUSD(std::string_view productId, float& price) const {
  price = 0;
  const sdk::store::EPaymentMethod method = CurrentPaymentMethod();
  // Searches the full list, so disabled products have a price too. Before the channel is ready the
  // method is NotDefined, and only rows with an empty list or "Any" can match.
  const auto found = std::find_if(_allData.begin(), _allData.end(), [&](const ShopItemRow& row) {
    return row->Id == productId && ShopItemDataExtensions::IsPaymentMethodMatch(*row, method);
  });
  if (found == _allData.end()) {
    engine::Log::Error("[ShopDataProvider]: Can't find ShopItemData for id " + std::string(productId));
    return false;
  }
  const std::string& text = (*found)->GooglePlayPrice;
  // An empty price is an ordinary case and is not logged, unlike a malformed one.
  if (text.empty()) return false;
  if (!TryParseInvariantFloat(text, price)) {
    // Needed because a partial parse has already written a number: "4.99 USD" leaves 4.99 behind.
    price = 0;
    engine::Log::Error("[ShopDataProvider]: Invalid price: " + text);
    return false;
  }
  return true;
}

bool ShopDataProvider::TryGetSpriteNameByRewardId(std::string_view rewardId, std::string& spriteName) const {
  spriteName.clear();
  if (rewardId.empty() || !_isReady) return false;
  for (const ShopItemRow& row : _allData) {
    if (row->Reward != rewardId) continue;
    spriteName = row->ProductSpriteName;
    // The first row with this reward decides, disabled or not. If its sprite name is empty the
    // search ends there with false.
    return !spriteName.empty();
  }
  return false;
}
