#pragma once

#include <functional>
#include <string>

#include "characters/cards/DromakCardDrawer.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "ui/UIScriptLabel.h"

namespace engine {
class GameObject;
}

// A card of the fight's squad: the card drawer with a selected and a knocked-out mark. Copies made from a
// template keep the parts, never the subscribers. A script reads it by its level and, while it stands in a
// slot (its selected mark shows), "in slot" after it.
class FightDromakCardDrawer : public DromakCardDrawer, public IUIScriptLabel {
 public:
  engine::Ref<engine::GameObject> _selectedGroup;
  engine::Ref<engine::GameObject> _deadGroup;
  // Raised on every change of IsSelected.
  engine::Event<> OnSelected;
  // Run with the card when its main button is tapped, in place of the card drawer's untyped callback.
  std::function<void(FightDromakCardDrawer&)> OnClickAction;

  FightDromakCardDrawer() = default;
  FightDromakCardDrawer(const FightDromakCardDrawer& other);

  void Draw(const DromakCardDrawerData& data) override;
  bool IsSelected() const { return _isSelected; }
  // On a change: keeps the state, shows or hides the selected mark and raises OnSelected.
  void SetSelected(bool selected);
  // Flips IsSelected, shows the selected mark accordingly and raises OnSelected.
  void ToggleSelected();
  void ClearEventHandlers() { OnSelected.Clear(); }
  void DrawDead();
  void ClearDead();
  std::string ScriptLabel() const override;

 protected:
  void OnDestroy() override;
  void RunClickAction() override {
    if (OnClickAction) OnClickAction(*this);
  }

 private:
  bool _isSelected = false;
};
