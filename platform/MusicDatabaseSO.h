#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/AssetReference.h"
#include "engine/json/JsonFwd.h"
#include "engine/scene/Object.h"
#include "platform/MusicInfoSO.h"

// The music of the game, a data asset read from {"music": [track...], "musicRefs": [key or null...]}:
// tracks held directly, or references to track assets loaded one at a time.
class MusicDatabaseSO final : public engine::Object {
 public:
  explicit MusicDatabaseSO(std::string name = {}) : engine::Object(std::move(name)) {}

  std::vector<std::shared_ptr<MusicInfoSO>> music;
  // A null entry reads as an empty reference.
  std::vector<AssetReference> musicRefs;

  // Throws on content that is no object or whose lists are no lists.
  static std::shared_ptr<engine::Object> Read(const engine::Json& content);
};
