#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Renderer;
}

// Tints every renderer of a character through its property block (the shared materials stay shared) and
// can give them a ghost material. The renderers are those active under the object when the component is
// created.
class CharacterVisualState : public engine::Component {
 public:
  // The shader colour the tint sets.
  static constexpr const char* BaseColorId = "_Color";

  engine::Color dimmedColor{0.3f, 0.3f, 0.3f, 1.0f};
  std::shared_ptr<engine::Material> ghostMaterial;

  // "_Color" = dimmedColor, or white when not dimmed; the block keeps its other values.
  void SetDimmed(bool dimmed);
  // The ghost material while dragging (when one is set); ending it gives each renderer back the materials
  // it had when the ghost look began.
  void SetDragging(bool dragging);

  void Debug_DimOn() { SetDimmed(true); }
  void Debug_DimOff() { SetDimmed(false); }
  void Debug_GhostOn() { SetDragging(true); }
  void Debug_GhostOff() { SetDragging(false); }

 protected:
  void Awake() override;

 private:
  std::vector<engine::Ref<engine::Renderer>> _renderers;
  engine::MaterialPropertyBlock _propBlock;
  // Each renderer's materials from before the ghost look, in _renderers' order; empty while not ghosted.
  std::vector<std::vector<std::shared_ptr<engine::Material>>> ownMaterials_;
};
