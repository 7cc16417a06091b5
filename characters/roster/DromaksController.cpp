/*
 * Takes in character cards and turns each into a new roster entry, shards or one more copy. A card
 * goes through Add, which looks its ID up in the storage: an unknown ID is stored as a new
 * character, a known one goes to AddDuplicate. Both ways of storing a card end in Report, while
 * duplicates turned into shards are left to the shards controller. The new cards are announced
 * last, after they are stored and reported. The roster itself lives in the storage, and no copy of
 * it is kept here.
 */
#include "characters/roster/DromaksController.h"

#include <fmt/format.h>

#include <climits>

#include "core/MEvent.h"
#include "engine/Log.h"
#include "core/playevents/PlayEvent.h"

DromaksController::DromaksController(std::shared_ptr<IDromaksStorage> storage,
                                     ShardsControllerRef shardsController,
                                     std::shared_ptr<IDromakShardsActiveMarker> shardsActive,
                                     std::shared_ptr<IDromakTemplatesProvider> templates)
    : _storage(std::move(storage)),
      _shardsController(std::move(shardsController)),
      _shardsActive(std::move(shardsActive)),
      _templates(std::move(templates)) {}

bool DromaksController::TryGetDromakCard(std::int32_t id, const DromakCard*& card) const {
  // The pointer leads into the stored roster, so it must not be kept across a call that adds or
  // removes cards. On a miss the caller's pointer is set to null.
  card = _storage->GetDromakCard(id);
  return card != nullptr;
}

void DromaksController::AddDromakCards(const std::vector<std::optional<DromakCard>>& cards,
                                       EMechanicDetail mechanic, const std::string& objectId) {
  // Only new characters are collected. With nothing owned, the IDs 7, 7, 9 store 7, count the
  // second 7 as a duplicate and store 9, so one event carries 7 and 9.
  std::vector<DromakCard> added;
  for (const std::optional<DromakCard>& card : cards)
    if (std::optional<DromakCard> stored = Add(card, mechanic, objectId)) added.push_back(std::move(*stored));
  if (!added.empty()) _newDromaksAdded.Raise(added);
}

void DromaksController::AddDromakCard(const std::optional<DromakCard>& card, EMechanicDetail mechanic,
                                      const std::string& objectId) {
  if (std::optional<DromakCard> stored = Add(card, mechanic, objectId)) {
    const std::vector<DromakCard> added{std::move(*stored)};
    _newDromaksAdded.Raise(added);
  }
}

void DromaksController::RemoveDromakCard(std::int32_t id) {
  const DromakCard* owned = _storage->GetDromakCard(id);
  if (!owned) {
    engine::Log::Error(fmt::format("Dromak card with id {0} not found", id));
    return;
  }
  // The storage finds this card by its address, not its ID, so the reference from the lookup is
  // passed on; a copy would not be found.
  _storage->RemoveCard(*owned);
}

std::optional<DromakCard> DromaksController::Add(const std::optional<DromakCard>& card,
                                                 EMechanicDetail mechanic, const std::string& objectId) {
  if (!card) {
    engine::Log::Error("DromaksController: null dromak card skipped (missing template?) for '" + objectId +
                       "'.");
    return std::nullopt;
  }
  // A card of an earlier entry of the same call is owned by now, so it counts as a duplicate too.
  if (const DromakCard* owned = _storage->GetDromakCard(card->ID)) {
    AddDuplicate(*owned, mechanic, objectId);
    return std::nullopt;
  }
  const bool shardsMode = _shardsActive != nullptr;
  DromakCard fresh = *card;
  // A new character starts at StartRank whatever rank the caller's card has; its level is kept.
  fresh.rank = StartRank;
  if (shardsMode)
    fresh.rankSegment = 0;
  else
    fresh.count = 1;
  fresh.isNew = true;
  _storage->AddOrReplaceCard(fresh);
  // In shards mode the stored count is whatever the caller sent, so the play event is given 1
  // instead.
  Report(fresh, true, mechanic, objectId, shardsMode ? 1 : fresh.count);
  return fresh;
}

void DromaksController::AddDuplicate(const DromakCard& owned, EMechanicDetail mechanic,
                                     const std::string& objectId) {
  if (_shardsActive) {
    if (const auto& shards = _shardsController.Value()) {
      // Neither the card nor its count changes on this path, and Report is not called.
      shards->AddShardsForExistingDromak(owned.ID, mechanic, objectId);
      return;
    }
    // Counted rather than dropped: a lost duplicate cannot be given back to the player later.
    engine::Log::Error(
        fmt::format("[DromaksController] Shards mode is on but no shards controller is bound: the duplicate "
                    "of dromak {0} "
                    "from '{1}' is counted as a copy",
                    owned.ID, objectId));
  }
  DromakCard more = owned;
  // A card stored in shards mode keeps the caller's count (usually 0), yet it is one copy already.
  if (_shardsActive && more.count < 1) more.count = 1;
  // A count of 3 becomes 4; in shards mode a stored 0 is first raised to 1 and so becomes 2. At
  // INT_MAX it stays put instead of overflowing.
  if (more.count < INT_MAX) ++more.count;
  _storage->AddOrReplaceCard(more);
  // Read again because storing raises events whose handlers may change or remove the card; if it
  // is gone, the local copy is reported.
  const DromakCard* stored = _storage->GetDromakCard(more.ID);
  const DromakCard& counted = stored ? *stored : more;
  Report(counted, false, mechanic, objectId, counted.count);
}

void DromaksController::Report(const DromakCard& card, bool isNew, EMechanicDetail mechanic,
                               const std::string& objectId, std::int32_t eventCount) {
  // With a template provider the rarity comes from the template of the ID, otherwise from the
  // card; when neither gives any info it counts as Common.
  const auto info = _templates ? _templates->FindAnyDromakTemplate(card.ID) : card.DromakInfo();
  const ERarity rarity = info ? info->Rarity : ERarity::Common;
  Analytics::Data::DromaksDetails details;
  details.MechanicName = EMechanicName::DromakAdd;
  details.MechanicDetail = mechanic;
  details.ObjectName = objectId;
  details.UnitId = std::to_string(card.ID);
  details.IsNew = isNew;
  details.UnitRarity = static_cast<std::int32_t>(rarity);
  details.UnitRank = card.rank;
  details.UnitLevel = card.level;
  // Copies: a handler may change the roster, and the card lives in it.
  const std::int32_t id = card.ID;
  _onDromakAdded.Raise(details);
  PlayEvent_RecieveDromak received;
  received.dromakID = id;
  received.count = eventCount;
  MEvent::Trigger(received);
}
