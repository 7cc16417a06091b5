/*
 * Passes lookups for the shop's places on to the shop screen's controller, fetched from its lazy
 * holder at each lookup; a null controller means no result. The plain lookup is the focus-target
 * one with an absent id made empty and the result converted.
 */
#include "hud/placeholders/ShopSelectCasePlaceHolderDataProvider.h"

#include <utility>

#include "features/shop/IShopUiController.h"
#include "hud/placeholders/PlaceRecords.h"

ShopSelectCasePlaceHolderDataProvider::ShopSelectCasePlaceHolderDataProvider(
    engine::di::Lazy<IShopUiController> shopUiController)
    : _shopUiController(std::move(shopUiController)) {}

const std::vector<EPlaceHolder>& ShopSelectCasePlaceHolderDataProvider::HandledTargets() const {
  static const std::vector<EPlaceHolder> targets = {EPlaceHolder::SelectCommonCase, EPlaceHolder::CloseStore};
  return targets;
}

std::optional<PlaceHolder> ShopSelectCasePlaceHolderDataProvider::GetPlaceHolderData(
    EPlaceHolder place, const std::optional<std::string>& placeId) {
  return place_records::AsPlaceHolder(GetTutorialFocusTarget(place, placeId.value_or("")));
}

std::optional<TutorialFocusTarget> ShopSelectCasePlaceHolderDataProvider::GetTutorialFocusTarget(
    EPlaceHolder place, const std::string& placeId) {
  const auto& shop = _shopUiController.Value();
  // The place is forwarded because two targets are handled and the screen must tell them apart.
  return shop ? shop->GetPlaceHolderView(place, placeId) : std::nullopt;
}
