/*
 * Resolves the lootbox window's buy button through a controller that is fetched from its lazy
 * holder at each lookup, not in the constructor. Both lookups end in the focus-target one, which
 * gives no result while the controller is null.
 */
#include "hud/placeholders/ShopBuyCasePlaceHolderDataProvider.h"

#include <utility>

#include "features/shop/IShopLootboxUIController.h"
#include "hud/placeholders/PlaceRecords.h"

ShopBuyCasePlaceHolderDataProvider::ShopBuyCasePlaceHolderDataProvider(
    engine::di::Lazy<IShopLootboxUIController> shopLootboxUIController)
    : _shopLootboxUIController(std::move(shopLootboxUIController)) {}

const std::vector<EPlaceHolder>& ShopBuyCasePlaceHolderDataProvider::HandledTargets() const {
  static const std::vector<EPlaceHolder> targets = {EPlaceHolder::BuyCommonCase};
  return targets;
}

std::optional<PlaceHolder> ShopBuyCasePlaceHolderDataProvider::GetPlaceHolderData(
    EPlaceHolder place, const std::optional<std::string>& placeId) {
  return place_records::AsPlaceHolder(GetTutorialFocusTarget(place, placeId.value_or("")));
}

// The asked place is left unnamed and unused: whatever value comes in, the window is asked for
// BuyCommonCase, the single handled target.
std::optional<TutorialFocusTarget> ShopBuyCasePlaceHolderDataProvider::GetTutorialFocusTarget(
    EPlaceHolder, const std::string& placeId) {
  const auto& lootbox = _shopLootboxUIController.Value();
  return lootbox ? lootbox->GetPlaceHolderView(EPlaceHolder::BuyCommonCase, placeId) : std::nullopt;
}
