/*
 * Keeps a card's selected flag in step with its mark and tells subscribers. The dead mark has no
 * flag and is only switched on or off.
 */
#include "characters/FightDromakCardDrawer.h"

#include "characters/DromakCardDrawerData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

// OnClickAction also starts empty in a copy and must be set again.
FightDromakCardDrawer::FightDromakCardDrawer(const FightDromakCardDrawer& other)
    : DromakCardDrawer(other),
      _selectedGroup(other._selectedGroup),
      _deadGroup(other._deadGroup),
      _isSelected(other._isSelected) {}

void FightDromakCardDrawer::OnDestroy() {
  ClearEventHandlers();
}

void FightDromakCardDrawer::Draw(const DromakCardDrawerData& data) {
  DromakCardDrawer::Draw(data);
  // Drawing removes the dead mark, so DrawDead must come after Draw.
  ClearDead();
}

void FightDromakCardDrawer::SetSelected(bool selected) {
  if (selected == _isSelected) return;
  // Set before the event, so handlers already read the new state.
  _isSelected = selected;
  if (_selectedGroup) _selectedGroup->SetActive(selected);
  OnSelected.Raise();
}

void FightDromakCardDrawer::DrawDead() {
  if (_deadGroup) _deadGroup->SetActive(true);
}

void FightDromakCardDrawer::ClearDead() {
  if (_deadGroup) _deadGroup->SetActive(false);
}

void FightDromakCardDrawer::ToggleSelected() {
  _isSelected = !_isSelected;
  if (_selectedGroup) _selectedGroup->SetActive(_isSelected);
  OnSelected.Raise();
}

std::string FightDromakCardDrawer::ScriptLabel() const {
  // A hidden level counts as none: a selected card showing "5" reads "5, in slot", otherwise just
  // "in slot".
  std::string label = levelText && levelText->gameObject().activeInHierarchy() ? levelText->text() : std::string();
  if (!_isSelected) return label;
  return label.empty() ? std::string("in slot") : label + ", in slot";
}
