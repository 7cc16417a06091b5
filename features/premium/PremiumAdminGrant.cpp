/*
 * Turns the subscription rewards of a list into premium days and applies each one as an end date
 * with the source Admin. The length comes from the reward's count and the configured pack days, is
 * capped, and is counted from the current game time.
 */
#include "features/premium/PremiumAdminGrant.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "config/IMiscInfoDataProvider.h"
#include "core/IGameTime.h"
#include "engine/Log.h"
#include "features/premium/IPremiumSkuCatalog.h"
#include "features/shop/IPremiumService.h"

PremiumAdminGrant::PremiumAdminGrant(std::shared_ptr<IPremiumService> premium,
                                     std::shared_ptr<IPremiumSkuCatalog> premiumSkus,
                                     std::shared_ptr<IMiscInfoDataProvider> miscInfo,
                                     std::shared_ptr<IGameTime> gameTime)
    : _premium(std::move(premium)),
      _premiumSkus(std::move(premiumSkus)),
      _miscInfo(std::move(miscInfo)),
      _gameTime(std::move(gameTime)) {}

void PremiumAdminGrant::Grant(const RewardContainerList& rewards) {
  for (const RewardContainerPtr& reward : rewards) {
    // Null entries are skipped along with other item types.
    if (!reward || reward->ItemType != EItemType::Subscription) continue;
    const std::int64_t packDays = _miscInfo ? _miscInfo->GetValue<std::int32_t>(EMiscType::PremiumPackDays) : 0;
    // A count below 1 still gives one pack. With 30-day packs, 3 packs give 90 days, and 130 packs
    // give 3900, which is cut to 3650. The 64-bit type keeps the product from overflowing before
    // that check.
    std::int64_t days = std::max<std::int64_t>(1, reward->CountMin) * packDays;
    // A count of packs comes from the backend as it is: a mistyped one must not grant premium for ages.
    if (days > MaxDays) {
      engine::Log::Warning(fmt::format("[PremiumAdminGrant] {0}: {1} days is above the limit, {2} days are granted", reward->Id,
                                       days, MaxDays));
      days = MaxDays;
    }
    _premium->ApplyDate(EPremiumSource::Admin, _gameTime->UtcNow().AddDays(static_cast<double>(days)),
                        _premiumSkus->AllPremiumSkus());
    // Read back from the service, because the end in force may be later than the date just
    // applied.
    const std::optional<engine::DateTime> end = _premium->EndUtc();
    engine::Log::Info(fmt::format("[{0}] {1}: +{2} дн. → до {3} ({4})", "PremiumAdminGrant", reward->Id, days,
                                  end ? end->ToString("o") : std::string("-"),
                                  engine::Enum::ToString(_premium->Source())));
  }
}
