#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ERarity.h"
#include "ui/items/ItemVisual.h"

// The picture and name key of a random character of one rarity.
struct RandomDromakVisualData {
  ERarity Rarity = ERarity::Common;
  SpriteRef Icon;
  std::string LocalizedNameKey;
};

// The random-character icon set: one entry per rarity that random-character rewards name.
class AbstractDromakIconBundle {
 public:
  AbstractDromakIconBundle(std::string name, std::vector<RandomDromakVisualData> visual)
      : name_(std::move(name)), Visual(std::move(visual)) {}

  const std::string& name() const { return name_; }
  // The first entry of the rarity, or none.
  const RandomDromakVisualData* GetRandomDromakVisualData(ERarity rarity) const {
    for (const RandomDromakVisualData& entry : Visual)
      if (entry.Rarity == rarity) return &entry;
    return nullptr;
  }

 private:
  std::string name_;

 public:
  const std::vector<RandomDromakVisualData> Visual;
};

// A character's key and portrait; nothing reads it yet.
struct ConcreteDromakVisualData {
  std::string Key;
  SpriteRef Icon;
  ConcreteDromakVisualData(std::string key, SpriteRef icon) : Key(std::move(key)), Icon(std::move(icon)) {}
};
