/*
 * Shows one marker for each enemy card, up to the team size, in a row under a shared root. Rebuild
 * grows the pool of markers when needed, places the first ones, sets their class icons and
 * switches off the rest. HideAll keeps the pool for the next Rebuild, while Clear destroys it.
 */
#include "fight/slots/EnemySlotsController.h"

#include <algorithm>
#include <utility>

#include "characters/DromakCard.h"
#include "characters/DromakInfoData.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "fight/FightSlotSettings.h"

EnemySlotsController::EnemySlotsController(engine::di::Optional<FightSlotSettings> settings)
    : _settings(std::move(settings)) {}

void EnemySlotsController::Rebuild(const std::vector<DromakCard>& enemyCards, std::int32_t teamSize,
                                   engine::Transform& parent, engine::Vector2 localOrigin, float spacing) {
  if (!_settings || !_settings->EnemyTemplate.IsValid()) return;
  if (!_root) _root = engine::Ref<engine::GameObject>(&engine::GameObject::Create(RootName));
  // Markers destroyed from outside leave null references; they must go before the count below, and
  // the placing loop dereferences every entry unchecked.
  std::erase_if(_slots, [](const engine::Ref<engine::GameObject>& marker) { return !marker; });
  if (_root->transform().parent() != &parent) _root->transform().SetParent(&parent, false);
  while (static_cast<std::int32_t>(_slots.size()) < teamSize) {
    engine::GameObject& marker = engine::Instantiate(_settings->EnemyTemplate, &_root->transform(), false);
    marker.SetActive(false);
    _slots.emplace_back(&marker);
  }
  // With teamSize 3 and two cards, three markers exist but n is 2, so the third is switched off. A
  // negative teamSize gives 0 and hides them all.
  const std::size_t n = static_cast<std::size_t>(std::max<std::int32_t>(
      0, std::min(teamSize, static_cast<std::int32_t>(enemyCards.size()))));
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    engine::GameObject& marker = *_slots[i];
    if (i >= n) {
      marker.SetActive(false);
      continue;
    }
    marker.transform().SetLocalPosition({localOrigin.x, 0, localOrigin.y - spacing * static_cast<float>(i)});
    // The icon changes when the class has one; the renderer's visibility stays as the template left it.
    for (engine::SpriteRenderer* renderer : marker.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      if (renderer->gameObject().name() != ClassSpriteObjectName) continue;
      const std::shared_ptr<const DromakInfoData> info = enemyCards[i].DromakInfo();
      if (info)
        if (std::shared_ptr<engine::Sprite> sprite = _settings->GetClassSprite(info->dromakClass))
          renderer->SetSprite(std::move(sprite));
      // Only the first renderer with the icon's name is used.
      break;
    }
    marker.SetActive(true);
  }
}

void EnemySlotsController::HideAll() {
  for (const engine::Ref<engine::GameObject>& marker : _slots)
    if (marker) marker->SetActive(false);
}

void EnemySlotsController::Clear() {
  for (const engine::Ref<engine::GameObject>& marker : _slots)
    if (marker) engine::Object::Destroy(*marker);
  _slots.clear();
}

// Markers are destroyed first, then the root they hang under.
void EnemySlotsController::Dispose() {
  Clear();
  if (_root) engine::Object::Destroy(*_root);
  _root = engine::Ref<engine::GameObject>();
}
