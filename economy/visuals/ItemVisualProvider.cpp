/*
 * Turns a reward into its visual record by sending it to the provider for its item type and
 * awaiting the answer. CreateData does the routing, CreateVisual guards it against a null reward,
 * and CreateVisualOfKind adds a check of the record's dynamic type plus one conversion from a
 * character card to a common record. The list methods loop over the single-item ones and await
 * each item before starting the next. A failure travels as a null record with error lines in the
 * log. Goods have no provider of their own and are built here from the goods controller and the
 * art database.
 */
#include "economy/visuals/ItemVisualProvider.h"

#include <fmt/format.h>

#include "characters/DromakCardDrawerData.h"
#include "core/ILocalization.h"
#include "core/RewardContainer.h"
#include "core/VezaDB.h"
#include "economy/currency/GoodInfo.h"
#include "economy/currency/IGoodsController.h"
#include "economy/visuals/BuildingVisualProvider.h"
#include "economy/visuals/DromakVisual.h"
#include "economy/visuals/IDromakShardsVisualProvider.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "economy/visuals/ILootboxVisualProvider.h"
#include "economy/visuals/IRarityIconProvider.h"
#include "economy/visuals/LootboxVisual.h"
#include "economy/visuals/MonetizationItemVisual.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "ui/ICurrencyVisualProvider.h"
#include "ui/items/ItemCommonVisualData.h"

// Serves both as a route in CreateData and as the gate of CreateCurrencyVisual, so a type added
// here changes both. The two differ at the edges: ConcreteDromakShards goes to the shards provider
// in CreateData but to the currency provider in CreateCurrencyVisual, and Subscription, absent
// here, is routed as a currency by the former and refused by the latter.
bool ItemVisualProvider::IsCurrencyType(EItemType type) {
  switch (type) {
    case EItemType::RUB:
    case EItemType::USD:
    case EItemType::Seeds:
    case EItemType::Energy:
    case EItemType::IAP:
    case EItemType::Exp:
    case EItemType::Authority:
    case EItemType::MinigameHubTickets:
    case EItemType::BPexp:
    case EItemType::CommonShards:
    case EItemType::RareShards:
    case EItemType::EpicShards:
    case EItemType::LegendaryShards:
    case EItemType::ConcreteDromakShards:
    case EItemType::RandomDromakShards:
    case EItemType::PvpTickets:
      return true;
    default:
      return false;
  }
}

bool ItemVisualProvider::IsBuildingType(EItemType type) {
  return type == EItemType::Business || type == EItemType::Kiosk || type == EItemType::Store;
}

ItemVisualProvider::ItemVisualProvider(std::shared_ptr<ICurrencyVisualProvider> currencyVisualProvider,
                                       std::shared_ptr<ILootboxVisualProvider> lootboxVisualProvider,
                                       std::shared_ptr<IBuildingVisualProvider> buildingVisualProvider,
                                       std::shared_ptr<IDromakVisualProvider> dromakVisualProvider,
                                       std::shared_ptr<IOfferVisualProvider> offerVisualProvider,
                                       std::shared_ptr<IRarityIconProvider> rarityIconProvider,
                                       std::shared_ptr<IDromakShardsVisualProvider> dromakShardsVisualProvider,
                                       std::shared_ptr<ILocalization> localizationProvider,
                                       std::shared_ptr<IGoodsController> goodsController)
    : _currencyVisualProvider(std::move(currencyVisualProvider)),
      _lootboxVisualProvider(std::move(lootboxVisualProvider)),
      _buildingVisualProvider(std::move(buildingVisualProvider)),
      _dromakVisualProvider(std::move(dromakVisualProvider)),
      _offerVisualProvider(std::move(offerVisualProvider)),
      _rarityIconProvider(std::move(rarityIconProvider)),
      _dromakShardsVisualProvider(std::move(dromakShardsVisualProvider)),
      _localizationProvider(std::move(localizationProvider)),
      _goodsController(std::move(goodsController)) {}

namespace {

// Awaits a provider's typed record as a plain visual.
template <class T>
engine::Task<IItemVisualProvider::VisualRef> AsVisual(engine::Task<std::shared_ptr<const T>> task) {
  std::shared_ptr<const T> record = co_await task;
  // Returning the record converts it to a pointer to the base class, so T must derive from
  // ItemVisual. A null record stays null.
  co_return record;
}

}  // namespace

