#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "characters/IDromaksStorage.h"
#include "engine/di/Deps.h"
#include "fight/IFightSquad.h"

// The squad of every fight without one of its own: the roster save's gang preset, so the last squad survives
// restarts.
class GangPresetFightSquad final : public IFightSquad {
 public:
  using Inject = engine::di::Deps<IDromaksStorage>;
  using Interfaces = engine::di::Implements<IFightSquad>;

  explicit GangPresetFightSquad(std::shared_ptr<IDromaksStorage> dromaksStorage);

  EFightType Type() const override { return EFightType::None; }
  // The preset as stored.
  std::vector<std::int32_t> Load() const override;
  // Empties the preset, then stores a copy of the ids; the storage raises its change event for each step.
  void Save(const std::vector<std::int32_t>& dromakIds) override;

 private:
  std::shared_ptr<IDromaksStorage> _dromaksStorage;
};
