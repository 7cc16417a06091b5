/*
 * Builds the reward catalogue from the Lootboxes table and answers queries on it. InitializeConfig
 * parses the rows into containers, strips what is switched off, then fills an id map, a list in
 * row order and lists by type, which all share the same containers. Until it has succeeded once,
 * lookups find nothing. The recursive queries follow payload ids through nested boxes and carry a
 * set of visited ids, so that cycles end.
 */
#include "economy/rewards/LootboxDataProvider.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <utility>

#include "economy/rewards/LootboxDataRaw.h"
#include "engine/Exception.h"
#include "engine/Log.h"

namespace {

// Added to a distance in SortedByClosestAmount. While distances stay below 100,000, candidates
// rank in this order: enough without weights, enough with weights, too little without weights, too
// little with weights.
constexpr std::int64_t kNotEnoughPenalty = 1'000'000;
constexpr std::int64_t kRandomPenalty = 100'000;

std::string RowName(std::size_t index, const LootboxDataRaw& row) {
  return "row " + std::to_string(index + 1) + " (\"" + row.Id + "\") of the Lootboxes table";
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A decimal int32 with blanks around it and an optional sign, as the table's weights are written.
std::optional<std::int32_t> ParseInt32(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  // std::from_chars rejects a leading plus, so it is removed by hand. The second check is needed
  // because "+-5" would otherwise be read as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing must use up the whole text: "12x" stops early, an empty piece has no digits, and
  // 3000000000 is out of range, so each gives nullopt.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Calls `piece` with each text between commas, empty pieces included.
template <class Piece>
void ForEachPiece(std::string_view text, Piece&& piece) {
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) {
      piece(text.substr(start));
      return;
    }
    piece(text.substr(start, comma - start));
    start = comma + 1;
  }
}

// Matches the number of calls ForEachPiece makes: "a,b," has two commas and so three pieces, the
// last one empty.
std::size_t PieceCount(std::string_view text) {
  return 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), ','));
}

// An empty text means no weights and gives nullopt, but an empty piece is an error: "1,,2" throws.
std::optional<std::vector<std::int32_t>> ParseWeights(const LootboxDataRaw& row, std::size_t index) {
  if (row.Weights.empty()) return std::nullopt;
  std::vector<std::int32_t> weights;
  weights.reserve(PieceCount(row.Weights));
  ForEachPiece(row.Weights, [&](std::string_view piece) {
    const auto weight = ParseInt32(piece);
    if (!weight)
      throw engine::FormatError("[LootboxDataProvider] The weight \"" + std::string(piece) + "\" of " +
                                RowName(index, row) + " is not a whole number.");
    weights.push_back(*weight);
  });
  return weights;
}

// Entries stay exactly as written: a blank after a comma belongs to the next entry.
std::optional<std::vector<std::string>> ParsePayload(const std::string& text) {
  // Without this check an empty text would become a payload of one empty id, since ForEachPiece
  // reports at least one piece.
  if (text.empty()) return std::nullopt;
  std::vector<std::string> payload;
  payload.reserve(PieceCount(text));
  ForEachPiece(text, [&](std::string_view piece) { payload.emplace_back(piece); });
  return payload;
}

}  // namespace

const std::unordered_set<EItemType> LootboxDataProvider::ShardItemTypes{
    EItemType::CommonShards,    EItemType::RareShards,           EItemType::EpicShards,
    EItemType::LegendaryShards, EItemType::ConcreteDromakShards, EItemType::RandomDromakShards};
const std::unordered_set<EItemType> LootboxDataProvider::PvpItemTypes{EItemType::PvpTickets};

// A shift by 64 or more is undefined, so such a type gets no bit at all and can never count as
// disabled.
std::uint64_t LootboxDataProvider::TypeBit(EItemType type) {
  const auto value = static_cast<std::uint64_t>(type);
  return value < 64 ? std::uint64_t{1} << value : 0;
}

LootboxDataProvider::LootboxDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs,
                                         std::shared_ptr<IDromakShardsActiveMarker> shardsActive,
                                         std::shared_ptr<IPvpActiveMarker> pvpActive)
    : _remoteConfigs(std::move(remoteConfigs)),
      _shardsActive(std::move(shardsActive)),
      _pvpActive(std::move(pvpActive)) {
  const auto disable = [this](const std::unordered_set<EItemType>& types) {
    for (EItemType type : types) disabledTypes_ |= TypeBit(type);
  };
  if (!_shardsActive) disable(ShardItemTypes);
  if (!_pvpActive) disable(PvpItemTypes);
}

