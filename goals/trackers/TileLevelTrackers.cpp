/*
 * Measures goals about tile levels, upgrades and goods monopolies, preferring the live board as
 * the source. Level trackers recount into their data at activation, falling back to the district
 * records when the board gives no answer, and then take single events through Callback, which
 * notifies only for an accepted event. Monopoly trackers recount from the board alone. The tracker
 * by goods id stores just its list and reads the board at each Progress call.
 */
#include "goals/trackers/TileLevelTrackers.h"

#include <algorithm>
#include <map>
#include <optional>
#include <memory>
#include <string_view>
#include <utility>

#include "board/IGameBoard.h"
#include "goals/trackers/TrackerKeys.h"

namespace {

// Null unless a board service is found and it holds a board, so callers need to test only one
// pointer.
std::shared_ptr<IGameBoard> PresentLevelBoard() {
  auto board = TrackerDetail::Located<IGameBoard>();
  return board && board->HasBoard() ? board : nullptr;
}

// Folds ASCII letters only; other characters have to match exactly.
char LowerGoodsLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameGoodsId(std::string_view a, std::string_view b) {
  // Equal lengths keep b[i] in range below.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerGoodsLetter(a[i]) != LowerGoodsLetter(b[i])) return false;
  return true;
}

// The result is a view into the caller's text and must not outlive it.
std::string_view TrimGoodsId(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}


// The first `count` of the pairs by number from high to low, equal numbers keeping their order.
engine::OrderedDictionary<std::string, int> BestTiles(std::vector<std::pair<std::string, int>> pairs, int count) {
  // With A at 3, B and C at 5 and a count of 2, B and C are kept in that order. A count of 0 or
  // less gives an empty result.
  std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  engine::OrderedDictionary<std::string, int> best;
  for (std::size_t i = 0; i < pairs.size() && static_cast<std::int64_t>(i) < count; ++i)
    best.Set(pairs[i].first, pairs[i].second);
  return best;
}

}  // namespace

// In count mode the goal is the number of tiles, because info.value is then the level each tile
// has to reach.
int EventTracker_UpgradeTile::Goal() {
  if (tileCount != -1) return tileCount;
  return EventTracker_Tile::Goal();
}

float EventTracker_UpgradeTile::Progress() {
  if (tileCount == -1) return EventTracker_Tile::Progress();
  // An item of "0" gives a tileCount of 0, which must not become the divisor.
  if (tileCount <= 0) return 0.0f;
  int reached = 0;
  // The empty key is the placeholder from OnInit, not a tile. With tileCount 3, a goal level of 5
  // and levels 6, 5 and 4, two tiles count and progress is 2/3.
  for (const auto& [tileID, number] : Tiles())
    if (!tileID.empty() && number >= info.value) ++reached;
  return static_cast<float>(reached) / static_cast<float>(tileCount);
}

void EventTracker_UpgradeTile::Activate(bool progressCheck) {
  // Runs whatever progressCheck says, and before the base activation, so that step starts from
  // recounted numbers.
  OldProgressCheck();
  EventTracker_Tile::Activate(progressCheck);
}

void EventTracker_UpgradeTile::Callback(const PlayEvent_UpgradeTile& e) {
  // Upgrade kinds add 1 per event; level kinds hand over the new level, which replaces a listed
  // tile's number but can only raise the catch-all.
  const bool taken = useUpgradeCount() ? OnCallback(e.tileID, 1, true) : OnCallback(e.tileID, e.level, false);
  if (taken) Notify();
}

// Acquired tiles at levels 2 and 3 give the catch-all key 3 for level kinds and 5 for upgrade
// kinds. A listed tile that is not acquired on the board is looked up in the records.
int EventTracker_UpgradeTile::GetTileData(const std::string& tileID) {
  const ::ETileType type = ETileType();
  if (const auto board = PresentLevelBoard()) {
    bool anyAcquired = false;
    int highest = 0;
    int sum = 0;
    std::optional<int> listed;
    board->VisitTiles(type, [&](const BoardTileView& tile) {
      if (tile.state != ETileState::Acquired) return;
      anyAcquired = true;
      highest = std::max(highest, tile.level);
      sum += tile.level;
      if (!tileID.empty() && tile.tileID == tileID) listed = tile.level;
    });
    if (tileID.empty()) {
      if (!useUpgradeCount()) return highest;
      // The flag separates "nothing acquired", which goes on to the records, from a genuine sum of
      // 0.
      if (anyAcquired) return sum;
    } else if (listed) {
      return *listed;
    }
  }
  const auto records = _districtsTileDataController();
  if (!records) return 0;
  if (tileID.empty()) {
    // A mapIndex of 0 or more asks for that one district; a negative one uses the calls that span
    // districts.
    if (!useUpgradeCount()) return mapIndex >= 0 ? records->GetMaxTileLevel(mapIndex, type) : records->GetMaxTileLevelSum(type);
    return (mapIndex >= 0 ? records->GetAllTileData(mapIndex, type) : records->GetAllTileDataSum(type)).upgradeCount;
  }
  const MapTileData record = mapIndex >= 0 ? records->GetTileData(mapIndex, tileID) : records->GetTileDataSum(tileID);
  return useUpgradeCount() ? record.upgradeCount : record.level;
}

