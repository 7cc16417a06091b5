/*
 * Serves the offer and offer-group tables from memory. InitializeConfig fills the vectors and
 * their position maps, and the const look-ups only read them.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "features/offers/IOffersDataProvider.h"
#include "startup/foundation/Initializables.h"

// Reads the OffersGroups and Offers tables: rows without an id are dropped, and on a repeated store product
// or group id the earlier row answers the look-ups.
class OffersDataProvider final : public IOffersDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IOffersDataProvider, IConfigDataProviderInitializer>;

  explicit OffersDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  void InitializeConfig() override;
  bool IsReady() const override { return _isReady; }
  // Refers to the provider's own vector, which a further InitializeConfig clears and refills, so
  // row references must not be kept across it.
  const std::vector<OfferGroupConfigData>& Groups() const override { return _groups; }
  const std::vector<OfferConfigData>& Offers() const override { return _offers; }
  bool TryGetOfferBySku(const std::string& skuId, OfferConfigData& offer) const override;
  bool TryGetOfferPriceBySku(const std::string& skuId, float& price) const override;
  bool TryGetGroup(const std::string& groupId, OfferGroupConfigData& group) const override;

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  bool _isReady = false;
  std::vector<OfferGroupConfigData> _groups;
  std::vector<OfferConfigData> _offers;
  // Values are positions in _offers, so reordering that vector means rebuilding this map. An offer
  // without a SKUID is in _offers but has no entry here.
  std::map<std::string, std::size_t> _offerBySku;
  std::map<std::string, std::size_t> _groupById;
};
