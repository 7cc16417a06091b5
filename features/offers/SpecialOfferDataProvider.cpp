/*
 * Walks the catalogue's SpecialOffer entries and returns the first whose leading payload item
 * names the requested kind, or null if none does.
 */
#include "features/offers/SpecialOfferDataProvider.h"

#include <string>
#include <utility>

#include "core/RewardContainer.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/Enum.h"

SpecialOfferDataProvider::SpecialOfferDataProvider(engine::di::Lazy<ILootboxDataProvider> lootboxes)
    : _lootboxes(std::move(lootboxes)) {}

std::shared_ptr<const RewardContainer> SpecialOfferDataProvider::GetSpecialOfferInfo(ESpecialOfferType type) const {
  for (const auto& entry : _lootboxes.Value()->WithType(EItemType::SpecialOffer)) {
    if (!entry || !entry->Payload || entry->Payload->empty()) continue;
    // The kind's name (exact case) or its number.
    ESpecialOfferType named{};
    // The parse result matters: named starts at zero, so unreadable text could otherwise match the
    // kind with that value.
    if (engine::Enum::TryParse(entry->Payload->front(), named) && named == type) return entry;
  }
  return nullptr;
}
