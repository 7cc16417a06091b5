#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/IRemoteAssetsManager.h"

// The content labels of each district by priority and language. A district's row is the first row with
// its index; every answer is a new list of label names in entry order.
class IAddressableSettingsDataProvider {
 public:
  virtual ~IAddressableSettingsDataProvider() = default;
  // The row's priority labels; empty without a row.
  virtual std::vector<std::string> GetPriorityLabels(std::int32_t mapId) const = 0;
  // The priority labels of every row up to and including `mapId`, first occurrence kept.
  virtual std::vector<std::string> GetAllActualPriorityLabels(std::int32_t mapId) const = 0;
  // The row's own labels; without a row an error is logged and the list is empty.
  virtual std::vector<std::string> GetAdditionalLabels(std::int32_t mapId) const = 0;
  // The row's localized labels of the current language.
  virtual std::vector<std::string> GetLocalizedLabel(std::int32_t mapId) const = 0;
  // The row's localized labels whose name holds the language's resource code ("ru", else "en").
  virtual std::vector<std::string> GetLocalizedLabelByLanguage(std::int32_t mapId,
                                                               const std::string& languageCode) const = 0;
  // The same queries, entries of one priority only.
  virtual std::vector<std::string> GetPriorityLabels(std::int32_t mapId, EAddressablePriority priority) const = 0;
  virtual std::vector<std::string> GetAllActualPriorityLabels(std::int32_t mapId,
                                                              EAddressablePriority priority) const = 0;
  virtual std::vector<std::string> GetAdditionalLabels(std::int32_t mapId, EAddressablePriority priority) const = 0;
  virtual std::vector<std::string> GetLocalizedLabel(std::int32_t mapId, EAddressablePriority priority) const = 0;
  virtual std::vector<std::string> GetLocalizedLabelByLanguage(std::int32_t mapId, const std::string& languageCode,
                                                               EAddressablePriority priority) const = 0;
  // The priority labels of rows farther than `window` from `centerMapId` that no row within it lists.
  virtual std::vector<std::string> GetPriorityLabelsOutsideWindow(std::int32_t centerMapId,
                                                                  std::int32_t window) const = 0;
  // Everything a district needs at one priority: its own labels, its localized labels of the current
  // language and the priority labels of it and every lower district, first occurrence kept.
  virtual std::vector<std::string> GetMapLabelsForLoad(std::int32_t mapId, EAddressablePriority priority) const = 0;
};
