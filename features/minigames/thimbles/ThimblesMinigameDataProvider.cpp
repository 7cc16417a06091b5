/*
 * Keeps the rows of both thimbles tables in memory and answers the games' questions from them.
 * InitializeConfig hands the rows to SetRows, which also settles the free game's swap bounds. Bid
 * values are looked up by the names of currency and size, while the free game's lists follow the
 * row order.
 */
#include "features/minigames/thimbles/ThimblesMinigameDataProvider.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "config/ConfigRowType.h"
#include "engine/Log.h"

namespace Thimbles_MiniGame {

using Enums::EBidSize;
using Enums::EBidType;

ThimblesMinigameDataProvider::ThimblesMinigameDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void ThimblesMinigameDataProvider::InitializeConfig() {
  std::vector<ThimblesMinigameBidsData> bids;
  std::vector<ThimblesMinigameData> free;
  // A missing config service or table leaves its list empty. SetRows runs all the same, so rows
  // from an earlier load do not linger.
  if (_remoteConfigs) {
    if (auto rows = _remoteConfigs->GetData<std::vector<ThimblesMinigameBidsData>>(ERemoteConfigs::ThimblesBids)) bids = *rows;
    if (auto rows = _remoteConfigs->GetData<std::vector<ThimblesMinigameData>>(ERemoteConfigs::ThimblesFree)) free = *rows;
  }
  SetRows(std::move(bids), std::move(free));
}

void ThimblesMinigameDataProvider::SetRows(std::vector<ThimblesMinigameBidsData> bids,
                                           std::vector<ThimblesMinigameData> free) {
  _bids = std::move(bids);
  _data = std::move(free);
  // Cleared before the early return, so an empty free table does not keep old bounds. The bid rows
  // are stored by then and stay usable without any free rows.
  _freeMinSwaps = 0;
  _freeMaxSwaps = 0;
  if (_data.empty()) {
    engine::Log::Error("Failed to initialize data: _data is null or empty.");
    return;
  }
  // Rows with bounds 3 to 5 and 4 to 9 therefore give 3 and 5; the second pair is ignored.
  _freeMinSwaps = _data.front().FreeGameMinSwaps;
  _freeMaxSwaps = _data.front().FreeGameMaxSwaps;
}

// The first matching row wins, so a later duplicate of the same pair has no effect. The pointer
// leads into _bids and must not be kept past the next SetRows.
const ThimblesMinigameBidsData* ThimblesMinigameDataProvider::Row(EBidType type, EBidSize size) const {
  const std::string typeName = engine::Enum::ToString(type);
  const std::string sizeName = engine::Enum::ToString(size);
  for (const ThimblesMinigameBidsData& row : _bids)
    if (row.BidType == typeName && row.BidSize == sizeName) return &row;
  return nullptr;
}

std::int32_t ThimblesMinigameDataProvider::GetBidMinSwaps(EBidType type, EBidSize size) const {
  const ThimblesMinigameBidsData* row = Row(type, size);
  // Zero means either no such row or a row that says zero; the caller cannot tell them apart. The
  // three getters below do the same.
  return row ? row->MinSwaps : 0;
}

std::int32_t ThimblesMinigameDataProvider::GetBidMaxSwaps(EBidType type, EBidSize size) const {
  const ThimblesMinigameBidsData* row = Row(type, size);
  return row ? row->MaxSwaps : 0;
}

float ThimblesMinigameDataProvider::GetPercentage(EBidType type, EBidSize size) const {
  const ThimblesMinigameBidsData* row = Row(type, size);
  return row ? row->BidPercentage : 0;
}

float ThimblesMinigameDataProvider::GetMultiplier(EBidType type, EBidSize size) const {
  const ThimblesMinigameBidsData* row = Row(type, size);
  return row ? row->BidMultiplier : 0;
}

// No row is skipped here or in GetFreeMapScales, so the same index means the same prize in both
// lists.
std::vector<std::string> ThimblesMinigameDataProvider::GetRewardIds() const {
  std::vector<std::string> ids;
  for (const ThimblesMinigameData& row : _data) ids.push_back(row.RewardIds);
  return ids;
}

std::vector<float> ThimblesMinigameDataProvider::GetFreeMapScales() const {
  std::vector<float> scales;
  for (const ThimblesMinigameData& row : _data) scales.push_back(row.FreeGameMapScale);
  return scales;
}

namespace {

// Each row's member of E once, in order of first appearance; a name that is no member is logged with
// its row and left out.
template <typename E, typename Field>
std::vector<E> ThimblesDistinct(const std::vector<ThimblesMinigameBidsData>& rows, Field field, const char* column) {
  std::vector<E> out;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string& text = rows[i].*field;
    // Parsing alone does not settle it: if "1" were taken as RUB, Row would still compare the text
    // with "RUB" and find nothing. The check below therefore turns numbers away.
    const auto value = engine::Enum::TryParse<E>(text);
    // Numbers are no names: the rows name their members.
    if (!value || text.empty() || (text[0] >= '0' && text[0] <= '9') || text[0] == '-') {
      // The row index counts from 0, so the first row is logged as row 0.
      engine::Log::Error(fmt::format("[ThimblesMinigameDataProvider] ThimblesBids row {0} (ID {1}): {2} \"{3}\" is "
                                     "unknown; the row is not offered.",
                                     i, rows[i].ID, column, text));
      continue;
    }
    // RUB, USD, RUB gives RUB, USD.
    if (std::find(out.begin(), out.end(), *value) == out.end()) out.push_back(*value);
  }
  return out;
}

}  // namespace

// Currencies and sizes are gathered separately, so a listed currency and a listed size need not
// have a row together; the getters then answer 0 for that pair.
std::vector<EBidType> ThimblesMinigameDataProvider::GetBidTypes() const {
  return ThimblesDistinct<EBidType>(_bids, &ThimblesMinigameBidsData::BidType, "BidType");
}

std::vector<EBidSize> ThimblesMinigameDataProvider::GetBidSizes() const {
  return ThimblesDistinct<EBidSize>(_bids, &ThimblesMinigameBidsData::BidSize, "BidSize");
}

}  // namespace Thimbles_MiniGame
