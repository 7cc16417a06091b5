/*
 * Adds console commands that activate the starter and premium packs and change the starter pack's
 * running time. The constructor only registers them, and only where developer commands are
 * allowed. The commands are registered without an object, so each finds its services through the
 * ServiceLocator when it runs and answers with a message if one is missing.
 */
#include "features/offers/SpecialOffersCheats.h"

#include <fmt/format.h>

#include "core/DevCommands.h"
#include "core/ESpecialOfferType.h"
#include "core/ITimeProviderStorage.h"
#include "core/ServiceLocator.h"
#include "core/TimeProviderModel.h"
#include "engine/Enum.h"
#include "features/offers/IStarterPackController.h"
#include "features/shop/IPremiumPackController.h"
#include "features/shop/IShopDataProvider.h"

namespace {

// Gives null when there is no locator, so every caller tests the result before using it.
template <class T>
std::shared_ptr<T> Located() {
  ServiceLocator* locator = ServiceLocator::Instance();
  return locator ? locator->Get<T>() : nullptr;
}

// Lists the shop row of the offer kind again when the shop has it among its enabled rows.
void EnableShopRow(ESpecialOfferType type) {
  const auto shop = Located<IShopDataProvider>();
  if (!shop) return;
  ShopItemData row;
  // The kind's enum name doubles as the id of its shop row.
  const std::string id = engine::Enum::ToString(type);
  if (!shop->TryGetItemData(id, row, false)) return;
  row.IsEnabled = true;
  shop->UpdateShopItemData(id, row);
}

}  // namespace

SpecialOffersCheats::SpecialOffersCheats(std::shared_ptr<engine::console::DebugConsole> console,
                                         std::shared_ptr<GameConfigSO> config) {
  if (!DevCommandsAllowed(console, config)) return;
  console->Add("Cmd_ActivateStarterPack", "Activates the starter pack", &SpecialOffersCheats::Cmd_ActivateStarterPack);
  // The labels stand in the order of the method's four parameters.
  console->Add("Cmd_StarterPackResetTime", "Sets the starter pack's running time to days hours minutes seconds",
               &SpecialOffersCheats::Cmd_StarterPackResetTime, {{"days"}, {"hours"}, {"minutes"}, {"seconds"}});
  console->Add("Cmd_ActivatePremiumPack", "Activates the premium pack", &SpecialOffersCheats::Cmd_ActivatePremiumPack);
}

std::string SpecialOffersCheats::Cmd_ActivateStarterPack() {
  const auto pack = Located<IStarterPackController>();
  if (!pack) return "[SpecialOffersCheats] The starter pack is not there";
  EnableShopRow(ESpecialOfferType::StarterPack);
  pack->Add();
  // Asked after Add, so the answer reports the pack's actual state and does not assume the
  // activation worked.
  return pack->ShouldHideOffer() ? "[SpecialOffersCheats] The starter pack is not active"
                                 : "[SpecialOffersCheats] The starter pack is active: " + pack->Timer();
}

std::string SpecialOffersCheats::Cmd_StarterPackResetTime(std::int32_t days, std::int32_t hours,
                                                          std::int32_t minutes, std::int32_t seconds) {
  const auto storage = Located<ITimeProviderStorage>();
  const std::string key = engine::Enum::ToString(ETimeProviderEvent::StarterPack);
  EventModel model;
  // Changes an existing entry only; without one for the starter pack the command stops here and
  // creates nothing.
  if (!storage || !storage->TryGet(key, model)) return "[SpecialOffersCheats] The starter pack has no running time";
  // Folds the parts into seconds: 1 day, 2 hours, 3 minutes and 4 seconds give ((24 + 2) * 60 + 3)
  // * 60 + 4 = 93784. The cast on days makes the whole sum floating point, so large arguments do
  // not overflow a 32-bit integer.
  model.Duration = engine::TimeSpan::FromSeconds(((static_cast<double>(days) * 24 + hours) * 60 + minutes) * 60 + seconds);
  // Changed in place: the new end is written with the storage's next reported change.
  storage->ReplaceInPlace(key, model);
  return fmt::format("[SpecialOffersCheats] The starter pack ends at {0}", model.EndTime().ToString("o"));
}

std::string SpecialOffersCheats::Cmd_ActivatePremiumPack() {
  const auto pack = Located<IPremiumPackController>();
  if (!pack) return "[SpecialOffersCheats] The premium pack is not there";
  EnableShopRow(ESpecialOfferType::PremiumPack);
  pack->Add();
  return pack->ShouldHideOffer() ? "[SpecialOffersCheats] The premium pack is not shown"
                                 : "[SpecialOffersCheats] The premium pack is listed";
}
