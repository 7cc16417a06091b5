/*
 * Copies the first configured gift row into shared, read-only data.
 */
#include "features/offers/giftforpurchase/GiftForPurchaseEventDataProvider.h"

#include <utility>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/Log.h"

GiftForPurchaseEventDataProvider::GiftForPurchaseEventDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void GiftForPurchaseEventDataProvider::InitializeConfig() {
  const auto rows = _remoteConfigs->GetData<std::vector<GiftForPurchaseEventData>>(ERemoteConfigs::GiftForPurchase);
  // A missing table and an empty one end alike: no data is set here and the ready flag is not
  // raised.
  if (!rows || rows->empty()) {
    engine::Log::Warning("[GiftForPurchaseEventDataProvider] No GiftForPurchase row: the gift stays dormant");
    return;
  }
  // The row is copied, so holders of the data do not depend on the table's lifetime.
  _data = std::make_shared<const GiftForPurchaseEventData>(rows->front());
  _isReady = true;
}
