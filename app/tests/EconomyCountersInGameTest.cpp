/*
 * Boots the game, notes two running counters, sends gains and one payment through Economy::Add,
 * and compares the counters with the noted values. Working with differences keeps the checks
 * independent of whatever the counters hold after the start.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "app/tests/BootedGameRuns.h"
#include "core/IPlayerStatsStorage.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/districts/IMapsBalanceStorage.h"

namespace economy_counters_in_game_test {

// The counts the economy keeps of what it credits, in the booted game: the roubles earned on the current
// district and the tickets earned in the session.
class EconomyCountersInGameTest : public BootedGameRuns {
 protected:
  template <class T>
  static std::shared_ptr<T> Get() {
    return ServiceLocator::Instance()->Get<T>();
  }
};

TEST_F(EconomyCountersInGameTest, RoubleGainsAddToTheDistrictsTotalAndTicketGainsToTheSessionsCount) {
  auto h = Boot(start);
  const auto stats = Get<IPlayerStatsStorage>();
  const auto balances = Get<IMapsBalanceStorage>();
  const std::int32_t district = Get<IDistrictsStorage>()->DistrictIndex();
  std::int32_t rubles = 0;
  // The district must already have an entry, otherwise the test stops here, since there would be
  // no base to add to.
  ASSERT_TRUE(balances->TryGetValue(EMapValueKind::TotalRubs, district, rubles));
  const std::int32_t tickets = stats->GetStat(EPlayerStatInt::TicketsEarnedLastSession);

  // The total has to rise by 25, not by the net 15, so the payment must leave it untouched.
  Economy::Add(CurrencyContainer::RUB(25));
  Economy::Add(CurrencyContainer::RUB(-10));
  Economy::Add(CurrencyContainer::Currency({EItemType::MinigameHubTickets, 3}));
  // Same currency as the gain above, only the arguments differ: from a count of 7 the result must
  // be 10, not 12.
  CurrencyOpArgs offline;
  offline.MechanicName = EMechanicName::Regeneration;
  offline.MechanicDetail = EMechanicDetail::Offline;
  Economy::Add(CurrencyContainer::Currency({EItemType::MinigameHubTickets, 2}), offline);

  EXPECT_EQ(balances->Get(EMapValueKind::TotalRubs, district), rubles + 25) << "payments are no earnings";
  EXPECT_EQ(stats->GetStat(EPlayerStatInt::TicketsEarnedLastSession), tickets + 3)
      << "tickets regenerated offline are not counted";
}

}  // namespace economy_counters_in_game_test
