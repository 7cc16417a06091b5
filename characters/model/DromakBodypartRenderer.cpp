/*
 * Dresses a skinned renderer in another's mesh and material while the bones stay those of this
 * part's own hierarchy. Awake looks the renderer up, and the setters do nothing while there is
 * none.
 */
#include "characters/model/DromakBodypartRenderer.h"

#include <utility>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void DromakBodypartRenderer::Awake() {
  if (!meshRenderer_) meshRenderer_ = GetComponent<engine::SkinnedMeshRenderer>();
}

void DromakBodypartRenderer::SetMaterial(std::shared_ptr<engine::Material> material) {
  if (meshRenderer_) meshRenderer_->SetSharedMaterial(std::move(material));
}

void DromakBodypartRenderer::SetMeshAndMaterial(const engine::SkinnedMeshRenderer& mesh,
                                                std::shared_ptr<engine::Material> material) {
  UpdateMeshRenderer(mesh);
  if (meshRenderer_) meshRenderer_->SetMaterial(std::move(material));
}

void DromakBodypartRenderer::UpdateMeshRenderer(const engine::SkinnedMeshRenderer& newMeshRenderer) {
  if (!meshRenderer_) return;
  meshRenderer_->sharedMesh = newMeshRenderer.sharedMesh;
  const std::vector<engine::Transform*> own = GetComponentsInChildren<engine::Transform>(true);
  std::vector<engine::Ref<engine::Transform>> bones;
  bones.reserve(newMeshRenderer.bones.size());
  // Skin weights address bones by index, so an unmatched or empty source bone still adds an empty
  // entry. With source bones Hip, Tail, Head and no Tail here, the list is Hip, none, Head;
  // skipping Tail would bind its vertices to Head.
  for (const auto& bone : newMeshRenderer.bones) {
    engine::Transform* match = nullptr;
    if (bone)
      for (engine::Transform* candidate : own)
        if (candidate->gameObject().name() == bone->gameObject().name()) {
          match = candidate;
          break;
        }
    bones.emplace_back(match);
  }
  meshRenderer_->bones = std::move(bones);
}
