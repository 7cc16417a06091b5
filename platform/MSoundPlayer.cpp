#include "platform/MSoundPlayer.h"

#include <cmath>

#include <fmt/format.h>

#include "core/MRandom.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "platform/IUserSettingsStorage.h"

void MSoundPlayer::Awake() { source = gameObject().GetComponent<engine::AudioSource>(); }

SoundPlayerResult MSoundPlayer::Play(const SoundEntry& entry, const std::optional<SoundModifier>& modifier) {
  const SoundModifier mod = modifier.value_or(SoundModifier{});
  engine::AudioSource* audio = source.get();
  if (!audio) return {};
  audio->clip = entry.clip;
  audio->loop = false;
  const float rp = MRandom::Range(-entry.pitch_random, entry.pitch_random);
  const float rv = MRandom::Range(-entry.volume_random, entry.volume_random);
  float pitch = mod.pitch * (entry.pitch * (1 + rp));
  if (!(pitch > 0)) {
    engine::Log::Warning(fmt::format("[MSoundPlayer] Pitch {} raised to {}", pitch, MinPitch));
    pitch = MinPitch;
  }
  bool soundOn = true;
  float soundVolume = 1;
  if (ServiceLocator* locator = ServiceLocator::Instance()) {
    if (auto settings = locator->Get<IUserSettingsStorage>()) {
      soundOn = settings->IsSoundEnabled();
      soundVolume = settings->SoundVolume();
    }
  }
  const float volume = soundOn ? entry.volume * (1 + rv) * (mod.volume * soundVolume) : 0.0f;
  audio->pitch = pitch;
  audio->volume = volume;
  if (entry.is_spatial) {
    audio->spatialBlend = 1;
    audio->rolloffMode = engine::AudioRolloffMode::Custom;
    const engine::AnimationCurve curve({{entry.minMaxRadius.x, 1, 0, -0.3f}, {entry.minMaxRadius.y, 0, 0, 0}});
    audio->customRolloff = [curve](float distance) { return curve.Evaluate(distance); };
    audio->minDistance = entry.minMaxRadius.x;
    audio->maxDistance = entry.minMaxRadius.y;
  } else {
    audio->spatialBlend = 0;
  }
  audio->Play();
  float length = entry.clip ? entry.clip->length() : 0.0f;
  if (std::isnan(length) || length <= 0) length = FallbackClipSeconds;
  return {length / pitch};
}
