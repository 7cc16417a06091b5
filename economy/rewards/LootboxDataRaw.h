#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/EItemType.h"
#include "engine/serialization/Record.h"

// A row of the Lootboxes table: one reward container as the table writes it, its payload entries and
// weights as comma-separated texts.
struct LootboxDataRaw {
  std::string Id;
  // Catalogue ids or other payload entries, separated by commas.
  std::string Payload;
  EItemType ItemType = EItemType::None;
  // Integers separated by commas, one per payload entry.
  std::string Weights;
  std::int32_t CountMin = 0;
  std::int32_t CountMax = 0;
  std::int32_t OpensAmount = 0;
  std::string IconId;
  std::string LocalizedTitleKey;
  std::string LocalizedDescrKey;

  LootboxDataRaw() = default;
  LootboxDataRaw(std::string id, std::string payload, EItemType itemType, std::string weights,
                 std::int32_t countMin, std::int32_t countMax, std::int32_t opensAmount, std::string iconId,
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

  DROMAK_RECORD(LootboxDataRaw, Id, Payload, ItemType, Weights, CountMin, CountMax, OpensAmount, IconId,
                LocalizedTitleKey, LocalizedDescrKey)

  friend bool operator==(const LootboxDataRaw&, const LootboxDataRaw&) = default;
};

DROMAK_TYPE(LootboxDataRaw, "LootboxDataRaw")
