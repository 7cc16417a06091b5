/*
 * Finds the buttons behind the board's tile places in the HUD's windows. A lookup fetches the HUD,
 * casts its three window slots to their concrete types, picks a button by the place and wraps it
 * as a focus target stamped with that place. Nothing is cached between lookups, and a button that
 * can't be found ends in a reported miss and an empty result.
 */
#include "hud/placeholders/TileWindowsPlaceHolderDataProvider.h"

#include "board/windows/BusinessWindow.h"
#include "board/windows/KioskWindow.h"
#include "board/windows/WarehouseWindow.h"
#include "core/playevents/EStatType.h"
#include "engine/Enum.h"
#include "hud/GameUI.h"
#include "hud/TilePanelDrawer.h"
#include "ui/ObservedButton.h"
#include "ui/tutorial/PlaceHolderTargetExtensions.h"
#include "ui/tutorial/PlaceLookupMisses.h"

namespace {

constexpr const char* kTileWindowsProviderTag = "TileWindowsPlaceHolderDataProvider";

// A null button gives an empty result, so callers pass a getter's pointer on unchecked. Whatever
// place the button's own target carries is overwritten with the asked one.
std::optional<TutorialFocusTarget> TileButtonTarget(ObservedButton* button, EPlaceHolder place) {
  if (!button) return std::nullopt;
  TutorialFocusTarget target = button->AsTutorialFocusTarget();
  target.ClickablePlace = place;
  return target;
}

// Gives null both when the slot is empty and when it holds a screen of another type, so one check
// in the caller covers both.
template <class W>
W* TileWindowOf(const engine::Ref<UIScreen>& screen) {
  return dynamic_cast<W*>(screen.get());
}

}  // namespace

const std::vector<EPlaceHolder>& TileWindowsPlaceHolderDataProvider::HandledTargets() const {
  // Each value here has its own case in GetTutorialFocusTarget's switch; one added to this list
  // alone would fall to the default and be reported as a miss.
  static const std::vector<EPlaceHolder> targets = {
      EPlaceHolder::OpenTile,      EPlaceHolder::CapacityTooltip, EPlaceHolder::TurnoverTooltip,
      EPlaceHolder::BuyTile,       EPlaceHolder::BuyGoods,        EPlaceHolder::UpgradeSales,
      EPlaceHolder::KioskUpgradeCapacity, EPlaceHolder::TryClaimKiosk, EPlaceHolder::CloseKiosk,
      EPlaceHolder::BuyBusiness,   EPlaceHolder::CloseBusiness,   EPlaceHolder::BuyKiosk,
      EPlaceHolder::ClaimKiosk};
  return targets;
}

std::optional<PlaceHolder> TileWindowsPlaceHolderDataProvider::GetPlaceHolderData(
    EPlaceHolder place, const std::optional<std::string>& placeId) {
  auto target = GetTutorialFocusTarget(place, placeId.value_or(""));
  if (!target) return std::nullopt;
  return *target;
}

std::optional<TutorialFocusTarget> TileWindowsPlaceHolderDataProvider::GetTutorialFocusTarget(
    EPlaceHolder place, const std::string& placeId) {
  GameUI* hud = GameUI::inst();
  // Without the HUD no window can be reached, so this miss gets its own message, distinct from
  // that of a missing button.
  if (!hud) {
    place_lookup_misses::Report(std::string(kTileWindowsProviderTag) + ": GameUI.inst is null (" +
                       engine::Enum::ToString(place) + ")");
    return std::nullopt;
  }
  auto* kiosk = TileWindowOf<KioskWindow>(hud->kioskWindow);
  auto* business = TileWindowOf<BusinessWindow>(hud->businessWindow);
  auto* warehouse = TileWindowOf<WarehouseWindow>(hud->warehouseWindow);
  // Stays empty unless a case fills it, so a missing window, a missing button and an unlisted
  // place all arrive at the same report below.
  std::optional<TutorialFocusTarget> target;
  switch (place) {
    case EPlaceHolder::OpenTile:
      if (hud->tilePanelDrawer) target = TileButtonTarget(hud->tilePanelDrawer->Button(), place);
      break;
    case EPlaceHolder::CapacityTooltip:
      if (kiosk) target = TileButtonTarget(kiosk->TooltipCapacityButton.get(), place);
      break;
    case EPlaceHolder::TurnoverTooltip:
      if (kiosk) target = TileButtonTarget(kiosk->TooltipTurnoverButton.get(), place);
      break;
    // Both places lead to the kiosk's one buy button; the results differ only in the place passed
    // on. The two claim places below share a button in the same way.
    case EPlaceHolder::BuyTile:
    case EPlaceHolder::BuyKiosk:
      if (kiosk && kiosk->neutralButtonBuy)
        target = PlaceHolderTargetExtensions::ObservedTarget(engine::Ref<engine::Component>(kiosk->neutralButtonBuy.get()), place);
      break;
    case EPlaceHolder::TryClaimKiosk:
    case EPlaceHolder::ClaimKiosk:
      if (kiosk && kiosk->neutralButtonClaim)
        target = PlaceHolderTargetExtensions::ObservedTarget(engine::Ref<engine::Component>(kiosk->neutralButtonClaim.get()), place);
      break;
    case EPlaceHolder::UpgradeSales:
      if (kiosk) target = TileButtonTarget(kiosk->GetUpgradeButton(EStatType::Sales), place);
      break;
    case EPlaceHolder::KioskUpgradeCapacity:
      if (kiosk) target = TileButtonTarget(kiosk->GetUpgradeButton(EStatType::Capacity), place);
      break;
    case EPlaceHolder::CloseKiosk:
      if (kiosk) target = TileButtonTarget(kiosk->ExitButton(), place);
      break;
    case EPlaceHolder::BuyGoods:
      if (warehouse && warehouse->BuyAllButton())
        target = PlaceHolderTargetExtensions::ObservedTarget(engine::Ref<engine::Component>(warehouse->BuyAllButton()), place);
      break;
    case EPlaceHolder::BuyBusiness:
      if (business && business->neutralButtonBuy)
        target = PlaceHolderTargetExtensions::ObservedTarget(engine::Ref<engine::Component>(business->neutralButtonBuy.get()), place);
      break;
    case EPlaceHolder::CloseBusiness:
      if (business) target = TileButtonTarget(business->ExitButton(), place);
      break;
    default:
      break;
  }
  // The place id takes no part in choosing the button; it is only written into this message.
  if (!target)
    place_lookup_misses::Report(std::string(kTileWindowsProviderTag) + ": could not resolve " + engine::Enum::ToString(place) +
                       " (id=" + placeId + ")");
  return target;
}
