#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/EItemType.h"
#include "engine/serialization/Record.h"

// One reward of any kind: an item type, the amount range drawn when it is granted, and the item-specific
// payload. Lootboxes list the catalogue ids of their contents in `Payload`, with one weight per entry in
// `Weights` when they draw instead of handing out everything. A container has no behaviour of its own. It
// stands beside the item type, since the rewards, the offers' saves and the UI kit's visual lookups all
// carry it.
struct RewardContainer {
  std::string Id;
  // Absent for types that read no payload.
  std::optional<std::vector<std::string>> Payload;
  EItemType ItemType = EItemType::None;
  // Lootboxes only; absent or empty means every payload entry is handed out once.
  std::optional<std::vector<std::int32_t>> Weights;
  std::int32_t CountMin = 0;
  std::int32_t CountMax = 0;
  // Lootboxes only: the number of weighted draws.
  std::int32_t OpensAmount = 0;
  std::string IconId;
  std::string LocalizedTitleKey;
  std::string LocalizedDescrKey;

  RewardContainer() = default;
  RewardContainer(std::string id, std::optional<std::vector<std::string>> payload, EItemType itemType,
                  std::optional<std::vector<std::int32_t>> weights, std::int32_t countMin,
                  std::int32_t countMax, std::int32_t opensAmount, std::string iconId,
                  std::string localizedTitleKey, std::string localizedDescrKey = "")
      : Id(std::move(id)),
        Payload(std::move(payload)),
        ItemType(itemType),
        Weights(std::move(weights)),
        CountMin(countMin),
        CountMax(countMax),
        OpensAmount(opensAmount),
        IconId(std::move(iconId)),
        LocalizedTitleKey(std::move(localizedTitleKey)),
        LocalizedDescrKey(std::move(localizedDescrKey)) {}

  DROMAK_RECORD(RewardContainer, Id, Payload, ItemType, Weights, CountMin, CountMax, OpensAmount, IconId,
                LocalizedTitleKey, LocalizedDescrKey)

  friend bool operator==(const RewardContainer&, const RewardContainer&) = default;
};

DROMAK_TYPE(RewardContainer, "RewardContainer")
