/*
 * Keeps the player's roster model and changes it in place. Getters go through Read, which never
 * creates a model, and changes go through Edit, which creates one when needed. After a change the
 * methods call InvokeOnChange and, where one exists for that part of the model, raise the matching
 * roster event. Pointers and references handed out lead into the model itself and last only until
 * that part changes.
 */
#include "characters/roster/DromaksStorage.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "core/qa/QaTrace.h"
#include "core/qa/QaTraceValues.h"
#include "engine/Log.h"

namespace {

// The text form of a card in log lines.
std::string Describe(const DromakCard& card) {
  return fmt::format("{{ID={0}, level={1}, rank={2}, count={3}}}", card.ID, card.level, card.rank,
                     card.count);
}

}  // namespace

const DromaksModel& DromaksStorage::Read() const {
  // One shared, constant default model answers reads while there is none, so reading alone leaves
  // Model unset.
  static const DromaksModel kFresh;
  return Model ? *Model : kFresh;
}

DromaksModel& DromaksStorage::Edit() {
  if (!Model) Model = std::make_shared<DromaksModel>();
  return *Model;
}

std::int32_t DromaksStorage::GetDromakShards(std::int32_t id) const {
  const auto& shards = Read().DromakShards;
  const auto found = shards.find(id);
  return found == shards.end() ? 0 : found->second;
}

void DromaksStorage::AddDromakShards(std::int32_t id, std::int32_t amount) {
  if (amount <= 0) {
    engine::Log::Error(fmt::format("Trying to add non-positive shards amount {0} to dromak {1}", amount, id));
    return;
  }
  // The subscript creates a missing entry at 0. The check above keeps amount positive, so no entry
  // is left at 0, and it also keeps INT32_MAX - amount from overflowing.
  std::int32_t& entry = Edit().DromakShards[id];
  // Saturates rather than wrapping to a negative count.
  entry = entry > INT32_MAX - amount ? INT32_MAX : entry + amount;
  _onDromakShardsChanged.Raise();
  InvokeOnChange();
}

bool DromaksStorage::TrySpendDromakShards(std::int32_t id, std::int32_t amount) {
  if (amount < 1) {
    engine::Log::Error(
        fmt::format("Trying to spend non-positive shards amount {0} of dromak {1}", amount, id));
    return false;
  }
  const std::int32_t owned = GetDromakShards(id);
  // Too few shards is an ordinary answer: nothing is logged, changed or raised.
  if (owned < amount) return false;
  auto& shards = Edit().DromakShards;
  // Spending all of them removes the entry, as the model never holds a 0. Of 30 shards, spending
  // 12 leaves 18 and spending 30 erases the entry.
  if (owned - amount < 1)
    shards.erase(id);
  else
    shards[id] = owned - amount;
  _onDromakShardsChanged.Raise();
  InvokeOnChange();
  return true;
}

void DromaksStorage::SetShardsOverflowPending(bool value) {
  // An unchanged flag does not trigger InvokeOnChange.
  if (Read().ShardsOverflowPending == value) return;
  Edit().ShardsOverflowPending = value;
  InvokeOnChange();
}

const DromakCard* DromaksStorage::GetDromakCard(std::int32_t id) const {
  for (const DromakCard& card : Read().DromakCards)
    if (card.ID == id) return &card;
  return nullptr;
}

bool DromaksStorage::Put(const DromakCard& card) {
  auto& cards = Edit().DromakCards;
  for (DromakCard& owned : cards)
    if (owned.ID == card.ID) {
      // Compared before the assignment below overwrites the old level.
      const bool levelled = owned.level != card.level;
      // The caller may pass the stored card itself, which then needs no copying.
      if (&owned != &card) owned = card;
      return levelled;
    }
  cards.push_back(card);
  return false;
}

void DromaksStorage::AddOrReplaceCard(const DromakCard& card) {
  // Put must stand first: with the operands swapped, the card would not be stored while the trace
  // is off.
  if (Put(card) && QaTrace::Enabled()) {
    const std::vector<DromakCard> levelled{card};
    QA_TRACE(QaTraceValues::DromakLevels(&levelled));
  }
  InvokeOnChange();
  _onDromakCardsChanged.Raise();
}