// The reward must not be null, as it is dereferenced at once; CreateVisual checks that first.
// Taking the pointer by value keeps the reward alive while the coroutine is suspended.
engine::Task<IItemVisualProvider::VisualRef> ItemVisualProvider::CreateData(RewardRef rewardData) {
  const EItemType type = rewardData->ItemType;
  VisualRef visual;
  // The first matching row decides: shards of a character go to the shards provider although they are a
  // currency type too.
  if (type == EItemType::ConcreteDromak) {
    engine::Task<VisualRef> made = AsVisual(_dromakVisualProvider->GetConcreteDromakVisualData(rewardData));
    visual = co_await made;
  } else if (type == EItemType::RandomDromak) {
    engine::Task<VisualRef> made = AsVisual(_dromakVisualProvider->GetRandomDromakVisualData(rewardData));
    visual = co_await made;
  } else if (type == EItemType::Lootbox) {
    engine::Task<VisualRef> made = AsVisual(_lootboxVisualProvider->CreateLootboxViewData(rewardData));
    visual = co_await made;
  } else if (type == EItemType::SpecialOffer) {
    engine::Task<VisualRef> made = AsVisual(_offerVisualProvider->GetOfferViewData(rewardData));
    visual = co_await made;
  } else if (type == EItemType::ConcreteDromakShards) {
    engine::Task<VisualRef> made = AsVisual(_dromakShardsVisualProvider->GetDromakShardsViewData(rewardData));
    visual = co_await made;
  } else if (IsBuildingType(type)) {
    engine::Task<VisualRef> made = AsVisual(_buildingVisualProvider->CreateViewData(rewardData));
    visual = co_await made;
  } else if (IsCurrencyType(type) || type == EItemType::Subscription) {
    // Subscription is named separately because IsCurrencyType does not include it.
    engine::Task<VisualRef> made = AsVisual(_currencyVisualProvider->GetCurrencyViewData(rewardData));
    visual = co_await made;
  } else if (type == EItemType::Goods) {
    visual = CreateGoodsVisual(*rewardData);
  }
  // Reached with null either because a provider had no record or because no branch above handles
  // the type, so a new item type without a route shows up here.
  if (!visual)
    engine::Log::Error(fmt::format("Visual provider returned null for {0}, ID {1}", engine::Enum::ToString(type),
                                   rewardData->Id));
  co_return visual;
}

// An unknown goods id gives null, which CreateData logs.
std::shared_ptr<const ItemCommonVisualData> ItemVisualProvider::CreateGoodsVisual(const RewardContainer& rewardData) {
  std::shared_ptr<const GoodInfo> good = _goodsController->GetGood(rewardData.Id);
  if (!good) return nullptr;
  const auto art = VezaDB::inst();
  // Without the art database the record is still made, with its name and amount but a null icon.
  SpriteRef icon = art ? art->GetGoodIconSprite(good.get()) : nullptr;
  // The same sprite is filed under two sizes, so a lookup of either finds it.
  auto icons = std::make_shared<const IconMap>(IconMap{{EItemSize::Default, icon}, {EItemSize::TextSymbolSize, icon}});
  // The amount is the reward's lower count as plain text: a CountMin of 5 shows "5".
  return std::make_shared<const ItemCommonVisualData>(_localizationProvider->Get(good->localizedNameKey()),
                                                      std::to_string(rewardData.CountMin), std::move(icons),
                                                      EItemType::Goods);
}

engine::Task<IItemVisualProvider::VisualRef> ItemVisualProvider::CreateVisual(RewardRef rewardData) {
  if (!rewardData) {
    engine::Log::Error("nameof(rewardData) is null");
    co_return nullptr;
  }
  engine::Task<VisualRef> routed = CreateData(rewardData);
  VisualRef visual = co_await routed;
  // This line comes on top of the one from CreateData. A reward without a record logs both, and a
  // third, the cast error, when it was asked through CreateVisualOfKind. A null reward logs just
  // the single line above.
  if (!visual)
    engine::Log::Error(fmt::format("CreateVisual returned null for type {0}, ID {1}",
                                   engine::Enum::ToString(rewardData->ItemType), rewardData->Id));
  co_return visual;
}

// A null reward or a failed record leaves a null entry, so positions still match the input: three
// rewards with an empty second one give three entries, the second null.
engine::Task<IItemVisualProvider::VisualListRef> ItemVisualProvider::CreateVisual(std::vector<RewardRef> itemData) {
  auto visuals = std::make_shared<std::vector<VisualRef>>();
  visuals->reserve(itemData.size());
  for (RewardRef& item : itemData) {
    engine::Task<VisualRef> made = CreateVisual(std::move(item));
    visuals->push_back(co_await made);
  }
  co_return visuals;
}

