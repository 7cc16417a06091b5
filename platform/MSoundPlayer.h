#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "platform/SoundEntry.h"

namespace engine {
class AudioSource;
}

// Plays one variant on the audio source of its object.
class MSoundPlayer : public engine::Component {
 public:
  // Seconds a clip counts for when its length reads as no positive number.
  static constexpr float FallbackClipSeconds = 10;
  // The lowest pitch a play takes: a pitch of 0 or below would never end the clip.
  static constexpr float MinPitch = 0.01f;

  engine::Ref<engine::AudioSource> source;

  SoundPlayerResult Play(const SoundEntry& entry, const std::optional<SoundModifier>& modifier);

 protected:
  void Awake() override;
};