void DromaksStorage::AddOrReplaceCards(const std::vector<DromakCard>& cards) {
  // A copy first: the list may be the roster itself, which storing grows.
  const std::vector<DromakCard> incoming = cards;
  // The cards whose level changed, kept only while the trace is on.
  std::vector<DromakCard> levelled;
  for (const DromakCard& card : incoming)
    if (Put(card) && QaTrace::Enabled()) levelled.push_back(card);
  if (!levelled.empty()) QA_TRACE(QaTraceValues::DromakLevels(&levelled));
  // Once for the whole list, so listeners see the roster with all the cards in it.
  InvokeOnChange();
  _onDromakCardsChanged.Raise();
}

void DromaksStorage::RemoveCard(std::int32_t id) {
  auto& cards = Edit().DromakCards;
  const auto found =
      std::find_if(cards.begin(), cards.end(), [id](const DromakCard& c) { return c.ID == id; });
  if (found == cards.end()) {
    engine::Log::Error(fmt::format("Dromak card with id {0} not found", id));
    return;
  }
  cards.erase(found);
  // Saved and announced as the removal of a card object is, so that no listener misses it.
  _onDromakCardsChanged.Raise();
  InvokeOnChange();
}

// Matches by address, so the argument must be a reference into the roster; an equal copy is logged
// as not found. Once the card is erased, the caller's reference no longer stands for it and must
// not be used.
void DromaksStorage::RemoveCard(const DromakCard& card) {
  auto& cards = Edit().DromakCards;
  const auto found =
      std::find_if(cards.begin(), cards.end(), [&card](const DromakCard& owned) { return &owned == &card; });
  if (found == cards.end()) {
    engine::Log::Error(fmt::format("Dromak card {0} not found", Describe(card)));
    return;
  }
  cards.erase(found);
  _onDromakCardsChanged.Raise();
  InvokeOnChange();
}

void DromaksStorage::SaveDistrictStartDromakCards(std::int32_t districtIndex) {
  std::vector<DromakCard> snapshot;
  snapshot.reserve(Read().DromakCards.size());
  for (const DromakCard& card : Read().DromakCards) {
    // Fields are copied one by one and count is left at its default. A field added to the card
    // stays at its default in snapshots unless it is copied here too.
    DromakCard copy;
    copy.ID = card.ID;
    copy.level = card.level;
    copy.experience = card.experience;
    copy.rank = card.rank;
    copy.rankSegment = card.rankSegment;
    copy.isEnemy = card.isEnemy;
    copy.isNew = card.isNew;
    snapshot.push_back(copy);
  }
  // Replaces an earlier snapshot of the same district.
  Edit().DistrictStartDromakCards[districtIndex] = std::move(snapshot);
  InvokeOnChange();
  _onDistrictStartDromakCardsChanged.Raise();
}

const std::vector<DromakCard>& DromaksStorage::GetDistrictStartDromakCards(std::int32_t districtIndex) const {
  // Returned for a district without a snapshot. An empty snapshot looks the same, so
  // ContainsDistrictStartDromakCards is what tells them apart.
  static const std::vector<DromakCard> kNone;
  const auto& snapshots = Read().DistrictStartDromakCards;
  const auto found = snapshots.find(districtIndex);
  return found == snapshots.end() ? kNone : found->second;
}

bool DromaksStorage::ContainsDistrictStartDromakCards(std::int32_t districtIndex) const {
  return Read().DistrictStartDromakCards.count(districtIndex) != 0;
}

void DromaksStorage::ClearGangPreset() {
  Edit().GangPreset.clear();
  InvokeOnChange();
}

void DromaksStorage::SetGangPreset(const std::vector<std::int32_t>& ids) {
  // The ids are not checked against the roster, and none of the three roster events covers the
  // preset.
  Edit().GangPreset = ids;
  InvokeOnChange();
}

void DromaksStorage::OnModelChanged() {
  _onDromakCardsChanged.Raise();
  _onDistrictStartDromakCardsChanged.Raise();
  _onDromakShardsChanged.Raise();
}

void DromaksStorage::Dispose() {
  AbstractPlayerDataStorage::Dispose();
  _onDromakCardsChanged.Clear();
  _onDistrictStartDromakCardsChanged.Clear();
  _onDromakShardsChanged.Clear();
}
