#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/task/Task.h"

// Whether the content catalogues have newer versions, and their update. The build carries its one
// catalogue and no content server publishes newer ones, so the check finds none.
class ContentCatalogUpdates {
 public:
  // The ids of the catalogues with a newer version; nullopt when the check failed.
  static engine::Task<std::optional<std::vector<std::string>>> CheckForCatalogUpdatesAsync();
  // Downloads the given catalogues; false when the update failed.
  static engine::Task<bool> UpdateCatalogsAsync(std::vector<std::string> catalogIds);

  struct Testing {
    // Stand in for the check and the update; empty functions restore the build's answers.
    static void SetCheck(std::function<engine::Task<std::optional<std::vector<std::string>>>()> check);
    static void SetUpdate(std::function<engine::Task<bool>(std::vector<std::string>)> update);
  };
};
