/*
 * Holds a sound's description and load state, without sample data.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, float lengthSeconds, std::string path, int frequency, int channels)
    : Object(std::move(name)),
      length_(lengthSeconds),
      path_(std::move(path)),
      frequency_(frequency),
      channels_(channels) {}

// Counts samples per channel: 0.5 seconds at 44100 gives 22050, whatever the channel count.
int AudioClip::samples() const {
  if (!std::isfinite(length_) || length_ <= 0) return 0;
  return static_cast<int>(std::lround(static_cast<double>(length_) * frequency_));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds, int frequency,
                                             int channels) {
  return std::make_shared<AudioClip>(std::move(name), lengthSeconds, std::string(), frequency, channels);
}

// Only the load state changes; path and length stay readable.
void AudioClip::ReleaseResources() {
  loadState_ = AudioDataLoadState::Unloaded;
}

}  // namespace engine
