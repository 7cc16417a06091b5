/*
 * Builds the parameter lists of analytics events from the player's current values. The director
 * methods fix which parameters a block has and in what order, and the builders append one
 * parameter each. Most builders go through AppendCommonValue, which reads the common data cache by
 * way of the service locator; the subscription has its own path because its value comes from a
 * second service. A missing cache never shortens a block: the keys stay and their values are null.
 */
#include "platform/AnalyticsParameters.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "platform/ICommonCachedDataProvider.h"
#include "platform/IPremiumSubscriptionSource.h"

namespace {

// Shared by all builders. Atomic, so that the first missing read is picked out correctly even when
// several threads build events.
std::atomic<bool> missingCacheLogged{false};

std::shared_ptr<ICommonCachedDataProvider> CommonDataCache() {
  ServiceLocator* locator = ServiceLocator::Instance();
  // Either a missing locator or a missing binding ends as null, which ReadCommonData treats alike.
  return locator ? locator->Get<ICommonCachedDataProvider>() : nullptr;
}

// The common data of this moment, or nothing (logged once per run) when no cache is bound.
std::optional<AnalyticCommonData> ReadCommonData() {
  if (std::shared_ptr<ICommonCachedDataProvider> cache = CommonDataCache()) return cache->GetAnalyticCommonData();
  // exchange returns the old value, so only the call that turns false into true logs; later ones
  // just return nothing.
  if (!missingCacheLogged.exchange(true))
    engine::Log::Error("[AnalyticsParameters] No ICommonCachedDataProvider is bound: the player's values go out null");
  return std::nullopt;
}

// `read` picks one field from the data and runs only when there is data. The type it returns
// decides which engine::Value is built, so changing a field's type can change what is sent.
template <typename Read>
AnalyticsParametersContainer& AppendCommonValue(AnalyticsParametersContainer& container, const char* key, Read read) {
  const std::optional<AnalyticCommonData> data = ReadCommonData();
  container.Add(key, data ? engine::Value(read(*data)) : engine::Value());
  return container;
}

}  // namespace

void AnalyticsParametersContainer::Add(std::string key, engine::Value value) {
  Parameters.emplace_back(std::move(key), std::move(value));
}

AnalyticsParametersContainer& AnalyticsParametersContainer::AddCustomParameter(std::string key, engine::Value value) {
  Add(std::move(key), std::move(value));
  return *this;
}

void AnalyticsParametersContainer::Add(AnalyticsParameter parameter) { Parameters.push_back(std::move(parameter)); }

// Adding a container to itself doubles it: a, b becomes a, b, a, b.
void AnalyticsParametersContainer::Add(const AnalyticsParametersContainer& other) { Add(other.Parameters); }

void AnalyticsParametersContainer::Add(const std::vector<AnalyticsParameter>& parameters) {
  // A copy first: the list may be this container's own.
  const std::vector<AnalyticsParameter> appended = parameters;
  // Inserting a vector's own range into itself is not allowed, as growth may move the elements
  // being read; hence the separate copy.
  Parameters.insert(Parameters.end(), appended.begin(), appended.end());
}

// The values are read once, at construction. A level gained afterwards does not change them, so
// build the container when the event happens.
AnalyticsParametersWithCommonData::AnalyticsParametersWithCommonData() {
  Add(AnalyticsParametersDirector::BuildCommonParameters());
}

// Four appends mean four separate reads of the cache, not one shared snapshot.
AnalyticsParametersContainer AnalyticsParametersDirector::BuildCommonParameters() {
  AnalyticsParametersContainer container;
  AnalyticsPlayerStatsBuilder::AddPlayerLevel(container);
  AnalyticsPlayerStatsBuilder::AddPlayerMap(container);
  AnalyticsPlayerStatsBuilder::AddPlayerLap(container);
  AnalyticsPlayerStatsBuilder::AddSubscription(container);
  return container;
}

AnalyticsParametersContainer AnalyticsParametersDirector::BuildBalanceParameters() {
  AnalyticsParametersContainer container;
  AnalyticsBalanceBuilder::AddEnergyBalance(container);
  AnalyticsBalanceBuilder::AddMinigameTicketsBalance(container);
  // Power belongs to the player stats builder but is sent inside the balance block, between
  // tickets and authority.
  AnalyticsPlayerStatsBuilder::AddPlayerPower(container);
  AnalyticsBalanceBuilder::AddAuthorityBalance(container);
  AnalyticsBalanceBuilder::AddRubBalance(container);
  AnalyticsBalanceBuilder::AddUsdBalance(container);
  AnalyticsBalanceBuilder::AddSeedsBalance(container);
  return container;
}

