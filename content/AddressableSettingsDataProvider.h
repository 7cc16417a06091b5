/*
 * Declares the query side of a per-district label table, where most queries exist in two forms,
 * one for a given priority and one without it. The private helpers take the priority as an
 * optional, so one helper signature covers both forms. InitializeConfig is the non-const step that
 * comes first; after it the queries are const. The static parsers need no instance and can be
 * called on raw text alone.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "content/AddressableSettingsData.h"
#include "content/IAddressableSettingsDataProvider.h"
#include "core/ILocalization.h"
#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"

// Reads the AddressableSettings table once in the configuration phase and answers the districts' label
// queries from the parsed rows.
class AddressableSettingsDataProvider final : public IAddressableSettingsDataProvider,
                                              public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs, engine::di::Lazy<ILocalization>>;
  using Interfaces = engine::di::Implements<IAddressableSettingsDataProvider, IConfigDataProviderInitializer>;

  // The parameters follow the order of the types in Inject, so a dependency added to one has to be
  // added to the other. Localization comes as a Lazy, which lets the provider be built before
  // ILocalization is.
  AddressableSettingsDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs,
                                  engine::di::Lazy<ILocalization> localization);

  void InitializeConfig() override;

  std::vector<std::string> GetPriorityLabels(std::int32_t mapId) const override;
  std::vector<std::string> GetAllActualPriorityLabels(std::int32_t mapId) const override;
  std::vector<std::string> GetAdditionalLabels(std::int32_t mapId) const override;
  std::vector<std::string> GetLocalizedLabel(std::int32_t mapId) const override;
  std::vector<std::string> GetLocalizedLabelByLanguage(std::int32_t mapId,
                                                       const std::string& languageCode) const override;
  std::vector<std::string> GetPriorityLabels(std::int32_t mapId, EAddressablePriority priority) const override;
  std::vector<std::string> GetAllActualPriorityLabels(std::int32_t mapId,
                                                      EAddressablePriority priority) const override;
  std::vector<std::string> GetAdditionalLabels(std::int32_t mapId, EAddressablePriority priority) const override;
  std::vector<std::string> GetLocalizedLabel(std::int32_t mapId, EAddressablePriority priority) const override;
  std::vector<std::string> GetLocalizedLabelByLanguage(std::int32_t mapId, const std::string& languageCode,
                                                       EAddressablePriority priority) const override;
  // AddressablesMapLoadController passes the current district and a window of 1 and releases the
  // loaded labels among those returned, except the ones in the current district's own load sets.
  std::vector<std::string> GetPriorityLabelsOutsideWindow(std::int32_t centerMapId,
                                                          std::int32_t window) const override;
  // AddressablesMapLoadController uses this list both to request a phase and to judge whether a
  // map is loaded, so a label added here takes part in both. It removes repeats itself before
  // either use.
  std::vector<std::string> GetMapLabelsForLoad(std::int32_t mapId, EAddressablePriority priority) const override;

  // The entries of one list text; blank pieces and empty names are dropped, order and repeats kept.
  static std::vector<LabelEntry> ParseLabels(std::string_view raw);
  // One entry: a trailing ":H", ":M" or ":L" (either case) sets the priority, anything else is Low.
  static LabelEntry ParseLabel(std::string_view raw);
  // "ru" for "ru" in any case, "en" for every other code.
  static std::string NormalizeResourceLanguageCode(std::string_view languageCode);

 private:
  using Filter = std::optional<EAddressablePriority>;

  // A pointer into _data would dangle once the vector is refilled, so it must not be kept across
  // InitializeConfig.
  const AddressableSettingsData* FindRow(std::int32_t mapId) const;
  std::vector<std::string> PriorityLabels(std::int32_t mapId, Filter priority) const;
  std::vector<std::string> AllActualPriorityLabels(std::int32_t mapId, Filter priority) const;
  std::vector<std::string> AdditionalLabels(std::int32_t mapId, Filter priority) const;
  std::vector<std::string> LocalizedLabels(std::int32_t mapId, const std::string& languageCode,
                                           Filter priority) const;
  std::string CurrentLanguageCode() const;

  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  engine::di::Lazy<ILocalization> _localization;
  std::vector<AddressableSettingsData> _data;
};