void LootboxDataProvider::InitializeConfig() {
  const auto rows = _remoteConfigs->GetData<std::vector<LootboxDataRaw>>(ERemoteConfigs::Lootboxes);
  if (!rows) throw engine::InvalidOperation("[LootboxDataProvider] The Lootboxes table is missing.");

  Data data;
  data.reserve(rows->size());
  std::vector<std::shared_ptr<RewardContainer>> list;
  list.reserve(rows->size());
  for (std::size_t index = 0; index < rows->size(); ++index) {
    const LootboxDataRaw& row = (*rows)[index];
    // Amounts are raised to a usable range: a row with CountMin 0 and CountMax 0 becomes 1 to 1,
    // and one with 5 and 3 becomes 5 to 5.
    const std::int32_t countMin = std::max(1, row.CountMin);
    auto container = std::make_shared<RewardContainer>(
        row.Id, ParsePayload(row.Payload), row.ItemType, ParseWeights(row, index), countMin,
        std::max(countMin, row.CountMax), std::max(1, row.OpensAmount), row.IconId, row.LocalizedTitleKey,
        row.LocalizedDescrKey);
    // The key must view the container's string, not the row's: the map's shared_ptr keeps that
    // string alive and in place for as long as the entry exists.
    const std::string_view key = container->Id;
    if (!data.emplace(key, container).second)
      throw engine::ArgumentError("[LootboxDataProvider] The id of " + RowName(index, row) +
                                  " is used by an earlier row.");
    list.push_back(std::move(container));
  }

  std::unordered_set<std::string> unavailableIds;
  // Trimming edits the containers that the map already shares, so every view of the catalogue sees
  // the shorter payloads. Unavailable containers stay in the map and the lists; it is IsAvailable
  // that tells them apart.
  if (disabledTypes_ != 0) RemoveDisabled(list, disabledTypes_, unavailableIds);

  RewardContainerList cachedList(list.begin(), list.end());
  std::unordered_map<EItemType, RewardContainerList> typeMap;
  for (const auto& container : cachedList) typeMap[container->ItemType].push_back(container);

  // The members change only from here on, after the parsing and duplicate checks that throw, so
  // the old catalogue survives a bad table.
  _data = std::move(data);
  _cachedList = std::move(cachedList);
  _typeMap = std::move(typeMap);
  _unavailableIds = std::move(unavailableIds);
}

