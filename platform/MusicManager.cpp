/*
 * Keeps background music going by a countdown, not by asking the source whether it still plays.
 * Init loads the database and fills one of two lists: references to load one by one, or tracks
 * held directly. Update lowers timeLeft and asks for a random track when it runs out. Switches
 * between references are asynchronous: each takes a new switchGeneration, and one whose load ends
 * after a newer switch began gives its asset back and leaves the current track alone. Update and
 * the random pick do nothing until Init has found a track.
 */
#include "platform/MusicManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "content/IRemoteAssetsManager.h"
#include "core/MRandom.h"
#include "core/ServiceLocator.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "platform/IUserSettingsStorage.h"

engine::Ref<MusicManager> MusicManager::inst;

namespace {

template <class T>
int PositionIn(const std::vector<T>& list, const T& item) {
  const auto found = std::find(list.begin(), list.end(), item);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Steps past either end wrap around: with 5 tracks, 4 + 1 = 5 gives 0, and 0 - 1 = -1 gives 4.
// With no current track the position is -1, so a step of +1 gives the first track and a step of -1
// the last.
int Wrapped(int index, std::size_t count) {
  if (index < 0) return static_cast<int>(count) - 1;
  if (index >= static_cast<int>(count)) return 0;
  return index;
}

}  // namespace

// The instance is published before the load, so callers can reach a manager whose lists are still
// empty; Advance returns early in that case.
engine::Task<> MusicManager::Init() {
  inst = this;
  engine::Ref<MusicManager> self(this);
  try {
    if (!audioSource) audioSource = gameObject().GetComponent<engine::AudioSource>();
    if (!audioSource) {
      engine::Log::Error("[MusicManager] The music object has no audio source; no music plays.");
      co_return;
    }
    std::shared_ptr<engine::Object> loaded;
    if (const auto assets = LocatedService<IRemoteAssetsManager>()) {
      engine::Task<std::shared_ptr<engine::Object>> load =
          assets->LoadDataAsync(musicDBRef, false, &MusicDatabaseSO::Read);
      loaded = co_await load;
    }
    // The manager may be gone when the load ends, so no member is touched before this check.
    if (!self) co_return;
    musicDB = std::dynamic_pointer_cast<MusicDatabaseSO>(loaded);
    if (!musicDB) {
      engine::Log::Error("[MusicManager] musicDB failed to load or is null.");
      co_return;
    }
    musicRefs.clear();
    musicList.clear();
    for (const AssetReference& reference : musicDB->musicRefs)
      if (reference.RuntimeKeyIsValid()) musicRefs.push_back(reference);
    // Directly held tracks are a fallback: a single valid reference is enough to leave musicList
    // empty.
    if (musicRefs.empty())
      for (const auto& track : musicDB->music)
        if (track) musicList.push_back(track);
    if (musicRefs.empty() && musicList.empty()) {
      engine::Log::Error("[MusicManager] musicDB has no tracks (both musicRefs and music are empty).");
      co_return;
    }
    // Set once the list in use holds at least one track, which PlayRandomMusic relies on when it
    // indexes its choices.
    didInit = true;
    Shuffle();
    PlayRandomMusic(true);
    // Play and Pause set isPaused, which Update obeys. While timeLeft is still 0, the first Update
    // after Play picks a track.
    const auto settings = LocatedService<IUserSettingsStorage>();
    if (!settings || settings->IsMusicEnabled())
      Play();
    else
      Pause();
  } catch (const std::exception& e) {
    engine::Log::Error("[MusicManager] Init failed: " + engine::ExceptionFullText(e));
  }
}

// Counts unscaled time, so a changed time scale does not shift the next pick. The countdown stands
// still while paused and goes on from the same value.
void MusicManager::Update() {
  if (!didInit) return;
  if (!isPaused) timeLeft -= engine::Time::unscaledDeltaTime();
  if (timeLeft <= 0 && !isPaused) PlayRandomMusic(true);
}

// Clears the shared instance just when it is still this one, so a manager that has since taken
// over stays reachable.
void MusicManager::OnDestroy() {
  if (inst.get() == this) inst = nullptr;
}

// Changes the order Advance steps through. The current track is looked up by value, so it is still
// found after a reshuffle.
void MusicManager::Shuffle() {
  if (!musicRefs.empty())
    ShuffleList(musicRefs);
  else
    ShuffleList(musicList);
}

void MusicManager::PlayRandomMusic(bool noRepeat) {
  if (!didInit || isPaused || !audioSource) return;
  if (UseRefs()) {
    // A copy, so that taking out the current track leaves the real list whole. Of tracks A, B and
    // C with B playing, A and C remain; a lone track is kept and repeats.
    std::vector<AssetReference> choices = musicRefs;
    if (noRepeat && choices.size() > 1)
      if (const auto found = std::find(choices.begin(), choices.end(), currentMusicRef); found != choices.end())
        choices.erase(found);
    const AssetReference& pick = choices[static_cast<std::size_t>(MRandom::Range(0, static_cast<int>(choices.size())))];
    // The coroutine takes the reference by value and so keeps its own copy after the local choices
    // are gone. Weights play no part in this pick, as they sit in track assets not loaded yet.
    engine::Task<> started = SwitchTrackAsync(pick, 0);
    started.Forget();
    return;
  }
  std::vector<std::shared_ptr<MusicInfoSO>> choices = musicList;
  if (noRepeat && choices.size() > 1)
    if (const auto found = std::find(choices.begin(), choices.end(), currentMusic); found != choices.end())
      choices.erase(found);
  currentMusic = MRandom::WeightedRandom(choices);
  if (!currentMusic) return;
  audioSource->clip = currentMusic->clip;
  audioSource->Play();
  ApplyVolume();
  // A 60 s clip sets 60.5, which leaves half a second of silence before the next pick.
  timeLeft = GetSafeClipLength(currentMusic->clip) + 0.5f;
}

engine::Task<> MusicManager::SwitchTrackAsync(AssetReference nextRef, float playDelay) {
  engine::Ref<MusicManager> self(this);
  const std::int32_t generation = ++switchGeneration;
  // Holds Update off during the load; a countdown at zero would start another switch each frame.
  // Success or failure of the latest switch sets a real value again.
  timeLeft = std::numeric_limits<float>::max();
  const auto assets = LocatedService<IRemoteAssetsManager>();
  // Set while the loaded asset is this switch's to let go of.
  bool holdsAsset = false;
  try {
    std::shared_ptr<engine::Object> loaded;
    if (assets) {
      engine::Task<std::shared_ptr<engine::Object>> load = assets->LoadDataAsync(nextRef, false, &MusicInfoSO::Read);
      loaded = co_await load;
    }
    // True only after a load through assets, so the releases below can use assets without a null
    // check.
    holdsAsset = loaded != nullptr;
    if (!self) {
      if (holdsAsset) assets->ReleaseAsset(nextRef);
      co_return;
    }
    const auto track = std::dynamic_pointer_cast<MusicInfoSO>(loaded);
    if (!track || !track->clip) {
      if (holdsAsset) assets->ReleaseAsset(nextRef);
      FailTrack(nextRef, generation);
      co_return;
    }
    // A newer switch began during the load. That one now owns the source and the countdown, so
    // this one just returns its asset.
    if (generation != switchGeneration) {
      assets->ReleaseAsset(nextRef);
      co_return;
    }
    const AssetReference previous = currentMusicRef;
    currentMusicRef = nextRef;
    currentMusic = track;
    // From here currentMusicRef owns the asset and a later switch releases it, so the handler
    // below must not.
    holdsAsset = false;
    audioSource->clip = track->clip;
    if (playDelay > 0) {
      engine::Task<> start = StartAfterAsync(playDelay, generation);
      start.Forget();
    } else {
      audioSource->Play();
    }
    ApplyVolume();
    timeLeft = GetSafeClipLength(track->clip) + 0.5f;
    // Released last, after the source has been given the new clip, so the old asset is not let go
    // while the source still uses its clip.
    if (previous.RuntimeKeyIsValid()) assets->ReleaseAsset(previous);
  } catch (const std::exception& e) {
    // Handled as a track that did not load, so the music goes on after the retry delay.
    engine::Log::Error("[MusicManager] The switch to '" + nextRef.RuntimeKey + "' failed: " + engine::ExceptionFullText(e));
    if (holdsAsset && assets) assets->ReleaseAsset(nextRef);
    if (self) FailTrack(nextRef, generation);
  }
}

// An outdated switch only logs. The latest one shortens the countdown to RetrySeconds, after which
// Update picks again.
void MusicManager::FailTrack(const AssetReference& reference, std::int32_t generation) {
  engine::Log::Error(fmt::format("[MusicManager] Failed to load music track '{}'.", reference.RuntimeKey));
  if (generation == switchGeneration) timeLeft = RetrySeconds;
}

engine::Task<> MusicManager::StartAfterAsync(float delay, std::int32_t generation) {
  engine::Ref<MusicManager> self(this);
  engine::Wait wait = engine::Delay(delay);
  co_await wait;
  if (!self || !audioSource) co_return;
  // A newer switch arranges its own start, so an outdated delayed one must not play. A negative
  // generation skips the check.
  if (generation >= 0 && generation != switchGeneration) co_return;
  audioSource->Play();
}

void MusicManager::Advance(int direction) {
  if ((musicRefs.empty() && musicList.empty()) || !audioSource) return;
  if (UseRefs()) {
    const int i = Wrapped(PositionIn(musicRefs, currentMusicRef) + direction, musicRefs.size());
    audioSource->Stop();
    engine::Task<> switched = SwitchTrackAsync(musicRefs[static_cast<std::size_t>(i)], 0.5f);
    switched.Forget();
    return;
  }
  const int i = Wrapped(PositionIn(musicList, currentMusic) + direction, musicList.size());
  currentMusic = musicList[static_cast<std::size_t>(i)];
  audioSource->clip = currentMusic->clip;
  audioSource->Stop();
  // Steps through directly held tracks do not raise switchGeneration, hence the -1.
  engine::Task<> start = StartAfterAsync(0.5f, -1);
  start.Forget();
  ApplyVolume();
  // The count begins now but the clip starts about 0.5 s later, so a 60 s clip ends about when its
  // 60.5 s run out.
  timeLeft = GetSafeClipLength(currentMusic->clip) + 0.5f;
}

// The flag is set even without a source, since Update and PlayRandomMusic go by it.
void MusicManager::Pause() {
  isPaused = true;
  if (!audioSource) return;
  audioSource->mute = true;
  audioSource->Pause();
}

void MusicManager::Play() {
  isPaused = false;
  if (!audioSource) return;
  audioSource->mute = false;
  audioSource->UnPause();
}

void MusicManager::Mute(bool mute) {
  if (!audioSource) return;
  audioSource->mute = mute;
  if (!mute) ApplyVolume();
}

void MusicManager::ApplyVolume() {
  if (!currentMusic || !audioSource) return;
  const auto settings = LocatedService<IUserSettingsStorage>();
  // Without a settings service the player's factor counts as 1, so a track of volume 0.1 plays at
  // 0.1; with a factor of 0.5 it plays at 0.05.
  audioSource->volume = currentMusic->volume * (settings ? settings->MusicVolume() : 1.0f);
}

std::int32_t MusicManager::GetCurrentClipID() const {
  return UseRefs() ? PositionIn(musicRefs, currentMusicRef) : PositionIn(musicList, currentMusic);
}

float MusicManager::GetSafeClipLength(const std::shared_ptr<engine::AudioClip>& clip) {
  const float length = clip ? clip->length() : 0;
  return length > 0 && !std::isnan(length) ? length : FallbackTrackSeconds;
}
