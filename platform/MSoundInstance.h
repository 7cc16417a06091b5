#pragma once

#include <optional>

#include "core/Pool.h"
#include "engine/scene/Object.h"
#include "platform/SoundEntry.h"

class MSoundPlayer;

// A pooled sound object: plays one variant and goes back to the pool 0.1 s after the clip's end.
class MSoundInstance : public PoolObject {
 public:
  engine::Ref<MSoundPlayer> soundPlayer;

  void Play(const SoundEntry& entry, const std::optional<SoundModifier>& modifier);
  void OnPush() override;
};

// Builds the sound object's template: an audio source, its player, and `startCount` objects made ahead.
engine::GameObject& BuildSoundObjectTemplate(engine::Transform* parent, int startCount);
