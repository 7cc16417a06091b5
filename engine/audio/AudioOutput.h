#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = std::uint64_t;

// What a sounding voice needs, worked out by the engine: the output only mixes.
struct VoiceParams {
  // Final linear gain 0..1: volume × master volume × distance roll-off (0 when muted).
  float gain = 1;
  // −1 full left .. 1 full right.
  float pan = 0;
  float pitch = 1;
  bool loop = false;
};

// One play as it started, with the values that decided its gain.
struct AudioPlay {
  std::string clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool oneShot = false;
  float spatialBlend = 0;
  // Distance to the listener in world units (0 for 2D sounds).
  float distance = 0;
  float gain = 1;
  float pan = 0;
  // Real time of the start, seconds since start-up.
  double startedAt = 0;
};

// Where sounds go: SDL_mixer in the window, a recorder headless.
class IAudioOutput {
 public:
  virtual ~IAudioOutput() = default;
  // Starts a voice; 0 when nothing sounds (silent clip, no channel). `play` describes it for recorders.
  virtual VoiceId Start(const AudioClip& clip, const VoiceParams& params, const AudioPlay& play) = 0;
  virtual void Update(VoiceId voice, const VoiceParams& params) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void Stop(VoiceId voice) = 0;
  // Length in seconds of a sound file, or a negative value when it cannot be read.
  virtual float ProbeLength(const std::string& path) = 0;
};

// Plays nothing and remembers every start, so tests can read what would have sounded. File lengths come
// from the headers of WAV and Ogg Vorbis files, so clip timing matches the window build's.
class RecordingAudioOutput final : public IAudioOutput {
 public:
  VoiceId Start(const AudioClip& clip, const VoiceParams& params, const AudioPlay& play) override;
  void Update(VoiceId voice, const VoiceParams& params) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void Stop(VoiceId voice) override;
  float ProbeLength(const std::string& path) override;

  std::vector<AudioPlay> Plays() const;
  // Voices started and not stopped.
  std::size_t LiveVoices() const;
  // The last parameters sent for a live voice (default values for an unknown one).
  VoiceParams Params(VoiceId voice) const;
  void Clear();

 private:
  struct Voice {
    VoiceId id;
    VoiceParams params;
    bool paused = false;
  };
  mutable std::mutex mutex_;
  std::vector<AudioPlay> plays_;
  std::vector<Voice> voices_;
  VoiceId next_ = 0;
};

// Reads the length of a WAV (PCM or float) or Ogg Vorbis file from its headers; negative when unknown.
float ReadSoundFileLength(const std::string& path);

// The output every audio source uses. A RecordingAudioOutput until a backend installs another.
class AudioOutput {
 public:
  static IAudioOutput& Get();
  static std::shared_ptr<IAudioOutput> Shared();
  static void Set(std::shared_ptr<IAudioOutput> output);
  // Installs a fresh recorder and answers it (tests).
  static std::shared_ptr<RecordingAudioOutput> UseRecorder();
};

}  // namespace engine
