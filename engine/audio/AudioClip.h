#pragma once

#include <memory>
#include <string>

#include "engine/scene/Object.h"

namespace engine {

enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

// A sound by name: its file (if any) and its length. A clip without a file plays silently; it still reads
// loaded, with the length it was given (0 when it has none), so callers' own fallbacks apply.
class AudioClip : public Object {
 public:
  AudioClip(std::string name, float lengthSeconds, std::string path = {}, int frequency = 44100,
            int channels = 2);

  // Seconds at pitch 1.
  float length() const { return length_; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  int samples() const;
  AudioDataLoadState loadState() const { return loadState_; }
  // The file it plays; empty for a silent clip.
  const std::string& path() const { return path_; }
  bool isSilent() const { return path_.empty(); }

  void SetLoadState(AudioDataLoadState state) { loadState_ = state; }

  // A silent clip of a given length (tests and placeholders).
  static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds, int frequency = 44100,
                                           int channels = 2);

 protected:
  void ReleaseResources() override;

 private:
  float length_;
  std::string path_;
  int frequency_;
  int channels_;
  AudioDataLoadState loadState_ = AudioDataLoadState::Loaded;
};

}  // namespace engine
