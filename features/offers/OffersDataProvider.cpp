/*
 * Copies the two remote tables into vectors and indexes them by position, so a look-up by store
 * product or group id finds its row through a map and hands out a copy. InitializeConfig has to
 * run first, since the look-ups fail until then. They reset their out value before any check, so a
 * false result leaves a default there and not the caller's old data.
 */
#include "features/offers/OffersDataProvider.h"

#include <utility>

#include "config/ConfigRowType.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/NumberParse.h"

OffersDataProvider::OffersDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void OffersDataProvider::InitializeConfig() {
  _groups.clear();
  _offers.clear();
  if (const auto groups = _remoteConfigs->GetData<std::vector<OfferGroupConfigData>>(ERemoteConfigs::OffersGroups))
    for (const auto& row : *groups)
      if (!row.OfferGroupID.empty()) _groups.push_back(row);
  if (const auto offers = _remoteConfigs->GetData<std::vector<OfferConfigData>>(ERemoteConfigs::Offers))
    for (const auto& row : *offers)
      if (!row.OfferID.empty()) _offers.push_back(row);
  // The maps hold positions, so they are built after both vectors are complete. emplace ignores a
  // key already present: with one SKUID at positions 0 and 3, the map keeps 0.
  _offerBySku.clear();
  for (std::size_t i = 0; i < _offers.size(); ++i)
    if (!_offers[i].SKUID.empty()) _offerBySku.emplace(_offers[i].SKUID, i);
  _groupById.clear();
  for (std::size_t i = 0; i < _groups.size(); ++i) _groupById.emplace(_groups[i].OfferGroupID, i);
  // Set even when a table came back null; the provider is then ready with an empty list.
  _isReady = true;
}

bool OffersDataProvider::TryGetOfferBySku(const std::string& skuId, OfferConfigData& offer) const {
  offer = OfferConfigData();
  if (!_isReady || skuId.empty()) return false;
  const auto found = _offerBySku.find(skuId);
  if (found == _offerBySku.end()) return false;
  offer = _offers[found->second];
  return true;
}

bool OffersDataProvider::TryGetOfferPriceBySku(const std::string& skuId, float& price) const {
  price = 0;
  OfferConfigData offer;
  if (!TryGetOfferBySku(skuId, offer)) return false;
  float parsed = 0;
  // The invariant culture makes "4.99" parse alike under any device locale.
  if (!engine::TryParseFloat(offer.GooglePlayPrice, engine::CultureInfo::Invariant(), parsed,
                             engine::NumberStyles::Float))
    return false;
  price = parsed;
  return true;
}

bool OffersDataProvider::TryGetGroup(const std::string& groupId, OfferGroupConfigData& group) const {
  group = OfferGroupConfigData();
  if (!_isReady || groupId.empty()) return false;
  const auto found = _groupById.find(groupId);
  if (found == _groupById.end()) return false;
  group = _groups[found->second];
  return true;
}
