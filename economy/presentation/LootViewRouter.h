#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class ItemVisual;
class LootSubviewBase;
namespace engine::ui {
class Image;
}

// The shared view that draws any item visual: it holds one subview per record type and a blackout behind
// them, and picks the subview for a record by its type, else by the first registered base of it.
class LootViewRouter : public engine::Component {
 public:
  std::vector<engine::Ref<LootSubviewBase>> _lootViews;
  // Shown while subviews are on screen: its enabled flag is switched, not its object.
  engine::Ref<engine::ui::Image> _blackout;

  // Activates the router and its blackout.
  void Show();
  void SetBlackout(bool active);
  // None, with an error, for no record or a record no subview serves.
  LootSubviewBase* Resolve(const ItemVisual* visual) const;
  // Fills the subview list with every subview among the router's children, inactive ones included.
  void CollectAllViews();

 protected:
  void Awake() override;

 private:
  // In the order the types were first entered.
  std::vector<std::pair<std::type_index, engine::Ref<LootSubviewBase>>> _viewByType;
};
