/*
 * Loads the three rat race tables from the remote configuration and answers lookups by id from
 * memory. Each provider fills its container in Initialize, which has to run before the lookups
 * give anything, and the lookups then return copies. Events are taken over as they are, while
 * stage and milestone rows are grouped under their id and have their reward strings parsed. A
 * table that can't be read is logged and leaves its provider empty instead of throwing.
 */
#include "features/liveops/ratrace/data/RatRaceDataProviders.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "engine/Log.h"
#include "engine/text/Text.h"
#include "features/liveops/ratrace/data/RatRaceBinaryCodecs.h"
#include "features/liveops/ratrace/data/RatRaceRewardStringParser.h"

namespace {

// Null means that the table is unavailable. A std::exception from GetData is caught here, so one
// unreadable table does not stop the caller's start; it gives two log entries, the reason first
// and then the null message.
template <class Row>
std::shared_ptr<const std::vector<Row>> ReadRatRaceRows(IRemoteConfigs& configs, ERemoteConfigs id, const char* owner,
                                                        const char* table) {
  std::shared_ptr<const std::vector<Row>> rows;
  try {
    rows = configs.GetData<std::vector<Row>>(id);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[") + owner + "] " + table + " config does not read: " + e.what());
  }
  if (!rows) engine::Log::Error(std::string("[") + owner + "] " + table + " config is null!");
  return rows;
}

// Null stands for two cases: a blank string, which parses as no reward and is not logged, and a
// string that does not parse, which is logged with its owner and column.
std::shared_ptr<const RewardContainer> ParseReward(const std::string& value, const char* owner, const char* column) {
  std::shared_ptr<const RewardContainer> reward;
  if (!RatRaceRewardStringParser::TryParse(value, reward)) {
    engine::Log::Error(std::string("[") + owner + "] Can't parse " + column + " '" + value + "'");
    return nullptr;
  }
  return reward;
}

// "easy, hard,,easy" gives three entries, "easy", "hard" and "easy": blanks around the names and
// empty parts go, while order and duplicates stay because each entry is one bot.
std::vector<std::string> SplitBotGroups(const std::string& value) {
  if (engine::text::IsNullOrWhiteSpace(value)) return {};
  return engine::text::Split(value, U',',
                             engine::text::SplitOptions::TrimEntries | engine::text::SplitOptions::RemoveEmptyEntries);
}

}  // namespace

RatRaceEventsDataProvider::RatRaceEventsDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void RatRaceEventsDataProvider::Initialize() {
  // Cleared before the read, so a repeated call whose read fails leaves no events rather than
  // those of the previous configuration.
  _events.Clear();
  const auto rows = ReadRatRaceRows<RatRaceEventData>(*_remoteConfigs, ERemoteConfigs::RatRaceEvents,
                                                      "RatRaceEventsDataProvider", "RatRaceEvents");
  if (!rows) return;
  for (const RatRaceEventData& row : *rows) {
    if (engine::text::IsNullOrWhiteSpace(row.EventId)) {
      engine::Log::Warning("[RatRaceEventsDataProvider] Event with empty Event_ID found, skipping");
      continue;
    }
    _events.Set(row.EventId, row);
  }
  engine::Log::Info(fmt::format("[{0}] Loaded {1} events", "RatRaceEventsDataProvider", _events.Count()));
}

bool RatRaceEventsDataProvider::TryGetEventData(const std::string& eventId, RatRaceEventData& eventData) const {
  return _events.TryGetValue(eventId, eventData);
}

std::vector<RatRaceEventData> RatRaceEventsDataProvider::GetAllEvents() const {
  std::vector<RatRaceEventData> all;
  for (const auto& [id, row] : _events) all.push_back(row);
  return all;
}

