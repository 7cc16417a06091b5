/*
 * Changes a character's look in two independent ways, a tint and a ghost material, over the
 * renderer list that Awake gathers. Renderers destroyed since then are skipped.
 */
#include "characters/model/CharacterVisualState.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

void CharacterVisualState::Awake() {
  _renderers.clear();
  for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(false)) _renderers.emplace_back(renderer);
}

void CharacterVisualState::SetDimmed(bool dimmed) {
  const engine::Color color = dimmed ? dimmedColor : engine::Color::white();
  for (const auto& renderer : _renderers) {
    if (!renderer) continue;
    renderer->GetPropertyBlock(_propBlock);
    _propBlock.SetColor(BaseColorId, color);
    renderer->SetPropertyBlock(_propBlock);
  }
}

void CharacterVisualState::SetDragging(bool dragging) {
  if (dragging && ghostMaterial) {
    // Saved only on the first call: a repeated drag start would otherwise store the ghost material
    // as the renderer's own. A missing renderer gets an empty entry, which keeps both lists
    // aligned by index.
    if (ownMaterials_.empty())
      for (const auto& renderer : _renderers)
        ownMaterials_.push_back(renderer ? renderer->sharedMaterials()
                                         : std::vector<std::shared_ptr<engine::Material>>{});
    for (const auto& renderer : _renderers)
      if (renderer) renderer->SetMaterial(ghostMaterial);
    return;
  }
  // Nothing was saved, so no ghost look is on and the materials stay as they are.
  if (ownMaterials_.empty()) return;
  for (std::size_t i = 0; i < _renderers.size() && i < ownMaterials_.size(); ++i)
    if (_renderers[i]) _renderers[i]->SetSharedMaterials(ownMaterials_[i]);
  ownMaterials_.clear();
}
