#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

// Plays clips at its object's position. Playback runs on real time (it does not stop with the time
// scale): a clip that does not loop ends after length / |pitch| seconds. Any number of sources and
// one-shots sound at once. The gain sent to the output is volume × the listener's master volume × the
// roll-off at the listener distance (blended by spatialBlend), 0 when muted.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float volume = 1;
  float pitch = 1;
  bool mute = false;
  // Plays the clip when the source becomes enabled.
  bool playOnAwake = true;
  // 0 = 2D (no distance effect), 1 = fully 3D.
  float spatialBlend = 0;
  float minDistance = 1;
  float maxDistance = 500;
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  // Gain by listener distance in world units, for the custom mode (an animation curve's Evaluate).
  std::function<float(float)> customRolloff;

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Playing and not paused; false once a non-looping clip has run its length.
  bool isPlaying() const;
  // Seconds into the clip (at its own speed), wrapped for loops.
  float time() const;
  // Another voice of `oneShotClip` beside whatever plays; Stop ends it too.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShotClip, float volumeScale = 1);

  // Roll-off factor at `distance` for this source's settings (1 inside minDistance).
  float RolloffAt(float distance) const;
  // What the output gets now: gain and pan from the listener, pitch and loop.
  VoiceParams CurrentParams(float volumeScale = 1) const;
  // Distance to the listener (to the world origin when there is none).
  float ListenerDistance() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Voice {
    VoiceId id = 0;
    std::shared_ptr<AudioClip> clip;
    float volumeScale = 1;
    // Real-time seconds played so far, excluding the current run since `resumedAt`.
    double playedBefore = 0;
    double resumedAt = 0;
    bool loop = false;
  };
  bool Finished(const Voice& v, double now) const;
  double Elapsed(const Voice& v, double now) const;
  void StartVoice(Voice& v, const std::shared_ptr<AudioClip>& c, float volumeScale, bool loops, bool oneShot);
  void StopVoice(Voice& v);

  Voice main_;
  bool playing_ = false;
  bool paused_ = false;
  std::vector<Voice> oneShots_;
};

}  // namespace engine
