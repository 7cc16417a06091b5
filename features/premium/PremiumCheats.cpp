/*
 * Registers three console commands for inspecting and changing premium by hand. The constructor
 * only binds static functions, and each command fetches its services through the ServiceLocator
 * when it runs, so a service bound later is still found. Each command logs its outcome and returns
 * the same text to the console. The changing commands go through IPremiumService rather than
 * touching saved data themselves.
 */
#include "features/premium/PremiumCheats.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "core/IGameTime.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "features/premium/IPremiumSkuCatalog.h"
#include "features/shop/IPremiumEntitlementStorage.h"
#include "features/shop/IPremiumPackController.h"
#include "features/shop/IPremiumService.h"
#include "startup/foundation/GameConfigSO.h"

namespace {

// Looks up a service of type T, which may also be one outside premium, such as the clock. The
// result is null when there is no locator, so callers test it before use.
template <class T>
std::shared_ptr<T> PremiumService() {
  ServiceLocator* locator = ServiceLocator::Instance();
  return locator ? locator->Get<T>() : nullptr;
}

std::string Missing() {
  const std::string error = "[PremiumCheats] IPremiumService or IGameTime is not bound";
  engine::Log::Error(error);
  return error;
}

// Marks the sources whose end Cmd_ExpireIn refuses to change.
bool IsStoreSubscription(EPremiumSource source) {
  return source == EPremiumSource::GooglePlay || source == EPremiumSource::AppStore ||
         source == EPremiumSource::RuStore;
}

}  // namespace

// The commands are static, so the console needs no pointer to this object and they do not depend
// on its lifetime.
PremiumCheats::PremiumCheats(std::shared_ptr<engine::console::DebugConsole> console,
                             std::shared_ptr<GameConfigSO> config) {
  // Both dependencies are optional, and a missing config counts as not being in dev mode, so
  // nothing is registered then.
  if (!console || !config || !config->IsDevMode()) return;
  console->Add("premium_state", "Состояние премиума: дата окончания, источник", &PremiumCheats::Cmd_State);
  console->Add("premium_reset", "Сбрасывает премиум и старые даты окончания по sku", &PremiumCheats::Cmd_Reset);
  console->Add("premium_expire_in", "Разовый премиум (админка, Xsolla, Yandex, Quvix) истечёт через N секунд",
               &PremiumCheats::Cmd_ExpireIn, {{"seconds"}});
}

std::string PremiumCheats::Cmd_State() {
  const auto premium = PremiumService<IPremiumService>();
  const auto clock = PremiumService<IGameTime>();
  if (!premium || !clock) return Missing();
  const std::optional<engine::DateTime> end = premium->EndUtc();
  const std::string sku = premium->SubscriptionSku();
  std::vector<std::string> legacy;
  // The storage of old dates is optional here: without it, or with no dates in it, the report
  // prints "-" instead of failing.
  if (const auto storage = PremiumService<IPremiumEntitlementStorage>())
    for (const auto& [legacySku, date] : storage->LegacyEndDates())
      legacy.push_back(fmt::format("{0}={1}", legacySku, date.ToString("o")));
  std::string legacyText;
  // The separator goes in front of each item but the first, so two items give "a=..., b=..." with
  // no trailing comma.
  for (const std::string& item : legacy) legacyText += (legacyText.empty() ? "" : ", ") + item;
  const std::string text =
      std::string("[PremiumCheats] premium_state\n") +
      fmt::format("  активен: {0}, окно продления: {1}\n", premium->IsActive(), premium->IsInRenewalWindow()) +
      fmt::format("  до: {0} (сейчас {1}, время сверено: {2})\n", end ? end->ToString("o") : std::string("-"),
                  clock->UtcNow().ToString("o"), clock->IsVerified()) +
      fmt::format("  источник: {0}, автопродление: {1}, sku подписки: {2}\n", engine::Enum::ToString(premium->Source()),
                  premium->AutoRenewing(), sku.empty() ? std::string("-") : sku) +
      "  старые даты по sku: " + (legacyText.empty() ? std::string("-") : legacyText);
  engine::Log::Info(text);
  return text;
}

std::string PremiumCheats::Cmd_Reset() {
  const auto premium = PremiumService<IPremiumService>();
  if (!premium) return Missing();
  premium->Revoke();
  const std::string line = "[PremiumCheats] premium_reset: премиум сброшен";
  engine::Log::Info(line);
  return line;
}

// Replaces an active one-time premium with one of the same source that ends the given number of
// seconds from now. It changes nothing when premium is inactive or comes from a store
// subscription.
std::string PremiumCheats::Cmd_ExpireIn(std::int32_t seconds) {
  const auto premium = PremiumService<IPremiumService>();
  const auto clock = PremiumService<IGameTime>();
  if (!premium || !clock) return Missing();
  if (!premium->IsActive()) {
    const std::string warning = "[PremiumCheats] premium_expire_in: премиума нет";
    engine::Log::Warning(warning);
    return warning;
  }
  // Read before Revoke below, because the new grant has to carry the source of the one it
  // replaces.
  const EPremiumSource source = premium->Source();
  if (IsStoreSubscription(source)) {
    const std::string warning = "[PremiumCheats] premium_expire_in: подписка магазина " +
                                engine::Enum::ToString(source) + " не сокращается";
    engine::Log::Warning(warning);
    return warning;
  }
  // The sku comes from the premium pack, or else from the first entry of the catalog. With neither
  // available it stays empty and the grant is still applied.
  std::string sku;
  if (const auto pack = PremiumService<IPremiumPackController>()) sku = pack->SubscriptionId();
  if (sku.empty())
    if (const auto catalog = PremiumService<IPremiumSkuCatalog>()) {
      const std::vector<std::string> all = catalog->AllPremiumSkus();
      if (!all.empty()) sku = all.front();
    }
  premium->Revoke();
  // Clamps the span to 1..86400: 0 and -5 become 1, 90 stays 90, and 100000 becomes 86400.
  const std::int32_t span = seconds < 2 ? MinExpireSeconds : std::min(seconds, MaxExpireSeconds);
  premium->ApplyDate(source, clock->UtcNow().AddSeconds(span), sku, false, false);
  // The end is asked back from the service, so the message shows what is now in force and not
  // merely what was requested.
  const std::optional<engine::DateTime> end = premium->EndUtc();
  const std::string line = fmt::format("[{0}] premium_expire_in: {1} до {2}", "PremiumCheats",
                                       engine::Enum::ToString(source), end ? end->ToString("o") : std::string("-"));
  engine::Log::Info(line);
  return line;
}
