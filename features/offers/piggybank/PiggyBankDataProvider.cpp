/*
 * Fetches the piggy bank table from the remote configs on demand and serves rows from its own
 * copy.
 */
#include "features/offers/piggybank/PiggyBankDataProvider.h"

#include "engine/Log.h"

void PiggyBankDataProvider::EnsureLoaded() {
  // Once filled, the list is never assigned again, so the row pointers handed out stay valid as
  // long as the provider lives.
  if (!_rows.empty()) return;
  const auto table = _remoteConfigs->GetData<std::vector<PiggyBankData>>(ERemoteConfigs::PiggyBank);
  if (table) _rows = *table;
}

bool PiggyBankDataProvider::TryGetPiggyBankData(const std::vector<PiggyBankData>*& rows) {
  EnsureLoaded();
  if (_rows.empty()) {
    engine::Log::Error("[PiggyBankDataProvider]: PiggyBankData list is null or empty");
    rows = nullptr;
    return false;
  }
  rows = &_rows;
  return true;
}

// `row` is null on every false answer. If two rows share an id, the first in table order wins.
bool PiggyBankDataProvider::TryGetPiggyBankDataByOfferId(std::string_view offerId, const PiggyBankData*& row) {
  row = nullptr;
  if (offerId.empty()) return false;
  const std::vector<PiggyBankData>* rows = nullptr;
  if (!TryGetPiggyBankData(rows)) return false;
  for (const PiggyBankData& candidate : *rows)
    if (candidate.OfferID == offerId) {
      row = &candidate;
      return true;
    }
  return false;
}
