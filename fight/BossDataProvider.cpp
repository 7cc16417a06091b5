/*
 * Turns the stored Boss rows into shared, read-only BossData objects and answers lookups by
 * district index from that list. Lookups find nothing until InitializeConfig has run.
 */
#include "fight/BossDataProvider.h"

#include <utility>

#include "engine/text/Text.h"

BossData::BossData(const BossRowData& row)
    : MapID(row.mapID),
      MobPresetIds(row.mobPresetId.empty() ? std::vector<std::string>() : engine::text::Split(row.mobPresetId, U',')),
      PowerFactor(row.powerFactor),
      BossPowerFactor(row.bossPowerFactor),
      DialogueStart(row.dialogueStart),
      DialogueEndWin(row.dialogueEndWin),
      DialogueEndLose(row.dialogueEndLose) {}

BossDataProvider::BossDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void BossDataProvider::InitializeConfig() {
  // Clearing first lets a repeated run replace the rows instead of doubling them, and a missing
  // table leaves the list empty.
  _data.clear();
  const auto table = _remoteConfigs->GetData<std::vector<BossRowData>>(ERemoteConfigs::Boss);
  if (!table) return;
  for (const BossRowData& row : *table) _data.push_back(std::make_shared<const BossData>(row));
}

// Scans in table order, so the first of several rows with the same district index wins; no match
// gives null.
std::shared_ptr<const BossData> BossDataProvider::GetBossData(std::int32_t mapIndex) const {
  for (const auto& row : _data)
    if (row->MapID == mapIndex) return row;
  return nullptr;
}
