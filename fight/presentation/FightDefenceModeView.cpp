/*
 * Switches the defence container and its save button together and passes the button's clicks on as
 * OnSaveExitClicked. Awake hides both, so a SetActive(true) made before Awake is undone.
 */
#include "fight/presentation/FightDefenceModeView.h"

#include "engine/scene/GameObject.h"
#include "ui/MButton.h"

void FightDefenceModeView::Awake() {
  if (_saveExitButton) {
    engine::Ref<FightDefenceModeView> self(this);
    _saveExitButton->OnClickSet([self] {
      if (self) self->RaiseSaveExit();
    });
  }
  SetActive(false);
}

void FightDefenceModeView::OnDestroy() { OnSaveExitClicked.Clear(); }

void FightDefenceModeView::SetActive(bool value) {
  if (_defenceContainer) _defenceContainer->SetActive(value);
  if (_saveExitButton) _saveExitButton->gameObject().SetActive(value);
}

// Judged by the container alone: without one this is false even while the button is visible.
bool FightDefenceModeView::IsActive() const { return _defenceContainer && _defenceContainer->activeSelf(); }

void FightDefenceModeView::SetSaveInteractable(bool value) {
  if (_saveExitButton) _saveExitButton->SetInteractable(value);
}

void FightDefenceModeView::RaiseSaveExit() { OnSaveExitClicked.Raise(); }
