/*
 * Two components that tint a private copy of a material with a random colour. Both run in the same
 * order: Start makes the copy and puts it on the renderer, then colours it; later ChangeColor
 * calls check that copy and renderer exist and recolour the same copy. They differ in where the
 * material and the colours come from.
 */
#include "worldmap/scene/MaterialColors.h"

#include <string>

#include "content/RandomColorPreset.h"
#include "engine/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"

namespace {
// Works for both classes because they use the same public field names. The material is tested
// first, so if both are missing just that error is logged.
template <typename C>
bool ValidateColorComponents(C& component) {
  if (!component._materialInstance) {
    engine::Log::Error("Material instance not initialized!", &component);
    return false;
  }
  if (!component._renderer) {
    engine::Log::Error("Renderer not found!", &component);
    return false;
  }
  return true;
}
}  // namespace

void MaterialColorChanger::Start() {
  InitializeMaterial();
  ApplyRandomColor();
}

void MaterialColorChanger::InitializeMaterial() {
  _renderer = gameObject().GetComponent<engine::Renderer>();
  if (!_targetMaterial) {
    engine::Log::Error("Material is not assigned!", this);
    return;
  }
  // Colouring the template itself would tint the other objects that use it.
  _materialInstance = engine::Material::Copy(*_targetMaterial);
  if (_renderer) _renderer->SetMaterial(_materialInstance);
}

void MaterialColorChanger::ApplyRandomColor() {
  if (_colors.empty()) {
    engine::Log::Error("Color array is empty!", this);
    return;
  }
  // Using the draw as an index relies on the integer range leaving out its upper bound: 3 colours
  // give 0 to 2. The same colour can come up twice in a row.
  if (_materialInstance)
    _materialInstance->SetColor(
        _colors[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_colors.size())))]);
}

bool MaterialColorChanger::ValidateComponents() { return ValidateColorComponents(*this); }

void MaterialColorChanger::ChangeColor() {
  if (ValidateComponents()) ApplyRandomColor();
}

void RandomMaterialColors::Start() {
  InitializeMaterial();
  ApplyRandomColor();
}

void RandomMaterialColors::InitializeMaterial() {
  _renderer = gameObject().GetComponent<engine::Renderer>();
  if (!_renderer) return;
  const auto& shared = _renderer->sharedMaterials();
  const int count = static_cast<int>(shared.size());
  if (count == 0) {
    engine::Log::Error("No materials found on Renderer!", this);
    return;
  }
  // Slots count from 0, so a renderer with 3 materials accepts 0 to 2.
  if (_materialID < 0 || _materialID >= count) {
    engine::Log::Error("Material ID " + std::to_string(_materialID) + " is out of range! Object has only " +
                           std::to_string(count) + " materials.",
                       this);
    return;
  }
  const auto& slot = shared[static_cast<std::size_t>(_materialID)];
  if (!slot) return;
  _materialInstance = engine::Material::Copy(*slot);
  // The whole list is taken, one entry replaced and the list set again, so the other slots keep
  // their materials.
  std::vector<std::shared_ptr<engine::Material>> materials = _renderer->materials();
  materials[static_cast<std::size_t>(_materialID)] = _materialInstance;
  _renderer->SetMaterials(std::move(materials));
}

void RandomMaterialColors::ApplyRandomColor() {
  if (!_colorPreset) {
    engine::Log::Error("Color Preset is not assigned!", this);
    return;
  }
  if (_colorPreset->colors.empty()) {
    engine::Log::Error("Color Preset is empty!", this);
    return;
  }
  const auto& colors = _colorPreset->colors;
  if (_materialInstance)
    _materialInstance->SetColor(
        colors[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(colors.size())))]);
}

bool RandomMaterialColors::ValidateComponents() { return ValidateColorComponents(*this); }

void RandomMaterialColors::ChangeColor() {
  if (ValidateComponents()) ApplyRandomColor();
}
