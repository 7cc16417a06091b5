/*
 * Carries out one paid furniture step and builds the button text for the next one. A purchase
 * passes three gates in order, a present item, an unlocked step and enough money, and changes
 * nothing until all three have passed. The redraw is not part of the purchase, so a caller runs it
 * after a true result.
 */
#include "features/homeinterior/FurniturePurchase.h"

#include <algorithm>
#include <fmt/format.h>
#include <memory>
#include <utility>

#include "board/IBoardHud.h"
#include "board/IWarehouseRefresh.h"
#include "core/ILocalization.h"
#include "core/MFormat.h"
#include "core/ServiceLocator.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "features/homeinterior/Furniture.h"
#include "features/homeinterior/FurnitureInfo.h"
#include "features/homeinterior/HomeInteriorLocalizationProvider.h"
#include "features/homeinterior/IHomeController.h"
#include "ui/OverlayUI.h"

namespace {

constexpr const char* kNotEnoughMapIdKey = "Main/not_enough_map_id";

std::string Localized(const char* key) {
  // Without a localization service the key itself becomes the text.
  const auto localization = LocatedService<ILocalization>();
  return localization ? localization->Get(key) : std::string(key);
}

}  // namespace

bool BuyFurnitureStep(const CurrencyContainer& price, const engine::Ref<Furniture>& item) {
  if (!item) return false;
  if (!item->IsUnlocked()) {
    if (OverlayUI* overlay = OverlayUI::Current())
      overlay->ShowQuickMessage(Localized(kNotEnoughMapIdKey), QuickMessageType::Info);
    return false;
  }
  if (!Economy::CanBuy(price)) {
    if (const auto hud = LocatedService<IBoardHud>())
      hud->NotEnoughCurrencyPopup(price, "furniture " + std::to_string(item->furnitureID));
    return false;
  }
  // The level rises and its level change starts first; the payment follows in the same call. The balance
  // was checked above and nothing the level change runs spends roubles, so the step is always paid.
  item->Upgrade();
  auto info = std::make_shared<BuyItemInfo>();
  info->purchaseItemID = fmt::format("furniture.{0}", item->furnitureID);
  info->MechanicName = EMechanicName::Home;
  info->MechanicDetail = EMechanicDetail::Furniture;
  // Read after Upgrade, so the record carries the level just reached: a step from 2 to 3 reports
  // 3.
  info->ObjectLevel = item->Level();
  Economy::Buy(price, std::move(info), true);
  return true;
}

void RedrawAfterFurnitureStep() {
  if (const auto home = LocatedService<IHomeController>()) home->Draw();
  if (const auto warehouses = LocatedService<IWarehouseRefresh>()) warehouses->UpdateWarehouseData();
}

std::vector<std::string> FurnitureStepLabels(const Furniture& item, bool available) {
  // The label methods belong to the concrete provider; with no service, or another implementation
  // of it, the cast gives null and raw keys are used.
  const auto texts =
      std::dynamic_pointer_cast<HomeInteriorLocalizationProvider>(LocatedService<IHomeInteriorLocalizationProvider>());
  const std::int32_t level = std::max(item.Level(), 0);
  if (item.IsMaxLevel()) return {texts ? texts->MaxLocalized() : "Main/max", ""};
  const std::string label = level > 0 ? (texts ? texts->UpgradeLocalized() : "Main/upgrade")
                                      : (texts ? texts->BuyLocalized() : "Main/buy");
  std::string price;
  // The current level is also the index of the next step's price: level 0 reads prices[0], level 2
  // reads prices[2]. Without such an entry the price stays empty.
  if (available && item.info && static_cast<std::size_t>(level) < item.info->prices.size())
    price = MFormat::CurrencyContainer(item.info->prices[static_cast<std::size_t>(level)], true, false, false);
  return {label, price};
}
