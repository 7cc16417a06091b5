#include "characters/FightDromakCardDrawer.h"

#include "characters/DromakCardDrawerData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "ui/MButton.h"

FightDromakCardDrawer::FightDromakCardDrawer(const FightDromakCardDrawer& other)
    : DromakCardDrawer(other),
      background(other.background),
      selectedOverlay(other.selectedOverlay),
      deadOverlay(other.deadOverlay),
      mainButton(other.mainButton),
      rootT(other.rootT),
      focusTarget(other.focusTarget),
      _isSelected(other._isSelected) {}

void FightDromakCardDrawer::Awake() {
  if (!mainButton) return;
  engine::Ref<FightDromakCardDrawer> self(this);
  mainButton->OnClickSet([self] {
    if (self && self->OnClickAction) self->OnClickAction(*self);
  });
}

void FightDromakCardDrawer::Draw(const DromakCardDrawerData& data) {
  DromakCardDrawer::Draw(data);
  _card = data.DromakCard;
  _dromakId = std::to_string(data.DromakCard.ID);
  if (background) background->SetColor(data.DromakCard.GetRarityColor());
  ClearDead();
}

void FightDromakCardDrawer::SetSelected(bool selected) {
  if (selected == _isSelected) return;
  _isSelected = selected;
  if (selectedOverlay) selectedOverlay->SetActive(selected);
  OnSelected.Raise();
}

void FightDromakCardDrawer::DrawDead() {
  if (deadOverlay) deadOverlay->SetActive(true);
}

void FightDromakCardDrawer::ClearDead() {
  if (deadOverlay) deadOverlay->SetActive(false);
}

void FightDromakCardDrawer::ToggleSelected() {
  _isSelected = !_isSelected;
  if (selectedOverlay) selectedOverlay->SetActive(_isSelected);
  OnSelected.Raise();
}
