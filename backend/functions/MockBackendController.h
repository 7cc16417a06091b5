#pragma once

#include "backend/functions/IBackendController.h"
#include "engine/di/Deps.h"

// An inert backend: every operation completes at once with no record.
class MockBackendController final : public IBackendController {
 public:
  using Interfaces = engine::di::Implements<IBackendController>;

  engine::Task<std::optional<CheckResult>> CheckAsync() override;
  engine::Task<std::optional<SaveUpdatedResult>> SaveUpdatedAsync() override;
  engine::Task<std::optional<ClaimResult>> ClaimAsync(std::vector<std::string> rewardIds) override;
  engine::Task<std::optional<SyncResult>> SyncAsync() override;
};
