#pragma once

#include <functional>
#include <string>

#include "characters/DromakCard.h"
#include "characters/DromakCardSlot.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "ui/tutorial/TutorialFocusTarget.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class MButton_Click;

// A card of the fight's squad strip: the card's rarity
// tint and level, a selected and a knocked-out overlay, and its tap. Copies made from a template keep the
// parts, never the subscribers.
class FightDromakCardDrawer : public DromakCardDrawer {
 public:
  engine::Ref<engine::ui::Image> background;
  engine::Ref<engine::GameObject> selectedOverlay;
  engine::Ref<engine::GameObject> deadOverlay;
  engine::Ref<MButton_Click> mainButton;
  engine::Ref<engine::RectTransform> rootT;
  TutorialFocusTarget focusTarget;
  // Run with the drawer when its main button is tapped; none leaves taps alone.
  std::function<void(FightDromakCardDrawer&)> OnClickAction;
  // Raised on every change of IsSelected.
  engine::Event<> OnSelected;

  FightDromakCardDrawer() = default;
  FightDromakCardDrawer(const FightDromakCardDrawer& other);

  void Draw(const DromakCardDrawerData& data) override;
  bool IsSelected() const { return _isSelected; }
  // On a change: keeps the state, shows or hides the selected overlay and raises OnSelected.
  void SetSelected(bool selected);
  // Flips IsSelected, shows the selected overlay accordingly and raises OnSelected.
  void ToggleSelected();
  void ClearEventHandlers() { OnSelected.Clear(); }
  void DrawDead();
  void ClearDead();
  // The drawn card's id in decimal; empty before the first draw.
  const std::string& DromakId() const { return _dromakId; }
  const DromakCard& Card() const { return _card; }

 protected:
  void Awake() override;

 private:
  bool _isSelected = false;
  std::string _dromakId;
  DromakCard _card;
};
