/*
 * Turns the rows of the achievements table into definitions held in one shared list. `Initialize`
 * fetches the rows and starts a task that waits for the reward catalogue, if there is one, and
 * then fills the list. Until that happens, look-ups run against an empty list.
 */
#include "goals/achievements/AchievementsDataProvider.h"

#include <set>
#include <utility>

#include "config/IRemoteConfigs.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

namespace {

// Removes inner spaces too, but no tabs or line breaks: "a b, c" becomes "ab,c".
std::string WithoutSpaces(std::string text) {
  std::erase(text, ' ');
  return text;
}

}  // namespace

AchievementsDataProvider::AchievementsDataProvider(
    std::shared_ptr<IRemoteConfigs> remoteConfigs,
    engine::di::Lazy<engine::di::Optional<ILootboxDataProvider>> lootboxDataProvider)
    : _remoteConfigs(std::move(remoteConfigs)), _lootboxDataProvider(std::move(lootboxDataProvider)) {}

void AchievementsDataProvider::Initialize() {
  auto rows = _remoteConfigs->GetData<std::vector<AchievementData>>(ERemoteConfigs::Achievements);
  IndexWhenCatalogueReady(_state, _lootboxDataProvider, std::move(rows)).Forget();
}

// Static because `Initialize` forgets the task, which may then outlive the provider: it writes to
// a `State` it co-owns and never touches `this`.
engine::Task<> AchievementsDataProvider::IndexWhenCatalogueReady(
    std::shared_ptr<State> state, engine::di::Lazy<engine::di::Optional<ILootboxDataProvider>> lootboxes,
    std::shared_ptr<const std::vector<AchievementData>> rows) {
  // The lazy dependency is resolved here, not in the constructor. It may yield null; indexing then
  // goes ahead without waiting and the definitions get no rewards.
  const std::shared_ptr<ILootboxDataProvider> catalogue = lootboxes.Value();
  if (catalogue && !catalogue->IsDataReady()) {
    engine::Wait ready = engine::WaitUntil([catalogue] { return catalogue->IsDataReady(); });
    co_await ready;
  }
  // The list is replaced in one assignment, so readers see either the old list or the complete new
  // one. Null rows give an empty list.
  state->index = rows ? Index(*rows, catalogue.get()) : std::vector<AchievementInfoData>();
}

std::vector<AchievementInfoData> AchievementsDataProvider::Index(const std::vector<AchievementData>& rows,
                                                                 const ILootboxDataProvider* lootboxes) {
  std::vector<AchievementInfoData> index;
  std::set<std::string, std::less<>> ids;
  for (const AchievementData& row : rows) {
    // Ids X, Y, X, Z leave X and Y in the index; Z is not reached.
    if (!ids.insert(row.Id).second) {
      engine::Log::Error("[AchievementsDataProvider] An item with the same key has already been added. Key: " + row.Id);
      break;
    }
    AchievementInfoData info;
    info.Id = row.Id;
    info.Goal.Id = row.Id;
    info.Goal.type = row.Goal;
    info.Goal.progressCheck = "G";
    info.Goal.item = WithoutSpaces(row.GoalItem);
    info.Goal.value = row.GoalValue;
    info.Group = row.Group;
    info.Image = row.Image;
    info.AdvertismentMultiplier = row.AdvertismentMultiplier;
    const std::string cell = WithoutSpaces(row.Rewards);
    if (!cell.empty() && lootboxes) {
      std::vector<std::string> pieces;
      std::size_t start = 0;
      // Splits at each comma and keeps empty pieces: "a,,b" gives "a", "" and "b". The piece is
      // stored before the end test, so a cell without a comma still gives one.
      while (true) {
        const std::size_t comma = cell.find(',', start);
        pieces.push_back(cell.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
      info.Rewards = lootboxes->WithId(pieces);
    }
    index.push_back(std::move(info));
  }
  return index;
}

// Scans the list and returns a copy. `Index` admits an id once, so the first match is the only
// one.
std::optional<AchievementInfoData> AchievementsDataProvider::GetAchievementInfo(const std::string& id) const {
  for (const AchievementInfoData& info : _state->index)
    if (info.Id == id) return info;
  engine::Log::Error("Can't find AchievementData for id " + id);
  return std::nullopt;
}
