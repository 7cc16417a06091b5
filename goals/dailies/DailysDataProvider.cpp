/*
 * Turns the quest rows of the remote configuration into task definitions and answers look-ups over
 * them. Initialize fetches the rows and starts a background task that waits for the reward
 * catalogue, since rewards are resolved while the index is built. The finished index is put in a
 * shared state object that the look-ups scan in row order. Until then they find nothing.
 */
#include "goals/dailies/DailysDataProvider.h"

#include <algorithm>
#include <set>
#include <utility>

#include "config/IRemoteConfigs.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/passes/dromakpass/DromakPassData.h"
#include "features/passes/dromakpass/IDromakPassSeasonDataProvider.h"

namespace {

std::string DailyTextWithoutSpaces(std::string text) {
  // Removes spaces only; tabs and line breaks stay.
  std::erase(text, ' ');
  return text;
}

std::optional<EDailyType> ParseType(const std::string& text) {
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // The table's word "daily", in any letter case, stands for Common, so it is handled before the
  // enum names are tried.
  if (lower == "daily") return EDailyType::Common;
  return engine::Enum::TryParse<EDailyType>(text, true);
}

// Resolves a comma-separated cell: "a, b" becomes "a,b" and then the look-ups "a" and "b". Ids the
// catalogue does not return are left out silently, and without a catalogue there are no rewards.
std::vector<RewardContainer> Rewards(const std::string& cell, const ILootboxDataProvider* lootboxes) {
  std::vector<RewardContainer> rewards;
  const std::string ids = DailyTextWithoutSpaces(cell);
  if (ids.empty() || !lootboxes) return rewards;
  std::size_t start = 0;
  // The bound includes the size because a trailing comma puts start exactly at the end. substr
  // still accepts that position, giving one last empty id before the loop breaks.
  while (start <= ids.size()) {
    const std::size_t comma = ids.find(',', start);
    const std::string id = ids.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (const RewardContainerPtr reward = lootboxes->WithId(id)) rewards.push_back(*reward);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return rewards;
}

}  // namespace

DailysDataProvider::DailysDataProvider(
    std::shared_ptr<IRemoteConfigs> remoteConfigs,
    engine::di::Lazy<engine::di::Optional<ILootboxDataProvider>> lootboxDataProvider,
    engine::di::Lazy<engine::di::Optional<IDromakPassSeasonDataProvider>> seasonDataProvider)
    : _remoteConfigs(std::move(remoteConfigs)),
      _lootboxDataProvider(std::move(lootboxDataProvider)),
      _seasonDataProvider(std::move(seasonDataProvider)) {}

void DailysDataProvider::Initialize() {
  auto rows = _remoteConfigs->GetData<std::vector<DromakPassQuestDataRaw>>(ERemoteConfigs::DromakPassQuests);
  // The task gets the shared state and the lazy handle rather than this object, so it can finish
  // even if the provider is destroyed during the wait.
  IndexWhenCatalogueReady(_state, _lootboxDataProvider, std::move(rows)).Forget();
}

engine::Task<> DailysDataProvider::IndexWhenCatalogueReady(
    std::shared_ptr<State> state, engine::di::Lazy<engine::di::Optional<ILootboxDataProvider>> lootboxes,
    std::shared_ptr<const std::vector<DromakPassQuestDataRaw>> rows) {
  const std::shared_ptr<ILootboxDataProvider> catalogue = lootboxes.Value();
  // Waits only when a catalogue exists and is not ready. With none, indexing goes ahead and the
  // definitions carry no rewards.
  if (catalogue && !catalogue->IsDataReady()) {
    engine::Wait ready = engine::WaitUntil([catalogue] { return catalogue->IsDataReady(); });
    co_await ready;
  }
  if (!rows || rows->empty()) {
    engine::Log::Warning("[DailysDataProvider] BP_Quests config is empty or not found");
    co_return;
  }
  // The index is built completely and then assigned in one step, so look-ups never meet a
  // half-filled list.
  state->index = Index(*rows, catalogue.get());
  engine::Log::Info("[DailysDataProvider] Loaded " + std::to_string(state->index.size()) +
                    " quests from BP_Quests config");
}

std::vector<DailyInfoData> DailysDataProvider::Index(const std::vector<DromakPassQuestDataRaw>& rows,
                                                     const ILootboxDataProvider* lootboxes) {
  std::vector<DailyInfoData> index;
  std::set<std::string, std::less<>> ids;
  for (const DromakPassQuestDataRaw& row : rows) {
    const auto type = ParseType(row.Type);
    if (!type) {
      engine::Log::Error("[DailysDataProvider] Couldn't parse daily type '" + row.Type + "' for daily " + row.Id + "!");
      continue;
    }
    const auto goal = engine::Enum::TryParse<EEventTrackerType>(row.Goal, true);
    if (!goal) {
      engine::Log::Error("[DailysDataProvider] Couldn't parse quest goal '" + row.Goal + "' for quest " + row.Id + "!");
      continue;
    }
    // A repeated id would shadow the first row's definition; the rows after it still count.
    if (!ids.insert(row.Id).second) {
      engine::Log::Warning("[DailysDataProvider] Duplicate daily id " + row.Id + " skipped");
      continue;
    }
    DailyInfoData info;
    info.DailyID = row.Id;
    info.EventID = row.EventID;
    info.QuestsGroupID = row.QuestsGroupID;
    info.DailyType = *type;
    info.Goal.type = *goal;
    // The goal carries the same id as its definition.
    info.Goal.Id = row.Id;
    info.Goal.progressCheck = "";
    info.Goal.item = DailyTextWithoutSpaces(row.GoalItem);
    info.Goal.value = row.GoalValue;
    info.Rewards = Rewards(row.Rewards, lootboxes);
    index.push_back(std::move(info));
  }
  return index;
}

std::vector<DailyInfoData> DailysDataProvider::GetAvailableInfos(EDailyType type) const {
  std::vector<DailyInfoData> available;
  const std::shared_ptr<IDromakPassSeasonDataProvider> seasons = _seasonDataProvider.Value();
  const auto season = seasons ? seasons->GetCurrentSeason() : std::nullopt;
  // An empty group would otherwise match the rows whose own group is empty, so it counts as having
  // no season.
  if (!season || season->QuestsGroupID.empty()) return available;
  for (const DailyInfoData& info : _state->index)
    if (info.DailyType == type && info.QuestsGroupID == season->QuestsGroupID) available.push_back(info);
  return available;
}

// Compares the event id alone; the current season plays no part here or in the variant with a
// type.
std::vector<DailyInfoData> DailysDataProvider::GetInfosByEventId(const std::string& eventId) const {
  std::vector<DailyInfoData> found;
  for (const DailyInfoData& info : _state->index)
    if (info.EventID == eventId) found.push_back(info);
  return found;
}

std::vector<DailyInfoData> DailysDataProvider::GetInfosByEventIdAndType(const std::string& eventId,
                                                                         EDailyType type) const {
  std::vector<DailyInfoData> found;
  for (const DailyInfoData& info : _state->index)
    if (info.EventID == eventId && info.DailyType == type) found.push_back(info);
  return found;
}

std::optional<DailyInfoData> DailysDataProvider::GetDailyInfo(const std::string& dailyId) const {
  // Ids are unique in the index, so the first match is the only one. The result is a copy.
  for (const DailyInfoData& info : _state->index)
    if (info.DailyID == dailyId) return info;
  engine::Log::Error("Can't find DailyInfoData for id " + dailyId);
  return std::nullopt;
}
