#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/AssetReference.h"
#include "core/ESpecialOfferType.h"
#include "features/offers/SpecialOfferIconInfo.h"

// The special offers' settings: one icon per offer kind, as the special offer visuals read them.
struct SpecialOffersSo {
  std::vector<SpecialOfferIconInfo> _specialOfferIconInfos;

  // The settings of a content file ("_specialOfferIconInfos": [{"Type", "Icon"}]); an unreadable file lists
  // none and an unreadable entry is skipped, each with its log line.
  static std::shared_ptr<SpecialOffersSo> Load(const std::string& path);

  // The icon reference of the first entry of the type, or none.
  std::optional<AssetReference> GetSpecialOfferIcon(ESpecialOfferType type) const {
    for (const SpecialOfferIconInfo& entry : _specialOfferIconInfos)
      if (entry.Type == type) return entry.Icon;
    return std::nullopt;
  }
};
