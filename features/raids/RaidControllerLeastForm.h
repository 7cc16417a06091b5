#pragma once

#include <memory>
#include <utility>

#include "engine/di/Deps.h"
#include "features/raids/IRaidController.h"
#include "features/raids/IRaidStorage.h"

// Least form until RaidController exists. Answers the current raid's status, id and difficulty from the
// raid save; no raid runs.
class RaidControllerLeastForm final : public IRaidController {
 public:
  using Inject = engine::di::Deps<IRaidStorage>;
  using Interfaces = engine::di::Implements<IRaidController>;

  explicit RaidControllerLeastForm(std::shared_ptr<IRaidStorage> storage) : _storage(std::move(storage)) {}

  ERaidStatus Status() const override { return _storage->RaidStatus(); }
  std::string RaidId() const override { return _storage->RaidId().value_or(std::string()); }
  std::int32_t Difficulty() const override { return _storage->Difficulty(); }

 private:
  std::shared_ptr<IRaidStorage> _storage;
};
