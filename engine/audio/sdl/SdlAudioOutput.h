#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace engine {

// Sounds through SDL_mixer for the window build. Channels are allocated on demand; pitch is applied by
// resampling the decoded clip once per (clip, pitch); gain and pan come computed from the engine.
// Main thread only. The headless build never creates one.
class SdlAudioOutput final : public IAudioOutput {
 public:
  // Opens the mixer on SDL's audio subsystem (initialising it when needed). Null, with a warning in the
  // log, when there is no audio device; callers then keep the silent recorder.
  static std::shared_ptr<SdlAudioOutput> Open(int frequency = 44100, int channels = 2, int chunkSize = 1024);
  ~SdlAudioOutput() override;

  VoiceId Start(const AudioClip& clip, const VoiceParams& params, const AudioPlay& play) override;
  void Update(VoiceId voice, const VoiceParams& params) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void Stop(VoiceId voice) override;
  float ProbeLength(const std::string& path) override;

  struct Impl;

 private:
  explicit SdlAudioOutput(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
