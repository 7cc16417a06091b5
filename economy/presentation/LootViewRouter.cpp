/*
 * Turns the list of subviews into a table keyed by record type and answers which subview draws a
 * given record. Resolve reads only the table that Awake fills, so a list refilled by
 * CollectAllViews changes no lookup until Awake runs.
 */
#include "economy/presentation/LootViewRouter.h"

#include <string>

#include "economy/presentation/LootSubview.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "ui/items/ItemVisual.h"

void LootViewRouter::Awake() {
  _viewByType.clear();
  for (const engine::Ref<LootSubviewBase>& view : _lootViews) {
    if (!view) continue;
    const std::type_info* type = view->VisualType();
    if (!type) continue;
    bool replaced = false;
    for (auto& [known, subview] : _viewByType)
      if (known == std::type_index(*type)) {
        // A later view of a known type takes over the earlier one's slot: views for types A, B, A
        // leave two entries, the third view under A and then B.
        subview = view;
        replaced = true;
      }
    if (!replaced) _viewByType.emplace_back(*type, view);
    view->gameObject().SetActive(false);
  }
  SetBlackout(false);
  gameObject().SetActive(false);
}

void LootViewRouter::Show() {
  gameObject().SetActive(true);
  SetBlackout(true);
}

void LootViewRouter::SetBlackout(bool active) {
  if (_blackout) _blackout->SetEnabled(active);
}

LootSubviewBase* LootViewRouter::Resolve(const ItemVisual* visual) const {
  if (!visual) {
    engine::Log::Error("visual: ItemVisual == null при попытке показать поп-ап");
    return nullptr;
  }
  const std::type_index own(typeid(*visual));
  // The exact type is searched through the whole table first, so a subview of a base class entered
  // earlier can't take a record that has its own.
  for (const auto& [type, view] : _viewByType)
    if (type == own && view) return view.get();
  for (const auto& [type, view] : _viewByType)
    if (view && view->Serves(*visual)) return view.get();
  engine::Log::Error("Нет LootViewBase для типа " + std::string(visual->TypeName()));
  return nullptr;
}

void LootViewRouter::CollectAllViews() {
  _lootViews.clear();
  for (LootSubviewBase* view : gameObject().GetComponentsInChildren<LootSubviewBase>(true)) _lootViews.emplace_back(view);
  engine::Log::Info("[PopupSubviewFacade] Найдено сабвьюх: " + std::to_string(_lootViews.size()));
}
