/*
 * Turns rows of the Quests table into shared quest definitions. InitializeConfig fetches the rows
 * and launches a coroutine that waits for the reward catalogue, runs Build and stores the result
 * in the shared state. Lookups read that same state, so they see the earlier list, at first an
 * empty one, until the build has finished.
 */
#include "goals/quests/QuestDataProvider.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/task/Waits.h"

namespace {

// Blanks go from inside the text too, not just from its ends: "box 1, box 2" becomes "box1,box2".
std::string WithoutBlanks(std::string text) {
  std::erase_if(text, [](unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
  return text;
}

// Empty parts are kept, so "a,,b" gives three parts and an empty text gives one empty part.
std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return parts;
}

// An empty column takes the fallback name; the name is then matched without regard to case. The
// error quotes the column as the table has it, and the caller drops the row.
std::optional<EEventTrackerType> ParseKind(const std::string& column, const char* fallback, const char* what) {
  const std::string name = column.empty() ? std::string(fallback) : column;
  if (auto kind = engine::Enum::TryParse<EEventTrackerType>(name, true)) return kind;
  engine::Log::Error(std::string("Config: Couldn't parse quest ") + what + " '" + column + "'!");
  return std::nullopt;
}

EventTrackerInfo MakeInfo(EEventTrackerType kind, const std::string& id, const std::string& check,
                          const std::string& item, std::int32_t value) {
  EventTrackerInfo info;
  info.type = kind;
  info.Id = id;
  info.progressCheck = check;
  info.item = WithoutBlanks(item);
  info.value = value;
  return info;
}

}  // namespace

QuestDataProvider::QuestDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs,
                                     engine::di::Lazy<engine::di::Optional<ILootboxDataProvider>> lootboxDataProvider)
    : _remoteConfigs(std::move(remoteConfigs)), _lootboxDataProvider(std::move(lootboxDataProvider)) {}

void QuestDataProvider::InitializeConfig() {
  auto rows = _remoteConfigs->GetData<std::vector<QuestDataRaw>>(ERemoteConfigs::Quests);
  // Missing rows count as an empty table, so the build can dereference the pointer.
  if (!rows) rows = std::make_shared<const std::vector<QuestDataRaw>>();
  BuildWhenCatalogueReady(_state, _lootboxDataProvider, std::move(rows)).Forget();
}

engine::Task<> QuestDataProvider::BuildWhenCatalogueReady(std::shared_ptr<State> state,
                                                          engine::di::Lazy<engine::di::Optional<ILootboxDataProvider>> lootboxes,
                                                          std::shared_ptr<const std::vector<QuestDataRaw>> rows) {
  // Without a catalogue no definition can hold its rewards: the list stays empty.
  const std::shared_ptr<ILootboxDataProvider> catalogue = lootboxes.Value();
  if (!catalogue) co_return;
  if (!catalogue->IsDataReady()) {
    // The lambda shares ownership of the catalogue, which keeps it alive while the build waits.
    engine::Wait ready = engine::WaitUntil([catalogue] { return catalogue->IsDataReady(); });
    co_await ready;
  }
  // The list is replaced as a whole, so iterators into the one QuestInfos gave out before become
  // invalid.
  state->questInfos = Build(*rows, *catalogue);
  state->built = true;
}

std::vector<QuestInfoPtr> QuestDataProvider::Build(const std::vector<QuestDataRaw>& rows,
                                                   const ILootboxDataProvider& lootboxes) {
  std::vector<QuestInfoPtr> infos;
  for (const QuestDataRaw& row : rows) {
    const auto triggerKind = ParseKind(row.Trigger, "Ignore", "trigger");
    if (!triggerKind) continue;
    EventTrackerInfo trigger = MakeInfo(*triggerKind, row.Id, row.TriggerCheck, row.TriggerItem, row.TriggerValue);
    // A row without a trigger carries only dialogue steps.
    if (*triggerKind == EEventTrackerType::Ignore) continue;
    // Read after the dialogue-only rows are skipped, so their goal column is neither parsed nor
    // logged.
    const auto goalKind = ParseKind(row.Goal, "None", "goal");
    if (!goalKind) continue;
    EventTrackerInfo goal = MakeInfo(*goalKind, row.Id, row.GoalCheck, row.GoalItem, row.GoalValue);
    // Exact case: any other text is the key of the quest's own title.
    const EQuestShortDescType kind =
        engine::Enum::TryParse<EQuestShortDescType>(row.QuestDescShort, false).value_or(EQuestShortDescType::LocalizedText);
    std::optional<RewardContainerList> rewards;
    // An empty rewards text leaves the optional unset, whereas "a, b" asks the catalogue for the
    // ids "a" and "b".
    if (!row.Rewards.empty()) rewards = lootboxes.WithId(SplitAtCommas(WithoutBlanks(row.Rewards)));
    infos.push_back(std::make_shared<QuestInfoData>(row.Id, row.MapId, std::move(trigger), std::move(goal),
                                                    row.QuestDescShort, row.QuestDesc, kind, row.DialogueId1,
                                                    row.DialogueId2, std::move(rewards), row.Image));
  }
  return infos;
}

// Linear search: with duplicate ids the earliest row wins, and an unknown id gives null without a
// log line.
QuestInfoPtr QuestDataProvider::GetQuestInfo(std::string_view questId) const {
  for (const QuestInfoPtr& info : _state->questInfos)
    if (info->Id() == questId) return info;
  return nullptr;
}

const std::vector<QuestInfoPtr>& QuestDataProvider::QuestInfos() const { return _state->questInfos; }
