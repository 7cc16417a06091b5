#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"

namespace engine {

// The play state of one clip in an Animation component.
class AnimationState {
 public:
  const std::string& name() const { return name_; }
  const AnimationClipPtr& clip() const { return clip_; }
  float length() const { return clip_ ? clip_->length : 0.0f; }
  float speed = 1;
  // Settable every frame; a cross-fade moves it on its own.
  float weight = 0;
  float time = 0;
  bool enabled = false;
  WrapMode wrapMode = WrapMode::Once;
  float normalizedTime() const { return length() > 0 ? time / length() : 0.0f; }
  void SetNormalizedTime(float t) { time = t * length(); }

 private:
  friend class Animation;
  std::string name_;
  AnimationClipPtr clip_;
  float fadeTarget_ = 0;
  float fadeRate_ = 0;
};

// Legacy clip playback: clips by name, one playing or several cross-fading by weight; events as the
// animator's. Advances in its Update by the scaled frame delta.
class Animation : public Component {
 public:
  Animation() = default;
  Animation(const Animation& other);

  // The default clip (also added under its name when missing).
  void SetClip(AnimationClipPtr clip);
  const AnimationClipPtr& clip() const { return defaultClip_; }
  bool playAutomatically = true;
  // The wrap mode of clips added from now on (Once and ClampForever stop or hold at the end).
  WrapMode wrapMode = WrapMode::Once;
  // How many different poses a second of playing shows: 0 a pose each frame; above 0, the clips are sampled
  // at whole steps of 1/samplesPerSecond of their time (the end of a clip that stops still shown), so a
  // large looping motion needs the window redrawn under it only that often.
  float samplesPerSecond = 0;

  void AddClip(AnimationClipPtr clip, std::string name);
  void RemoveClip(std::string_view name);
  AnimationClipPtr GetClip(std::string_view name) const;
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  AnimationState* GetState(std::string_view name);
  AnimationState* operator[](std::string_view name) { return GetState(name); }
  const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }

  // The default clip from its start; false without one.
  bool Play();
  // That clip from its start, the others stopped; false when there is no such clip.
  bool Play(std::string_view name);
  // Fades that clip in and the others out linearly over `fadeLength` seconds.
  void CrossFade(std::string_view name, float fadeLength = 0.3f);
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const;

  // Advances the playing clips by `dt` seconds, firing their events.
  void Step(float dt);
  // Writes the pose of the playing clips mixed by their weights (see PoseBlender).
  void Sample();

 protected:
  void Start() override;
  void Update() override;

 private:
  AnimationState* Find(std::string_view name) const;

  AnimationClipPtr defaultClip_;
  std::vector<std::unique_ptr<AnimationState>> states_;
  // Kept from frame to frame, so that playing allocates nothing.
  std::vector<AnimationState*> stepping_;
  PoseBlender blend_;
};

}  // namespace engine
