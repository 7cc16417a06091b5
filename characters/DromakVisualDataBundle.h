#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/task/TaskFwd.h"

namespace engine {
class Sprite;
}

// The character icon set: portraits by id. Least form until DromakBundleRefs exists. An entry's sprite is the
// named art, resolved when the set is read.
class DromakVisualDataBundle {
 public:
  struct Entry {
    std::string Id;
    std::shared_ptr<engine::Sprite> Sprite;
  };

  DromakVisualDataBundle(std::string name, std::vector<Entry> entries)
      : name_(std::move(name)), entries_(std::move(entries)) {}

  const std::string& name() const { return name_; }
  const std::vector<Entry>& Entries() const { return entries_; }
  // None at once for "hint"; else the sprite of the first entry with the id, or none with the error
  // "{set}: Character icon for {id} doesnt exist."
  engine::Task<std::shared_ptr<engine::Sprite>> GetCharacterSprite(std::string id) const;

 private:
  std::string name_;
  std::vector<Entry> entries_;
};
