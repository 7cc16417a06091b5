#include "characters/DromaksController.h"

#include "engine/Log.h"

void DromaksController::AddDromakCards(const std::vector<std::optional<DromakCard>>& cards, EMechanicDetail,
                                       const std::string& objectId) {
  std::vector<DromakCard> added;
  for (const std::optional<DromakCard>& card : cards) {
    if (!card) {
      engine::Log::Error("DromaksController: null dromak card skipped (missing template?) for '" + objectId +
                         "'.");
      continue;
    }
    if (const DromakCard* owned = _storage->GetDromakCard(card->ID)) {
      DromakCard more = *owned;
      ++more.count;
      _storage->AddOrReplaceCard(more);
      continue;
    }
    DromakCard fresh = *card;
    fresh.rank = StartRank;
    fresh.count = 1;
    fresh.isNew = true;
    _storage->AddOrReplaceCard(fresh);
    added.push_back(fresh);
  }
  if (!added.empty()) _newDromaksAdded.Raise(added);
}
