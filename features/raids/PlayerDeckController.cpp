/*
 * Keeps the player's deck for a raid: copies of the roster cards, an index from id to card, and
 * the ordered squad selection. CreateDeck must run first, as it fills all three from the roster
 * and the raid storage. Each later change of the squad is written back to the storage at once.
 */
#include "features/raids/PlayerDeckController.h"

#include <algorithm>
#include <utility>

#include "characters/IDromaksStorage.h"
#include "engine/Log.h"
#include "features/raids/IRaidStorage.h"
#include "features/raids/QaTraceRaid.h"
#include "features/raids/RaidModel.h"

PlayerDeckController::PlayerDeckController(std::shared_ptr<IRaidStorage> storage,
                                           std::shared_ptr<IDromaksStorage> roster)
    : _storage(std::move(storage)), _roster(std::move(roster)) {}

void PlayerDeckController::CreateDeck() {
  _selected.clear();
  _cards.clear();
  _byId.clear();
  for (const DromakCard& owned : _roster->DromakCards()) {
    // A fresh copy takes the board's progress into the raid; the unit's raid health is kept.
    DromakCard copy;
    copy.ID = owned.ID;
    copy.level = owned.level;
    copy.experience = owned.experience;
    copy.rank = owned.rank;
    copy.rankSegment = owned.rankSegment;
    copy.isEnemy = false;
    // Stores the position the card is about to take in _cards, so it must be set before the
    // push_back.
    _byId[copy.ID] = _cards.size();
    _cards.push_back(copy);
    // A unit without a raid record starts at health 1.0; a known one keeps its health and gets the
    // new card data.
    const std::optional<RaidDromakInfo> stored = _storage->GetDromakInfo(copy.ID);
    _storage->SetDromakInfo(copy.ID, RaidDromakInfo{stored ? stored->Health : 1.0f, copy});
  }
  // The squad as the raid enters, new or resumed.
  QA_TRACE(QaTraceRaid::RaidSquad(_storage.get(), "enter"));
  // Drops saved ids that are no longer in the deck and repeated ones: 4, 9, 4 with 9 missing from
  // the roster becomes 4.
  for (const std::int32_t id : _storage->GetSelectedDromakIds())
    if (_byId.contains(id) && !IsDromakSelected(id)) _selected.push_back(id);
}

std::vector<DromakCard> PlayerDeckController::GetSelectedCards() const {
  std::vector<DromakCard> cards;
  // Cards come in selection order, and an id without a card is skipped.
  for (const std::int32_t id : _selected)
    if (const auto it = _byId.find(id); it != _byId.end()) cards.push_back(_cards[it->second]);
  return cards;
}

bool PlayerDeckController::TryGetDromakCard(std::int32_t id, DromakCard& card) const {
  const auto it = _byId.find(id);
  if (it == _byId.end()) return false;
  card = _cards[it->second];
  return true;
}

void PlayerDeckController::SelectDromak(std::int32_t id) {
  if (IsDromakSelected(id)) return;
  _selected.push_back(id);
  SaveSquad();
}

void PlayerDeckController::DeselectDromak(std::int32_t id) {
  const auto it = std::find(_selected.begin(), _selected.end(), id);
  if (it == _selected.end()) return;
  _selected.erase(it);
  SaveSquad();
}

bool PlayerDeckController::IsDromakSelected(std::int32_t id) const {
  return std::find(_selected.begin(), _selected.end(), id) != _selected.end();
}

void PlayerDeckController::SaveSquad() { _storage->SetSelectedDromakIds(_selected); }

// Clears the memory alone and does not call SaveSquad, so the stored squad survives for the next
// CreateDeck.
void PlayerDeckController::Dispose() {
  _selected.clear();
  _cards.clear();
  _byId.clear();
}
