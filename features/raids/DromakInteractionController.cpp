/*
 * Keeps the player's deck, the ally selection and the fight HUD in step as units are tapped,
 * dropped or lose their health. A tap on a living unit toggles it in the squad, while a tap on a
 * fallen one opens the revive popup. Changes go to the deck first, then to the selection, and are
 * then announced through the selection event, which this class also listens to for the HUD marks.
 * It reacts to taps only between Activate and Deactivate.
 */
#include "features/raids/DromakInteractionController.h"

#include <utility>

#include "features/raids/IDromakCardsViewController.h"
#include "features/raids/IPlayerDeckController.h"
#include "features/raids/IRaidFightHudView.h"
#include "features/raids/IRaidFightManager.h"
#include "features/raids/IRaidPlayerHealthController.h"
#include "features/raids/IReviveScreenController.h"
#include "fight/IAllySelectionController.h"

DromakInteractionController::DromakInteractionController(std::shared_ptr<IRaidFightManager> fight,
                                                         std::shared_ptr<IPlayerDeckController> deck,
                                                         std::shared_ptr<IRaidPlayerHealthController> health,
                                                         std::shared_ptr<IReviveScreenController> revive,
                                                         std::shared_ptr<IDromakCardsViewController> cards,
                                                         std::shared_ptr<IAllySelectionController> selection,
                                                         std::shared_ptr<IRaidFightHudView> fightHud)
    : _fight(std::move(fight)),
      _deck(std::move(deck)),
      _health(std::move(health)),
      _revive(std::move(revive)),
      _cards(std::move(cards)),
      _selection(std::move(selection)),
      _fightHud(std::move(fightHud)) {}

// Can be called repeatedly: the flag keeps the handlers from being attached twice, while Refresh
// runs on every call.
void DromakInteractionController::Activate() {
  if (!_active) {
    _active = true;
    _selection->OnDeselected().Subscribe(this, [this](std::int32_t id) { OnSelectionDropped(id); });
    if (_cards) {
      _cards->OnCardClicked().Subscribe(this, [this](std::int32_t id) { OnCardClicked(id); });
      _cards->OnReviveButtonClicked().Subscribe(this, [this](std::int32_t id) { OpenRevive(id); });
    }
    _onSelectionChanged.Subscribe(this, [this](std::int32_t id, bool selected) { MarkOnFightHud(id, selected); });
  }
  Refresh();
}

void DromakInteractionController::Deactivate() {
  if (!_active) return;
  _active = false;
  _selection->OnDeselected().UnsubscribeAll(this);
  _onSelectionChanged.UnsubscribeAll(this);
  if (_cards) {
    _cards->OnCardClicked().UnsubscribeAll(this);
    _cards->OnReviveButtonClicked().UnsubscribeAll(this);
  }
  // The revive popup a card opened belongs to the stage preparation: it goes when the player leaves it, for the
  // fight or for the board.
  _revive->Hide();
}

// Living units are only passed on to the ally selection and raise no selection event; units at
// zero health take the full Deselect path.
void DromakInteractionController::Refresh() {
  for (const DromakCard& card : _deck->GetSelectedCards()) {
    if (_health->GetDromakHealth(card.ID) != 0.0f)
      _selection->TrySelect(card.ID);
    else
      Deselect(card.ID);
  }
  if (_fightHud) _fightHud->UpdatePlayerData();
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

// With kSquadLimit at 5, a tap on a sixth unit is ignored without an event. The event follows the
// deck change, so listeners that query the deck see the new squad.
void DromakInteractionController::Select(std::int32_t id) {
  if (_deck->GetSelectedCount() >= kSquadLimit || _deck->IsDromakSelected(id)) return;
  _deck->SelectDromak(id);
  _selection->TrySelect(id);
  _onSelectionChanged.Raise(id, true);
  if (_fightHud) _fightHud->UpdatePlayerData();
}

void DromakInteractionController::Deselect(std::int32_t id) {
  _deck->DeselectDromak(id);
  _selection->TryDeselect(id);
  _onSelectionChanged.Raise(id, false);
  if (_fightHud) _fightHud->UpdatePlayerData();
}

// Handles a unit dropped by the ally selection itself. Deselect removes the unit from the deck
// before it calls TryDeselect, so a drop reported back from there stops at this check and is not
// announced twice.
void DromakInteractionController::OnSelectionDropped(std::int32_t id) {
  if (!_deck->IsDromakSelected(id)) return;
  _deck->DeselectDromak(id);
  _onSelectionChanged.Raise(id, false);
  if (_fightHud) _fightHud->UpdatePlayerData();
}

void DromakInteractionController::MarkOnFightHud(std::int32_t id, bool selected) {
  if (_fightHud) _fightHud->SetDromakSelected(id, selected);
}

void DromakInteractionController::OpenRevive(std::int32_t id) { _revive->Show(id, {}); }

// Deactivate returns early when inactive, so the event is cleared here in either case, outside
// subscribers included.
void DromakInteractionController::Dispose() {
  Deactivate();
  _onSelectionChanged.Clear();
}
