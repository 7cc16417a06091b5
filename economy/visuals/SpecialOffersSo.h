#pragma once

#include <optional>
#include <vector>

#include "content/AssetReference.h"
#include "core/ESpecialOfferType.h"

// Least form until OffersController exists. The special offers' icons, one sprite reference per type, as the
// special offer visuals read them beside the other icon sets.
struct SpecialOffersSo {
  struct Entry {
    ESpecialOfferType Type = ESpecialOfferType::StarterPack;
    AssetReference Icon;
  };
  std::vector<Entry> Entries;

  // The icon reference of the first entry of the type, or none.
  std::optional<AssetReference> GetSpecialOfferIcon(ESpecialOfferType type) const {
    for (const Entry& entry : Entries)
      if (entry.Type == type) return entry.Icon;
    return std::nullopt;
  }
};
