/*
 * Copies two configuration tables into the providers' own fields when InitializeConfig runs, so
 * the getters answer from memory without asking the remote configuration again. Each pass resets
 * its field first, so a repeated run that finds no table leaves no rows, or zeros, instead of the
 * earlier values.
 */
#include "ui/popupqueue/AutoShowParametersDataProviders.h"

#include <utility>

#include "engine/Log.h"
#include "engine/text/Text.h"
#include "ui/popupqueue/AutoShowParametersBinaryCodecs.h"

AutoShowParametersDataProvider::AutoShowParametersDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void AutoShowParametersDataProvider::InitializeConfig() {
  _rows.clear();
  const auto table =
      _remoteConfigs->GetData<FeatureAutoShowParametersTable>(ERemoteConfigs::FeaturesAutoShowParameters);
  if (!table) {
    engine::Log::Warning(
        "[AutoShowParametersDataProvider] Config FeaturesAutoShowParameters is missing: "
        "no popup shows by itself.");
    return;
  }
  _rows.reserve(table->size());
  for (const auto& row : *table) {
    if (!row) continue;
    FeatureAutoShowParametersData& kept = _rows.emplace_back(*row);
    // Ids are compared with plain equality in GetForFeature and in the queue, so a stray space
    // left in the table would keep the row from matching its feature. A Type of spaces alone
    // becomes empty here and so matches every type.
    kept.FeatureId = engine::text::Trim(kept.FeatureId);
    kept.Type = engine::text::Trim(kept.Type);
  }
}

std::vector<FeatureAutoShowParametersData> AutoShowParametersDataProvider::GetForFeature(
    std::string_view featureId) const {
  std::vector<FeatureAutoShowParametersData> rows;
  for (const auto& row : _rows)
    if (row.FeatureId == featureId) rows.push_back(row);
  return rows;
}

PopupQueueCommonParametersDataProvider::PopupQueueCommonParametersDataProvider(
    std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void PopupQueueCommonParametersDataProvider::InitializeConfig() {
  _data = {};
  const auto rows = _remoteConfigs->GetData<std::vector<CommonAutoShowParametersData>>(
      ERemoteConfigs::CommonAutoShowParameters);
  if (!rows || rows->empty()) {
    engine::Log::Error(
        "[PopupQueueCommonParametersDataProvider] Config CommonAutoShowParameters has no rows: "
        "cycles show nothing.");
    return;
  }
  _data = rows->front();
}