// Marks the rewards of disabled types, then repeats passes over the boxes until none is newly
// emptied. Say B holds only A, A holds only a disabled reward, and B comes first: pass one empties
// A, pass two empties B, and pass three changes nothing. Each further pass needs a newly marked
// box, so the loop ends.
void LootboxDataProvider::RemoveDisabled(const std::vector<std::shared_ptr<RewardContainer>>& list,
                                         std::uint64_t disabled,
                                         std::unordered_set<std::string>& unavailableIds) {
  for (const auto& container : list)
    if (disabled & TypeBit(container->ItemType)) unavailableIds.insert(container->Id);
  for (bool markedNew = true; markedNew;) {
    markedNew = false;
    for (const auto& box : list) {
      if (box->ItemType != EItemType::Lootbox || !box->Payload || unavailableIds.contains(box->Id)) continue;
      auto& payload = *box->Payload;
      // Decided before the first erase, while the sizes still tell whether weights and entries
      // pair up; paired weights are then erased at the same index.
      const bool weightsLineUp = box->Weights && box->Weights->size() == payload.size();
      bool removed = false;
      // Goes from back to front, so that an erase does not shift entries still to be checked.
      for (std::size_t i = payload.size(); i-- > 0;) {
        if (!unavailableIds.contains(payload[i])) continue;
        payload.erase(payload.begin() + static_cast<std::ptrdiff_t>(i));
        if (weightsLineUp) box->Weights->erase(box->Weights->begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
      }
      if (removed && payload.empty()) {
        unavailableIds.insert(box->Id);
        markedNew = true;
      }
    }
  }
}

bool LootboxDataProvider::IsDisabled(EItemType type) const {
  return (disabledTypes_ & TypeBit(type)) != 0;
}

// The quiet lookup: unlike WithId it logs nothing for an unknown id. The pointer is not owning and
// must not be kept across a rebuild of the catalogue.
const RewardContainer* LootboxDataProvider::Find(const std::string& id) const {
  if (!_data) return nullptr;
  const auto found = _data->find(id);
  return found == _data->end() ? nullptr : found->second.get();
}

bool LootboxDataProvider::HasItem(const std::string& id) const {
  return Find(id) != nullptr;
}

// An id that is not in the catalogue counts as available, so existence has to be asked through
// HasItem.
bool LootboxDataProvider::IsAvailable(const std::string& id) const {
  return !_unavailableIds.contains(id);
}

// The type is checked besides the id, which also covers a container that was not taken from this
// catalogue. Null counts as available.
bool LootboxDataProvider::IsAvailable(const RewardContainer* reward) const {
  return !reward || (IsAvailable(reward->Id) && !IsDisabled(reward->ItemType));
}

RewardContainerPtr LootboxDataProvider::WithId(const std::string& lootboxId) const {
  if (_data) {
    const auto found = _data->find(lootboxId);
    if (found != _data->end()) return found->second;
  }
  engine::Log::Error("Can't find RewardContainer for id " + lootboxId);
  return nullptr;
}

RewardContainerPtr LootboxDataProvider::FirstOrDefault(const Predicate& predicate) const {
  for (const auto& container : _cachedList)
    if (predicate(*container)) return container;
  return nullptr;
}

RewardContainerList LootboxDataProvider::Where(const Predicate& predicate) const {
  RewardContainerList result;
  for (const auto& container : _cachedList)
    if (predicate(*container)) result.push_back(container);
  return result;
}

// Unknown ids are logged and left out, so the result may be shorter than `ids` and positions need
// not match. Repeated ids stay repeated.
RewardContainerList LootboxDataProvider::WithId(const std::vector<std::string>& ids) const {
  RewardContainerList result;
  result.reserve(ids.size());
  for (const std::string& id : ids)
    if (auto container = WithId(id)) result.push_back(std::move(container));
  return result;
}

RewardContainerList LootboxDataProvider::WithType(EItemType type) const {
  const auto found = _typeMap.find(type);
  return found == _typeMap.end() ? RewardContainerList{} : found->second;
}

bool LootboxDataProvider::HaveItem(const std::string& id, EItemType type) const {
  Visited visited;
  return HaveItem(id, type, visited);
}

// Depth first; each id is looked at once per query, so boxes holding each other end.
bool LootboxDataProvider::HaveItem(const std::string& id, EItemType type, Visited& visited) const {
  // False is right for an id seen before: its search is either still running further up or has
  // already failed, as a success ends the whole query.
  if (visited.contains(id)) return false;
  const RewardContainer* container = Find(id);
  if (!container) return false;
  visited.insert(id);
  if (container->ItemType == type) return true;
  if (container->ItemType != EItemType::Lootbox || !container->Payload) return false;
  for (const std::string& entry : *container->Payload)
    if (HaveItem(entry, type, visited)) return true;
  return false;
}

// Finds the largest CountMin among the rewards of the type, at any depth; amounts are not summed
// or multiplied by OpensAmount. A box holding 5 and 20 gives 20, and nullopt means that the type
// was not found. A reward met twice is skipped the second time, which loses nothing, because its
// amount has already gone into the outermost maximum.
std::optional<std::int32_t> LootboxDataProvider::LargestAmount(const RewardContainer& reward, EItemType type,
                                                               Visited& visited) const {
  if (visited.contains(reward.Id)) return std::nullopt;
  visited.insert(reward.Id);
  if (reward.ItemType == type) return reward.CountMin;
  if (reward.ItemType != EItemType::Lootbox || !reward.Payload) return std::nullopt;
  std::optional<std::int32_t> largest;
  for (const std::string& entry : *reward.Payload) {
    const RewardContainer* content = Find(entry);
    if (!content) continue;
    const auto amount = LargestAmount(*content, type, visited);
    if (amount && (!largest || *amount > *largest)) largest = amount;
  }
  return largest;
}

// Keeps the `resultCount` best matches and returns them by rising amount, not by closeness. For
// 100 required and unweighted amounts of 80, 120 and 150, the scores are 1,000,020, 20 and 50, so
// a count of 2 returns the ids of 120 and 150.
std::vector<std::string> LootboxDataProvider::SortedByClosestAmount(
    const std::vector<std::string>& idsToCompare, EItemType type, std::int32_t requiredAmount,
    std::int32_t resultCount) const {
  struct Entry {
    std::int32_t amount;
    std::string id;
    std::int64_t score;
  };
  std::vector<Entry> entries;
  for (const auto& container : WithId(idsToCompare)) {
    // Fresh for each candidate; a shared set would hide contents that an earlier candidate also
    // holds.
    Visited visited;
    const auto amount = LargestAmount(*container, type, visited);
    if (!amount) continue;
    // Widened to 64 bits before subtracting, so that extreme amounts cannot overflow. The weights
    // looked at are those of the candidate itself, not of boxes nested in it.
    const std::int64_t score = std::llabs(static_cast<std::int64_t>(*amount) - requiredAmount) +
                               (*amount < requiredAmount ? kNotEnoughPenalty : 0) +
                               (container->Weights && !container->Weights->empty() ? kRandomPenalty : 0);
    entries.push_back({*amount, container->Id, score});
  }
  // Stable, so equal scores keep the order of `idsToCompare` and decide predictably who is cut
  // off.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.score < b.score; });
  // A negative count gives an empty result, and one beyond the number of entries keeps them all.
  entries.resize(std::min(entries.size(), static_cast<std::size_t>(std::max(0, resultCount))));
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.amount < b.amount; });
  std::vector<std::string> ids;
  ids.reserve(entries.size());
  for (Entry& entry : entries) ids.push_back(std::move(entry.id));
  return ids;
}
