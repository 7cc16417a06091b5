#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/visuals/ItemVisualSized.h"

struct RewardContainer;

// The icons of the currency-like items by size, one preset per item type (the first of a type wins).
class CurrencyIconBundle {
 public:
  CurrencyIconBundle(std::string name, std::vector<ItemVisualPreset> currencyVisualPresets)
      : name_(std::move(name)), _currencyVisualPresets(std::move(currencyVisualPresets)) {}

  const std::string& name() const { return name_; }
  // A new map copied from the type's sized icons, so a caller may change it; a type without a preset logs
  // its error and gives a new empty map.
  IconMapRef GetCurrencyVisual(EItemType itemType) const;
  IconMapRef GetCurrencyVisual(const RewardContainer& reward) const;

 private:
  std::string name_;
  std::vector<ItemVisualPreset> _currencyVisualPresets;
};

// One event picture of the event icon bundle.
struct EventIconData {
  std::string Id;
  SpriteRef Icon;
};

// The event pictures by id.
class EventIconBundle {
 public:
  EventIconBundle(std::string name, std::vector<EventIconData> eventIcons)
      : name_(std::move(name)), _eventIcons(std::move(eventIcons)) {}

  const std::string& name() const { return name_; }
  // The icon of the first entry whose id equals `id` exactly (case-sensitive); none otherwise.
  SpriteRef GetEventIcon(const std::string& id) const;

 private:
  std::string name_;
  std::vector<EventIconData> _eventIcons;
};
