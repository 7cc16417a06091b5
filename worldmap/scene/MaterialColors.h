#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

struct RandomColorPreset;

// Gives the object's renderer its own copy of `_targetMaterial` tinted with a colour drawn from `_colors`
// on its first frame, so that copies of one template look different.
class MaterialColorChanger : public engine::Component {
 public:
  std::shared_ptr<engine::Material> _targetMaterial;
  std::vector<engine::Color> _colors;
  std::shared_ptr<engine::Material> _materialInstance;
  engine::Ref<engine::Renderer> _renderer;

  // Draws a new colour.
  void ChangeColor();
  bool ValidateComponents();

 protected:
  void Start() override;

 private:
  void InitializeMaterial();
  void ApplyRandomColor();
};

// Tints one material slot of the object's renderer, on its own copy of that slot's material, with a colour
// drawn from a preset on its first frame.
class RandomMaterialColors : public engine::Component {
 public:
  std::shared_ptr<const RandomColorPreset> _colorPreset;
  int _materialID = 0;
  std::shared_ptr<engine::Material> _materialInstance;
  engine::Ref<engine::Renderer> _renderer;

  void ChangeColor();
  void ChangeColorImmediately() { ChangeColor(); }
  bool ValidateComponents();

 protected:
  void Start() override;

 private:
  void InitializeMaterial();
  void ApplyRandomColor();
};
