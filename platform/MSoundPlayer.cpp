#include "platform/MSoundPlayer.h"

#include <cmath>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "core/MRandom.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "platform/IUserSettingsStorage.h"

namespace {

// The roll-off curve of a spatial sound's radius pair, made once per pair: a sound on the board plays again
// and again, and its curve is the same each time. Added to on the main thread, as sounds are played; never
// destroyed, since a source may evaluate its roll-off until the audio stops at exit.
const engine::AnimationCurve& RolloffCurve(float minRadius, float maxRadius) {
  static auto* curves = new std::map<std::pair<float, float>, engine::AnimationCurve>();
  const std::pair<float, float> key{minRadius, maxRadius};
  auto it = curves->find(key);
  if (it == curves->end())
    it = curves->emplace(key, engine::AnimationCurve({{minRadius, 1, 0, -0.3f}, {maxRadius, 0, 0, 0}})).first;
  return it->second;
}

}  // namespace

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
    const engine::AnimationCurve* curve = &RolloffCurve(entry.minMaxRadius.x, entry.minMaxRadius.y);
    audio->customRolloff = [curve](float distance) { return curve->Evaluate(distance); };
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
