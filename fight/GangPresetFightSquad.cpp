#include "fight/GangPresetFightSquad.h"

#include <utility>

GangPresetFightSquad::GangPresetFightSquad(std::shared_ptr<IDromaksStorage> dromaksStorage)
    : _dromaksStorage(std::move(dromaksStorage)) {}

std::vector<std::int32_t> GangPresetFightSquad::Load() const { return _dromaksStorage->GangPreset(); }

void GangPresetFightSquad::Save(const std::vector<std::int32_t>& dromakIds) {
  // A copy first: the caller may pass the preset itself, which clearing empties.
  const std::vector<std::int32_t> ids = dromakIds;
  _dromaksStorage->ClearGangPreset();
  _dromaksStorage->SetGangPreset(ids);
}
