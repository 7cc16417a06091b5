#pragma once

#include <memory>
#include <string>

#include "core/MRandom.h"
#include "engine/audio/AudioClip.h"
#include "engine/json/JsonFwd.h"
#include "engine/scene/Object.h"

// One music track, a data asset read from {"clip": name, "volume": v, "chance": c}.
class MusicInfoSO final : public engine::Object, public IWeightedRandomItem {
 public:
  explicit MusicInfoSO(std::string name = {}) : engine::Object(std::move(name)) {}

  std::shared_ptr<engine::AudioClip> clip;
  // Before the player's music volume.
  float volume = 0.1f;
  // The weight of the track in a weighted pick.
  float chance = 1;

  float Chance() const override { return chance; }

  // Throws on content that is no object; a missing clip name leaves the track without a clip.
  static std::shared_ptr<engine::Object> Read(const engine::Json& content);
};