AnalyticsParametersContainer& AnalyticsPlayerStatsBuilder::AddPlayerLevel(AnalyticsParametersContainer& c) {
  return AppendCommonValue(c, "LevelProfile", [](const AnalyticCommonData& d) { return d.PlayerLevel; });
}
// Key and field names differ here, as they do for several balances below; the key is what the
// providers receive.
AnalyticsParametersContainer& AnalyticsPlayerStatsBuilder::AddPlayerMap(AnalyticsParametersContainer& c) {
  return AppendCommonValue(c, "MapNum", [](const AnalyticCommonData& d) { return d.AreaNum; });
}
AnalyticsParametersContainer& AnalyticsPlayerStatsBuilder::AddPlayerLap(AnalyticsParametersContainer& c) {
  return AppendCommonValue(c, "LapNum", [](const AnalyticCommonData& d) { return d.LapNum; });
}
AnalyticsParametersContainer& AnalyticsPlayerStatsBuilder::AddPlayerPower(AnalyticsParametersContainer& c) {
  return AppendCommonValue(c, "PlayerPower", [](const AnalyticCommonData& d) { return d.Power; });
}
AnalyticsParametersContainer& AnalyticsPlayerStatsBuilder::AddIsPremium(AnalyticsParametersContainer& c) {
  return AppendCommonValue(c, "IsPremium", [](const AnalyticCommonData& d) { return d.IsPremium; });
}

// Three outcomes to tell apart: null when the data is unknown, empty text for a player without
// premium, and the product id for a premium player.
AnalyticsParametersContainer& AnalyticsPlayerStatsBuilder::AddSubscription(AnalyticsParametersContainer& c) {
  const std::optional<AnalyticCommonData> data = ReadCommonData();
  if (!data) {
    c.Add("Subscription", engine::Value());
    return c;
  }
  if (!data->IsPremium) {
    // Empty text, not null: it says the player is known to have no premium.
    c.Add("Subscription", std::string());
    return c;
  }
  ServiceLocator* locator = ServiceLocator::Instance();
  const std::shared_ptr<IPremiumSubscriptionSource> source =
      locator ? locator->Get<IPremiumSubscriptionSource>() : nullptr;
  const std::optional<std::string> id = source ? source->SubscriptionId() : std::nullopt;
  // A premium player still gets null when the locator, the source or the id is missing, so null
  // does not mean "no subscription".
  c.Add("Subscription", id ? engine::Value(*id) : engine::Value());
  return c;
}

// The soft balance goes out as roubles, and the hard one below as dollars.
AnalyticsParametersContainer& AnalyticsBalanceBuilder::AddRubBalance(AnalyticsParametersContainer& c) {
  return AppendCommonValue(c, "RublesBalance", [](const AnalyticCommonData& d) { return d.BalanceSoft; });
}
AnalyticsParametersContainer& AnalyticsBalanceBuilder::AddUsdBalance(AnalyticsParametersContainer& c) {
  return AppendCommonValue(c, "UsdBalance", [](const AnalyticCommonData& d) { return d.BalanceHard; });
}
AnalyticsParametersContainer& AnalyticsBalanceBuilder::AddSeedsBalance(AnalyticsParametersContainer& c) {
  return AppendCommonValue(c, "SeedsBalance", [](const AnalyticCommonData& d) { return d.Seeds; });
}
AnalyticsParametersContainer& AnalyticsBalanceBuilder::AddMinigameTicketsBalance(AnalyticsParametersContainer& c) {
  return AppendCommonValue(c, "TicketsBalance", [](const AnalyticCommonData& d) { return d.MinigameTickets; });
}
AnalyticsParametersContainer& AnalyticsBalanceBuilder::AddEnergyBalance(AnalyticsParametersContainer& c) {
  return AppendCommonValue(c, "EnergyBalance", [](const AnalyticCommonData& d) { return d.BalanceEnergy; });
}
AnalyticsParametersContainer& AnalyticsBalanceBuilder::AddAuthorityBalance(AnalyticsParametersContainer& c) {
  return AppendCommonValue(c, "AuthorityBalance", [](const AnalyticCommonData& d) { return d.BalanceAuthority; });
}
