/*
 * Builds the display record for a reward of one character's shards in steps that each depend on
 * the one before. The currency record comes first and is the fallback for all later failures. The
 * payload then gives the character id, the character's card gives rarity, portrait and colour, and
 * the rarity selects the icons. Once the currency record exists, a missing id or visual is logged
 * and that plain record is returned.
 */
#include "economy/visuals/DromakShardsVisualProvider.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <string>

#include "characters/DromakCardDrawerData.h"
#include "characters/DromakRarity.h"
#include "core/RewardContainer.h"
#include "economy/visuals/DromakVisual.h"
#include "engine/Log.h"
#include "ui/items/ItemCommonVisualData.h"

namespace {

// Accepts the text only if the whole of it is one int32 in decimal. "42" gives 42 and "-1" gives
// -1, while "42x" stops before the end, "+5" and " 5" do not start a number for from_chars, and
// 2147483648 is out of range.
std::optional<std::int32_t> ParseDecimalInt32(const std::string& text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

}  // namespace

engine::Task<std::shared_ptr<const ItemCommonVisualData>> DromakShardsVisualProvider::GetDromakShardsViewData(
    std::shared_ptr<const RewardContainer> rewardData) {
  engine::Task<ICurrencyVisualProvider::VisualRef> currency = _currencyVisualProvider->GetCurrencyViewData(rewardData);
  std::shared_ptr<const ItemCommonVisualData> common = co_await currency;
  if (!common) co_return nullptr;

  std::optional<std::int32_t> id;
  // Only the first payload entry is read. A null payload, an empty one and an entry that is no
  // number all leave id unset and share the error path below.
  if (rewardData->Payload && !rewardData->Payload->empty()) id = ParseDecimalInt32(rewardData->Payload->front());
  if (!id) {
    engine::Log::Error("[DromakShardsVisualProvider] Payload has no dromak id: " + rewardData->Id);
    co_return common;
  }
  engine::Task<IDromakVisualProvider::DromakVisualRef> card = _dromakVisualProvider->GetConcreteDromakVisualData(*id);
  IDromakVisualProvider::DromakVisualRef visual = co_await card;
  if (!visual || !visual->CardDrawerData) {
    engine::Log::Error(fmt::format("[{0}] No dromak visual for id {1}", "DromakShardsVisualProvider", *id));
    co_return common;
  }
  // A reference into the drawer data. The local visual keeps that data alive across the next
  // co_await, so it must stay in scope until the record is built.
  const DromakCard& drawn = visual->CardDrawerData->DromakCard;
  engine::Task<IconMapRef> universal = GetUniversalShardIcons(drawn.Rarity(), common);
  IconMapRef icons = co_await universal;
  // The currency record is shared and const, so the icons are replaced on a copy. Name and amount
  // stay those of the character's own shards.
  auto shards = common->Copy();
  shards->Icons = std::move(icons);
  co_return std::make_shared<const DromakShardsVisual>(std::move(shards), visual->CardDrawerData->DromakSprite,
                                                       drawn.GetRarityColor());
}

engine::Task<IconMapRef> DromakShardsVisualProvider::GetUniversalShardIcons(
    ERarity rarity, std::shared_ptr<const ItemCommonVisualData> common) {
  const EItemType type = UniversalShardTypes::GetUniversalShardType(rarity);
  if (type == EItemType::None) co_return common->Icons;
  // Only the icons of this second record are used; its name and amount are dropped.
  engine::Task<ICurrencyVisualProvider::VisualRef> load = _currencyVisualProvider->GetCurrencyViewData(type, common->Amount);
  ICurrencyVisualProvider::VisualRef universal = co_await load;
  co_return universal ? universal->Icons : common->Icons;
}
