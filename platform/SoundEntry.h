#pragma once

#include <memory>

#include "core/MRandom.h"
#include "engine/math/Vector2.h"

namespace engine {
class AudioClip;
}

// One variant of a sound: its clip, base volume and pitch with their relative spreads, its spatial
// settings and its weight in the pick.
struct SoundEntry : IWeightedRandomItem {
  std::shared_ptr<engine::AudioClip> clip;
  float volume = 1;
  float volume_random = 0.1f;
  float pitch = 1;
  float pitch_random = 0.1f;
  bool is_spatial = true;
  engine::Vector2 minMaxRadius{4, 8};
  float chance = 1;

  float Chance() const override { return chance; }
};

// A per-call adjustment of a play.
struct SoundModifier {
  float volume = 1;
  float pitch = 1;
};

struct SoundPlayerResult {
  float duration = 0;
};
