/*
 * Plays an entry through the object's sound player, then returns the object to the pool by a timed
 * routine; also builds the template for such objects.
 */
#include "platform/MSoundInstance.h"

#include "core/RoutineUtils.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "platform/MSoundPlayer.h"

void MSoundInstance::Play(const SoundEntry& entry, const std::optional<SoundModifier>& modifier) {
  if (!soundPlayer) return;
  const SoundPlayerResult result = soundPlayer->Play(entry, modifier);
  // The duration already accounts for pitch: a 2 s clip at pitch 0.5 lasts 4 s, so the push comes
  // after 4.1 s.
  RoutineExt::Wait(*this, [this] { Push(); }, result.duration + 0.1f);
}

void MSoundInstance::OnPush() {
  // Cancels a wait still pending from this play, which could otherwise push the object during its
  // next use.
  StopAllRoutines();
  PoolObject::OnPush();
}

engine::GameObject& BuildSoundObjectTemplate(engine::Transform* parent, int startCount) {
  engine::GameObject& go = engine::GameObject::Create("SoundObject", parent);
  go.SetActive(false);
  auto& audio = go.AddComponent<engine::AudioSource>();
  audio.playOnAwake = false;
  auto& player = go.AddComponent<MSoundPlayer>();
  player.source = &audio;
  auto& instance = go.AddComponent<MSoundInstance>();
  instance.soundPlayer = &player;
  instance.initialSpawnCount = startCount;
  return go;
}