void EventTracker_UpgradeTile::GetMaxTilesData() {
  // Upgrade kinds keep the counters they have in count mode.
  if (useUpgradeCount()) return;
  const ::ETileType type = ETileType();
  std::vector<std::pair<std::string, int>> pairs;
  if (const auto board = PresentLevelBoard()) {
    board->VisitTiles(type, [&](const BoardTileView& tile) {
      if (tile.state == ETileState::Acquired) pairs.emplace_back(std::string(tile.tileID), tile.level);
    });
  }
  if (pairs.empty()) {
    const auto records = _districtsTileDataController();
    if (!records) return;
    const auto dict = mapIndex >= 0 ? records->GetTileDataDict(mapIndex, type) : records->GetTileDataDictSum(type);
    for (const auto& [tileID, record] : dict) pairs.emplace_back(tileID, record.level);
    // With no tiles from either source the old counters stay, including the placeholder that
    // OnCallback replaces with the first tile.
    if (pairs.empty()) return;
  }
  data->tiles = BestTiles(std::move(pairs), tileCount);
}

void EventTracker_GetVovurido::OnInit() {
  if (info.item.empty()) {
    data->totalMonopolies = 0;
  } else {
    TrackerKeys::AddTextKeys(data->monopolies, info.item, "EventTracker_GetVovurido", info.Id);
  }
}

void EventTracker_GetVovurido::OldProgressCheck() {
  const auto board = PresentLevelBoard();
  if (!board) return;
  if (!info.item.empty()) {
    for (const std::string& goodsID : data->monopolies.Keys()) {
      bool any = false;
      bool all = true;
      board->VisitTiles(::ETileType::Trade, [&](const BoardTileView& tile) {
        if (tile.goodID.empty() || tile.goodID != goodsID) return;
        any = true;
        all = all && tile.state == ETileState::Acquired;
      });
      // Goods without a kiosk on the board leave `all` true, so `any` is needed to keep them from
      // counting as a monopoly.
      data->monopolies.Set(goodsID, any && all);
    }
    return;
  }
  std::map<std::string, bool, std::less<>> allAcquired;
  board->VisitTiles(::ETileType::Trade, [&](const BoardTileView& tile) {
    if (tile.goodID.empty()) return;
    // An entry starts as true and one kiosk that is not acquired turns it false for good.
    auto [entry, added] = allAcquired.try_emplace(std::string(tile.goodID), true);
    entry->second = entry->second && tile.state == ETileState::Acquired;
  });
  data->totalMonopolies = static_cast<int>(
      std::count_if(allAcquired.begin(), allAcquired.end(), [](const auto& entry) { return entry.second; }));
}

void EventTracker_GetVovurido::Callback(const PlayEvent_GetVovurido& e) {
  if (info.item.empty()) {
    ++data->totalMonopolies;
  } else if (bool* monopoly = data->monopolies.Find(e.goodsID)) {
    *monopoly = true;
  } else {
    return;
  }
  Notify();
}

float EventTracker_GetVovurido::Progress() {
  int count = data->totalMonopolies;
  if (!info.item.empty()) {
    count = 0;
    for (const auto& [goodsID, monopoly] : data->monopolies)
      if (monopoly) ++count;
  }
  return TrackerDetail::OverGoal(count, info.value);
}

void EventTracker_UpgradeKioskbyGoodsID::OnInit() {
  // Clearing first keeps a second initialisation from treating its own ids as repeats.
  data->goodsIDs.clear();
  std::string_view rest = info.item;
  while (true) {
    const std::size_t comma = rest.find(',');
    // "Tea, tea,,Milk" yields Tea and Milk with one warning: blank pieces are skipped, case is
    // ignored and the first spelling stays.
    const std::string_view piece = TrimGoodsId(rest.substr(0, comma));
    if (!piece.empty()) {
      const bool repeated = std::any_of(data->goodsIDs.begin(), data->goodsIDs.end(),
                                        [&](const std::string& id) { return SameGoodsId(id, piece); });
      if (repeated) {
        TrackerKeys::WarnRepeatedKey("EventTracker_UpgradeKioskbyGoodsID", info.Id, piece);
      } else {
        data->goodsIDs.emplace_back(piece);
      }
    }
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
}

float EventTracker_UpgradeKioskbyGoodsID::Progress() {
  const auto& goodsIDs = data->goodsIDs;
  // Rules out division by zero, and a positive goal means the -1 marker can never count as
  // reached.
  if (goodsIDs.empty() || info.value <= 0) return 0.0f;
  const auto board = PresentLevelBoard();
  if (!board) return 0.0f;
  // The highest kiosk level per listed goods id; -1 while no kiosk sells it.
  std::vector<int> highest(goodsIDs.size(), -1);
  board->VisitTiles(::ETileType::Trade, [&](const BoardTileView& tile) {
    if (tile.goods.empty()) return;
    for (std::size_t i = 0; i < goodsIDs.size(); ++i)
      if (SameGoodsId(tile.goods, goodsIDs[i])) highest[i] = std::max(highest[i], std::max(tile.level, 0));
  });
  const auto reached = std::count_if(highest.begin(), highest.end(), [&](int level) { return level >= info.value; });
  // The divisor is the list length: goal 3 with highest levels 4, -1 and 2 gives 1/3.
  return static_cast<float>(reached) / static_cast<float>(goodsIDs.size());
}

void EventTracker_UpgradeKioskbyGoodsID::Callback(const PlayEvent_UpgradeKioskbyGoodsID& e) {
  const std::string_view goodsID = TrimGoodsId(e.goodsID);
  const bool listed = std::any_of(data->goodsIDs.begin(), data->goodsIDs.end(), [&](const std::string& id) {
    return SameGoodsId(TrimGoodsId(id), goodsID);
  });
  // Nothing is stored; the notice is enough because Progress reads the board itself.
  if (listed) Notify();
}
