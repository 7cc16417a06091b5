#pragma once

#include <memory>

#include "characters/EDromakClass.h"
#include "content/AssetReference.h"
#include "engine/scene/Template.h"

namespace engine {
class Sprite;
}

// The squad slots' views and the class icons, one shared instance bound by the fight installer.
class FightSlotSettings {
 public:
  // Views of an ally slot holding a fighter, one that can take a fighter, and an empty one.
  AssetReference _occupiedTemplate;
  AssetReference _selectableTemplate;
  AssetReference _emptyTemplate;
  // The view of one enemy slot.
  engine::Template EnemyTemplate;
  std::shared_ptr<engine::Sprite> RatClassSprite;
  std::shared_ptr<engine::Sprite> FighterClassSprite;
  std::shared_ptr<engine::Sprite> ToughguyClassSprite;

  const AssetReference& OccupiedTemplate() const { return _occupiedTemplate; }
  const AssetReference& SelectableTemplate() const { return _selectableTemplate; }
  const AssetReference& EmptyTemplate() const { return _emptyTemplate; }

  // The class's icon; none for a value outside the three classes.
  std::shared_ptr<engine::Sprite> GetClassSprite(EDromakClass dromakClass) const {
    switch (dromakClass) {
      case EDromakClass::Rat:
        return RatClassSprite;
      case EDromakClass::Fighter:
        return FighterClassSprite;
      case EDromakClass::Toughguy:
        return ToughguyClassSprite;
    }
    return nullptr;
  }
};
