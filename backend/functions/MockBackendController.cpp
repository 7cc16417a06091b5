/*
 * Answers the four backend calls with tasks that are already finished and hold std::nullopt, so an
 * awaiting caller goes on at once and must cope with a missing record; the reward ids given to
 * ClaimAsync are ignored.
 */
#include "backend/functions/MockBackendController.h"

#include "engine/task/Task.h"

engine::Task<std::optional<CheckResult>> MockBackendController::CheckAsync() {
  return engine::Task<std::optional<CheckResult>>::FromResult(std::nullopt);
}

engine::Task<std::optional<SaveUpdatedResult>> MockBackendController::SaveUpdatedAsync() {
  return engine::Task<std::optional<SaveUpdatedResult>>::FromResult(std::nullopt);
}

engine::Task<std::optional<ClaimResult>> MockBackendController::ClaimAsync(std::vector<std::string>) {
  return engine::Task<std::optional<ClaimResult>>::FromResult(std::nullopt);
}

engine::Task<std::optional<SyncResult>> MockBackendController::SyncAsync() {
  return engine::Task<std::optional<SyncResult>>::FromResult(std::nullopt);
}
