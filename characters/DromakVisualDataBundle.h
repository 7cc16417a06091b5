#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/AssetReference.h"
#include "engine/task/TaskFwd.h"

namespace engine {
class Sprite;
}

// A dialogue speaker's character id and the content reference of its portrait (a sprite asset).
struct DromakVisualDataReference {
  std::string Id;
  ::AssetReference AssetReference;
};

// The dialogue speakers' portraits by character id. A portrait is loaded through the remote content manager
// (found through the service locator) on each request, and each request keeps its hold: the set gives none
// back.
class DromakVisualDataBundle {
 public:
  DromakVisualDataBundle(std::string name, std::vector<DromakVisualDataReference> characterIcons)
      : name_(std::move(name)), _characterIcons(std::move(characterIcons)) {}

  const std::string& name() const { return name_; }
  const std::vector<DromakVisualDataReference>& CharacterIcons() const { return _characterIcons; }
  // None at once, silently, for "hint"; else the sprite of the first entry with the id, or none with the
  // error
  // "{set}: Character icon for {id} doesnt exist." when there is no entry, no reference or no sprite.
  engine::Task<std::shared_ptr<engine::Sprite>> GetCharacterSprite(std::string id) const;
  // The entry of the id exists and the manager holds its sprite; false for an entry without a reference.
  bool Loaded(const std::string& id) const;

 private:
  const DromakVisualDataReference* Find(const std::string& id) const;

  std::string name_;
  std::vector<DromakVisualDataReference> _characterIcons;
};