engine::Task<IItemVisualProvider::VisualRef> ItemVisualProvider::CreateVisualOfKind(RewardRef rewardData,
                                                                                   VisualKind kind) {
  // The reward is copied and not moved, because its type, id and count are still needed after the
  // await.
  engine::Task<VisualRef> made = CreateVisual(rewardData);
  VisualRef visual = co_await made;
  // The match is tested before any conversion, so a card asked for as a DromakVisual comes back as
  // it is.
  if (visual && kind.Matches(*visual)) co_return visual;
  // Has to precede the uses of rewardData below. CreateVisual has already logged this case, so
  // nothing is added.
  if (!rewardData) co_return nullptr;
  // Casting a null visual gives null, so a reward without a record skips the conversion and ends
  // in the cast error.
  auto card = std::dynamic_pointer_cast<const DromakVisual>(visual);
  if (rewardData->ItemType == EItemType::ConcreteDromak && card) {
    // A card asked as a common record: its name, the reward's lower count, the portrait as the only icon and
    // the badge of the card's rarity.
    SpriteRef portrait = card->CardDrawerData ? card->CardDrawerData->DromakSprite : nullptr;
    // A card without drawer data still converts, with a null portrait and the badge for Common.
    const ERarity rarity = card->CardDrawerData ? card->CardDrawerData->DromakCard.Rarity() : ERarity::Common;
    engine::Task<SpriteRef> badge = _rarityIconProvider->GetRarityIcon(EItemType::ConcreteDromak, rarity);
    SpriteRef rarityIcon = co_await badge;
    VisualRef common = std::make_shared<const ItemCommonVisualData>(
        card->LocalizedName, std::to_string(rewardData->CountMin),
        std::make_shared<const IconMap>(IconMap{{EItemSize::Default, std::move(portrait)}}), EItemType::ConcreteDromak,
        std::move(rarityIcon));
    // The conversion makes a common record whatever kind was asked, so the kind is tested once
    // more; if it does not match, the caller gets none.
    co_return kind.Matches(*common) ? common : nullptr;
  }
  engine::Log::Error(fmt::format("Cannot cast visual for {0}, ID {1} to {2}",
                                 engine::Enum::ToString(rewardData->ItemType), rewardData->Id, kind.FullName));
  co_return nullptr;
}

engine::Task<IItemVisualProvider::VisualListRef> ItemVisualProvider::CreateVisualOfKind(
    std::vector<RewardRef> rewardData, VisualKind kind) {
  // The typed CreateVisual for lists dereferences this result unchecked, so it must be a list even
  // for empty input.
  auto visuals = std::make_shared<std::vector<VisualRef>>();
  visuals->reserve(rewardData.size());
  for (RewardRef& item : rewardData) {
    engine::Task<VisualRef> made = CreateVisualOfKind(std::move(item), kind);
    visuals->push_back(co_await made);
  }
  co_return visuals;
}

engine::Task<std::shared_ptr<const ItemCommonVisualList>> ItemVisualProvider::CreateVisualList(
    std::vector<RewardRef> itemData) {
  auto records = std::make_shared<ItemCommonVisualDataList>();
  for (RewardRef& item : itemData) {
    // The typed form goes through CreateVisualOfKind, so character cards arrive here already
    // converted to common records.
    engine::Task<std::shared_ptr<const ItemCommonVisualData>> made =
        CreateVisual<ItemCommonVisualData>(std::move(item));
    std::shared_ptr<const ItemCommonVisualData> record = co_await made;
    // Dropping entries means positions no longer follow the input. For Seeds, a null reward and a
    // ConcreteDromak, with both records found, the list holds two: the Seeds record and then the
    // converted card.
    if (record && record->ItemType != EItemType::None) records->push_back(std::move(record));
  }
  co_return std::make_shared<const ItemCommonVisualList>(std::move(records));
}

engine::Task<std::shared_ptr<const ItemCommonVisualData>> ItemVisualProvider::CreateCurrencyVisual(
    EItemType itemType, std::string amount) {
  // Checked before the provider is called, so an unsupported type never reaches it.
  if (!IsCurrencyType(itemType)) {
    engine::Log::Error(fmt::format("Unsupported currency item type: {0}", engine::Enum::ToString(itemType)));
    co_return nullptr;
  }
  // There is no reward here, so the amount text is handed on as given and not derived from a
  // count.
  engine::Task<ICurrencyVisualProvider::VisualRef> made =
      _currencyVisualProvider->GetCurrencyViewData(itemType, std::move(amount));
  ICurrencyVisualProvider::VisualRef visual = co_await made;
  if (!visual) engine::Log::Error(fmt::format("Currency visual is null for {0}", engine::Enum::ToString(itemType)));
  co_return visual;
}
