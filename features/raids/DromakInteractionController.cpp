#include "features/raids/DromakInteractionController.h"

#include <utility>

#include "features/raids/IDromakCardsViewController.h"
#include "features/raids/IPlayerDeckController.h"
#include "features/raids/IRaidFightManager.h"
#include "features/raids/IRaidPlayerHealthController.h"
#include "features/raids/IReviveScreenController.h"
#include "fight/IAllySelectionController.h"

DromakInteractionController::DromakInteractionController(std::shared_ptr<IRaidFightManager> fight,
                                                         std::shared_ptr<IPlayerDeckController> deck,
                                                         std::shared_ptr<IRaidPlayerHealthController> health,
                                                         std::shared_ptr<IReviveScreenController> revive,
                                                         std::shared_ptr<IDromakCardsViewController> cards,
                                                         std::shared_ptr<IAllySelectionController> selection)
    : _fight(std::move(fight)),
      _deck(std::move(deck)),
      _health(std::move(health)),
      _revive(std::move(revive)),
      _cards(std::move(cards)),
      _selection(std::move(selection)) {}

void DromakInteractionController::Activate() {
  if (!_active) {
    _active = true;
    _selection->OnDeselected().Subscribe(this, [this](std::int32_t id) { OnSelectionDropped(id); });
    if (_cards) {
      _cards->OnCardClicked().Subscribe(this, [this](std::int32_t id) { OnCardClicked(id); });
      _cards->OnReviveButtonClicked().Subscribe(this, [this](std::int32_t id) { OpenRevive(id); });
    }
    // The fight HUD's unit marks follow this event; the raid's fight HUD is not built yet.
  }
  Refresh();
}

void DromakInteractionController::Deactivate() {
  if (!_active) return;
  _active = false;
  _selection->OnDeselected().UnsubscribeAll(this);
  if (_cards) {
    _cards->OnCardClicked().UnsubscribeAll(this);
    _cards->OnReviveButtonClicked().UnsubscribeAll(this);
  }
}

void DromakInteractionController::Refresh() {
  for (const DromakCard& card : _deck->GetSelectedCards()) {
    if (_health->GetDromakHealth(card.ID) != 0.0f)
      _selection->TrySelect(card.ID);
    else
      Deselect(card.ID);
  }
}

void DromakInteractionController::OnCardClicked(std::int32_t id) {
  if (_health->GetDromakHealth(id) <= 0.0f) {
    OpenRevive(id);
    return;
  }
  if (_deck->IsDromakSelected(id))
    Deselect(id);
  else
    Select(id);
}

void DromakInteractionController::Select(std::int32_t id) {
  if (_deck->GetSelectedCount() >= kSquadLimit || _deck->IsDromakSelected(id)) return;
  _deck->SelectDromak(id);
  _selection->TrySelect(id);
  _onSelectionChanged.Raise(id, true);
}

void DromakInteractionController::Deselect(std::int32_t id) {
  _deck->DeselectDromak(id);
  _selection->TryDeselect(id);
  _onSelectionChanged.Raise(id, false);
}

void DromakInteractionController::OnSelectionDropped(std::int32_t id) {
  if (!_deck->IsDromakSelected(id)) return;
  _deck->DeselectDromak(id);
  _onSelectionChanged.Raise(id, false);
}

void DromakInteractionController::OpenRevive(std::int32_t id) { _revive->Show(id, {}); }

void DromakInteractionController::Dispose() {
  Deactivate();
  _onSelectionChanged.Clear();
}
