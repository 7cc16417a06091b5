#include "content/ContentCatalogUpdates.h"

#include <utility>

namespace {

std::function<engine::Task<std::optional<std::vector<std::string>>>()>& CheckOverride() {
  static std::function<engine::Task<std::optional<std::vector<std::string>>>()> check;
  return check;
}

std::function<engine::Task<bool>(std::vector<std::string>)>& UpdateOverride() {
  static std::function<engine::Task<bool>(std::vector<std::string>)> update;
  return update;
}

}  // namespace

engine::Task<std::optional<std::vector<std::string>>> ContentCatalogUpdates::CheckForCatalogUpdatesAsync() {
  if (CheckOverride()) {
    engine::Task<std::optional<std::vector<std::string>>> check = CheckOverride()();
    co_return co_await check;
  }
  // An empty list means nothing is newer; nullopt would tell the caller that the check failed.
  co_return std::vector<std::string>{};
}

engine::Task<bool> ContentCatalogUpdates::UpdateCatalogsAsync(std::vector<std::string> catalogIds) {
  if (UpdateOverride()) {
    engine::Task<bool> update = UpdateOverride()(std::move(catalogIds));
    co_return co_await update;
  }
  // Nothing newer exists to download: the shipped catalogues stay current.
  co_return true;
}

void ContentCatalogUpdates::Testing::SetCheck(
    std::function<engine::Task<std::optional<std::vector<std::string>>>()> check) {
  CheckOverride() = std::move(check);
}

void ContentCatalogUpdates::Testing::SetUpdate(std::function<engine::Task<bool>(std::vector<std::string>)> update) {
  UpdateOverride() = std::move(update);
}
