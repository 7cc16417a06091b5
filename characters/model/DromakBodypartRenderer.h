#pragma once

#include <memory>

#include "characters/model/DromakBodypartType.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Material;
}

// Marks a skinned body-part mesh of a character model; it can take another mesh with its bones mapped onto
// this part's own skeleton by name.
class DromakBodypartRenderer : public engine::Component {
 public:
  DromakBodypartType type = DromakBodypartType::None;

  // The skinned mesh renderer of the same object, taken when the component is created.
  engine::SkinnedMeshRenderer* meshRenderer() const { return meshRenderer_.get(); }

  void SetMaterial(std::shared_ptr<engine::Material> material);
  // Takes the mesh of `mesh` (as UpdateMeshRenderer) and gives the renderer `material` as its own.
  void SetMeshAndMaterial(const engine::SkinnedMeshRenderer& mesh, std::shared_ptr<engine::Material> material);
  // Takes the shared mesh of `newMeshRenderer`; bone k becomes the first transform under this part's object
  // (inactive ones included) named as `newMeshRenderer`'s bone k, or none.
  void UpdateMeshRenderer(const engine::SkinnedMeshRenderer& newMeshRenderer);

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::SkinnedMeshRenderer> meshRenderer_;
};
