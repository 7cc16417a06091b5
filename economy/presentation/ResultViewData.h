#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Enum.h"

class MonetizationItemVisual;
struct ElementUIStylePreset;

// How a result view hides: with its hide animation, or at once.
DROMAK_ENUM(EWindowEffectsMode, std::int32_t, Default = 0, WithoutEffects = 1)

// The header of a result popup: the localized titles and the colour style. A value: equal when every field
// is (texts by ordinal comparison, the style by identity).
struct ResultViewData {
  std::string LocalizedUpTitle;
  std::string LocalizedDownTitle;
  std::shared_ptr<const ElementUIStylePreset> Style;

  friend bool operator==(const ResultViewData&, const ResultViewData&) = default;
  std::size_t GetHashCode() const;
  // "ResultViewData { LocalizedUpTitle = ..., LocalizedDownTitle = ..., Style = ... }".
  std::string ToString() const;
};

// A button's request: its text, its style and the ad or purchase item it offers (compared by the
// monetization visual's own equality).
struct ButtonViewData {
  std::string ButtonText;
  std::shared_ptr<const ElementUIStylePreset> Style;
  std::shared_ptr<const ::MonetizationItemVisual> MonetizationItemVisual;

  friend bool operator==(const ButtonViewData& a, const ButtonViewData& b);
  std::size_t GetHashCode() const;
  std::string ToString() const;
};
