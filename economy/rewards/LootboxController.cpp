/*
 * Opens a lootbox by turning its payload ids into reward containers from the data provider. The id
 * overload finds the box and passes it on with the event switched on. The container overload
 * checks the box, raises the event if asked, then draws. Failure is nullopt, with nothing raised.
 */
#include "economy/rewards/LootboxController.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "core/MRandom.h"
#include "engine/Log.h"

namespace {

// What the weighted pick reads of a box: its payload and weights side by side.
struct WeightedEntries {
  // Both members refer to the box's own vectors, so this must not outlive the box.
  const std::vector<std::int32_t>& Weights;
  const std::vector<std::string>& Payload;
};

}  // namespace

LootboxController::LootboxController(std::shared_ptr<ILootboxDataProvider> lootboxDataProvider)
    : _lootboxDataProvider(std::move(lootboxDataProvider)) {}

std::optional<RewardContainerList> LootboxController::OpenLootbox(const std::string& lootboxId,
                                                                  EMechanicName mechanic,
                                                                  EMechanicDetail detail) {
  const auto box = _lootboxDataProvider->WithId(lootboxId);
  if (!box) return std::nullopt;
  return OpenLootbox(*box, mechanic, detail, true);
}

std::optional<RewardContainerList> LootboxController::OpenLootbox(const RewardContainer& lootboxData,
                                                                  EMechanicName mechanic,
                                                                  EMechanicDetail detail, bool fireEvent) {
  if (!lootboxData.Payload || lootboxData.Payload->empty()) {
    engine::Log::Error("Lootbox " + lootboxData.Id + " has no payload.");
    return std::nullopt;
  }
  const auto& payload = *lootboxData.Payload;
  const bool weighted = lootboxData.Weights && !lootboxData.Weights->empty();
  if (weighted && lootboxData.Weights->size() != payload.size()) {
    engine::Log::Error("Lootbox " + lootboxData.Id + " has invalid payload or weights.");
    return std::nullopt;
  }
  // Reported only once the box is known to open: a malformed box is an error, not an opening.
  if (fireEvent && onLootboxOpened_.HasSubscribers())
    onLootboxOpened_.Raise(Analytics::Data::LootboxDetails{mechanic, detail, lootboxData.Id, lootboxData.Id});

  RewardContainerList drawn;
  // Without weights each entry is given once, in payload order, and OpensAmount plays no part:
  // "a,b,c" yields three rewards even if OpensAmount is 1.
  if (!weighted) {
    drawn.reserve(payload.size());
    for (const std::string& entry : payload) drawn.push_back(_lootboxDataProvider->WithId(entry));
    return drawn;
  }
  const WeightedEntries entries{*lootboxData.Weights, payload};
  // A container may come straight from a caller, so OpensAmount can be negative here; cast
  // unclamped, it would become a huge size.
  drawn.reserve(static_cast<std::size_t>(std::max(0, lootboxData.OpensAmount)));
  // Picks are made with replacement, so one entry can come up several times.
  for (std::int32_t i = 0; i < lootboxData.OpensAmount; ++i)
    drawn.push_back(_lootboxDataProvider->WithId(MRandom::WeightedRandom(&entries)));
  return drawn;
}