RatRaceStagesDataProvider::RatRaceStagesDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void RatRaceStagesDataProvider::Initialize() {
  _stages.clear();
  const auto rows = ReadRatRaceRows<RatRaceStageDataRaw>(*_remoteConfigs, ERemoteConfigs::RatRaceStages,
                                                         "RatRaceStagesDataProvider", "RatRaceStages");
  if (!rows) return;
  std::string current;
  for (const RatRaceStageDataRaw& row : *rows) {
    // Fills a blank id down from the row above: the ids "s1", "", "", "s2" give s1 three places
    // and s2 one.
    const std::string stageId = engine::text::IsNullOrWhiteSpace(row.StageId) ? current : row.StageId;
    // Rows above the first named stage have nothing to continue, as current is still empty, and
    // are dropped without a log entry.
    if (stageId.empty()) continue;
    // An id that comes back further down finds its existing stage: with "s1", "s2", "s1" the third
    // row becomes place 2 of s1, and its goal and bots are ignored.
    auto [entry, created] = _stages.try_emplace(stageId);
    RatRaceStageData& stage = entry->second;
    if (created) {
      stage.StageId = stageId;
      stage.GoalComplete = row.GoalComplete;
      stage.BotGroupIds = SplitBotGroups(row.BotsDifficulty);
    }
    // A place is added even when both rewards come out null. The position in the list is the
    // finishing place, so leaving a row out would move the places after it up by one.
    RatRacePositionReward place;
    place.Reward = ParseReward(row.RewardsId, "RatRaceStagesDataProvider", "RewardsId");
    place.ParticipationReward = ParseReward(row.ParticipationRewardId, "RatRaceStagesDataProvider", "ParticipationRewardId");
    place.GoToStage = row.GoToStage;
    stage.PositionRewards.push_back(std::move(place));
    current = stageId;
  }
  engine::Log::Info(fmt::format("[{0}] Loaded {1} stages", "RatRaceStagesDataProvider", _stages.size()));
}

// On false, stage keeps whatever the caller had in it.
bool RatRaceStagesDataProvider::TryGetStage(const std::string& stageId, RatRaceStageData& stage) const {
  const auto found = _stages.find(stageId);
  if (found == _stages.end()) return false;
  stage = found->second;
  return true;
}

std::vector<std::string> RatRaceStagesDataProvider::GetBotGroupIds(const std::string& stageId) const {
  const auto found = _stages.find(stageId);
  return found == _stages.end() ? std::vector<std::string>{} : found->second.BotGroupIds;
}

// A 0 can also come from a stage whose first row holds 0; TryGetStage tells that apart from an
// unknown stage.
std::int32_t RatRaceStagesDataProvider::GetGoalComplete(const std::string& stageId) const {
  const auto found = _stages.find(stageId);
  return found == _stages.end() ? 0 : found->second.GoalComplete;
}

RatRaceMilestonesDataProvider::RatRaceMilestonesDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void RatRaceMilestonesDataProvider::Initialize() {
  _groups.clear();
  const auto rows = ReadRatRaceRows<RatRaceMilestoneDataRaw>(*_remoteConfigs, ERemoteConfigs::RatRaceMilestones,
                                                             "RatRaceMilestonesDataProvider", "RatRaceMilestones");
  if (!rows) return;
  std::string current;
  for (const RatRaceMilestoneDataRaw& row : *rows) {
    const std::string groupId = engine::text::IsNullOrWhiteSpace(row.MilestoneId) ? current : row.MilestoneId;
    // True only until the first named group, since current is never set to a blank id.
    if (engine::text::IsNullOrWhiteSpace(groupId)) {
      engine::Log::Warning("[RatRaceMilestonesDataProvider] Milestone with empty id found, skipping");
      continue;
    }
    // The milestone carries the filled-down group id, not the blank from its row. It is kept with
    // a null reward if the string does not parse, so the indexes used by TryGetMilestone still
    // match the row order; nothing is sorted by PointsRequire.
    _groups[groupId].push_back(RatRaceMilestoneData{
        groupId, row.PointsRequire, ParseReward(row.RewardId, "RatRaceMilestonesDataProvider", "RewardId")});
    current = groupId;
  }
  engine::Log::Info(fmt::format("[{0}] Loaded {1} milestone groups", "RatRaceMilestonesDataProvider", _groups.size()));
}

std::vector<RatRaceMilestoneData> RatRaceMilestonesDataProvider::GetMilestones(const std::string& milestoneId) const {
  const auto found = _groups.find(milestoneId);
  return found == _groups.end() ? std::vector<RatRaceMilestoneData>{} : found->second;
}

// The index counts from 0, so a group of three milestones accepts 0 to 2. On false, data is left
// untouched.
bool RatRaceMilestonesDataProvider::TryGetMilestone(const std::string& milestoneId, std::int32_t index,
                                                    RatRaceMilestoneData& data) const {
  if (engine::text::IsNullOrWhiteSpace(milestoneId)) return false;
  const auto found = _groups.find(milestoneId);
  if (found == _groups.end()) {
    engine::Log::Error("There is no milestone with id " + milestoneId + "!");
    return false;
  }
  if (index < 0 || static_cast<std::size_t>(index) >= found->second.size()) return false;
  data = found->second[static_cast<std::size_t>(index)];
  return true;
}
