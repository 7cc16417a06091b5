#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "content/AssetReference.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "platform/MusicDatabaseSO.h"
#include "platform/MusicInfoSO.h"

// The background music: one audio source playing random tracks of the music database one after another,
// each 0.5 s after the previous one's length. Referenced tracks are loaded one at a time and the previous
// one let go once the next has started; tracks held directly are picked by their weight. The settings
// screen steps, pauses and resumes it through the instance in use.
class MusicManager final : public engine::Component {
 public:
  static constexpr float FallbackTrackSeconds = 180;
  // After a track that did not load, the next pick follows this much later.
  static constexpr float RetrySeconds = 10;

  // The manager in use, set by Init.
  static engine::Ref<MusicManager> inst;

  engine::Ref<engine::AudioSource> audioSource;
  AssetReference musicDBRef;

  std::shared_ptr<MusicInfoSO> currentMusic;
  bool isPaused = true;
  float timeLeft = 0;
  std::vector<std::shared_ptr<MusicInfoSO>> musicList;
  std::vector<AssetReference> musicRefs;
  AssetReference currentMusicRef;
  std::int32_t switchGeneration = 0;
  std::shared_ptr<MusicDatabaseSO> musicDB;
  bool didInit = false;

  // Loads the database and starts: playing when the player's music switch is on, else paused. Its caller
  // need not wait; a missing audio source, database or track list is logged and leaves the game silent.
  engine::Task<> Init();
  // Steps through the shuffled order (the settings screen passes -1 and +1), wrapping at both ends.
  void Advance(int direction);
  void Pause();
  void Play();
  void Mute(bool mute);
  // The source's volume = the current track's volume × the player's music volume.
  void ApplyVolume();
  // The position of the current track in the list in use; -1 when there is none.
  std::int32_t GetCurrentClipID() const;
  void Shuffle();
  // The clip's length when it is a positive number, else FallbackTrackSeconds.
  static float GetSafeClipLength(const std::shared_ptr<engine::AudioClip>& clip);

  // Reorders `list` in place, every order equally likely, with a fresh unseeded generator each call.
  template <class T>
  static void ShuffleList(std::vector<T>& list) {
    std::mt19937 generator(std::random_device{}());
    for (std::size_t n = list.size(); n > 1;) {
      std::uniform_int_distribution<std::size_t> pick(0, n - 1);
      const std::size_t k = pick(generator);
      --n;
      using std::swap;
      swap(list[k], list[n]);
    }
  }

  void Update() override;
  void OnDestroy() override;

 private:
  bool UseRefs() const { return !musicRefs.empty(); }
  void PlayRandomMusic(bool noRepeat);
  engine::Task<> SwitchTrackAsync(AssetReference nextRef, float playDelay);
  // Starts the source after `delay` scaled seconds; with a generation, only while it is the latest.
  engine::Task<> StartAfterAsync(float delay, std::int32_t generation);
  void FailTrack(const AssetReference& reference, std::int32_t generation);
};
