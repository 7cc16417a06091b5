/*
 * Plays named clips on a game object, alone or mixed by weight. Play, CrossFade and Stop set up
 * the states; Step then advances the enabled ones, fires the events they cross, moves fading
 * weights and calls Sample, which writes the mixed pose. Update runs Step with the scaled frame
 * delta. A state is a separate heap object, so its address holds until its clip is removed.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {

Animation::Animation(const Animation& other)
    : Component(other),
      playAutomatically(other.playAutomatically),
      wrapMode(other.wrapMode),
      samplesPerSecond(other.samplesPerSecond),
      defaultClip_(other.defaultClip_) {
  // Each state is duplicated, so the two components play independently. stepping_ is not copied,
  // as its pointers belong to the other component's states.
  for (const auto& s : other.states_) {
    auto copy = std::make_unique<AnimationState>(*s);
    copy->enabled = false;
    copy->time = 0;
    copy->weight = 0;
    states_.push_back(std::move(copy));
  }
}

void Animation::SetClip(AnimationClipPtr clip) {
  defaultClip_ = std::move(clip);
  if (defaultClip_ && !Find(defaultClip_->name)) AddClip(defaultClip_, defaultClip_->name);
}

void Animation::AddClip(AnimationClipPtr clip, std::string name) {
  if (!clip) return;
  // A known name gets the new clip inside its existing state, which keeps its time, weight and
  // wrap mode.
  if (AnimationState* existing = Find(name)) {
    existing->clip_ = std::move(clip);
    return;
  }
  auto s = std::make_unique<AnimationState>();
  s->name_ = std::move(name);
  // Read from the clip before the move below empties the pointer. A looping clip overrides the
  // component's wrap mode.
  s->wrapMode = clip->loop ? WrapMode::Loop : wrapMode;
  s->clip_ = std::move(clip);
  states_.push_back(std::move(s));
}

void Animation::RemoveClip(std::string_view name) {
  // Destroys the state, so pointers from GetState to it end here. The default clip pointer stays,
  // but Play() returns false once its state is gone.
  std::erase_if(states_, [&](const auto& s) { return s->name() == name; });
}

AnimationState* Animation::Find(std::string_view name) const {
  for (const auto& s : states_)
    if (s->name() == name) return s.get();
  return nullptr;
}

AnimationState* Animation::GetState(std::string_view name) {
  return Find(name);
}

AnimationClipPtr Animation::GetClip(std::string_view name) const {
  const AnimationState* s = Find(name);
  return s ? s->clip() : nullptr;
}

bool Animation::Play() {
  return defaultClip_ && Play(defaultClip_->name);
}

bool Animation::Play(std::string_view name) {
  AnimationState* target = Find(name);
  if (!target) return false;
  for (const auto& s : states_) {
    if (s.get() == target) continue;
    s->enabled = false;
    s->weight = 0;
    s->time = 0;
    s->fadeRate_ = 0;
  }
  target->enabled = true;
  target->weight = 1;
  target->fadeRate_ = 0;
  // Events at time 0 fire at the first step.
  target->time = -1e-6f;
  return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
  AnimationState* target = Find(name);
  if (!target) return;
  if (fadeLength <= 0) {
    Play(name);
    return;
  }
  // Weight per second: a fade of 0.25 s gives 4, so a 0.05 s step moves a weight by 0.2 and a full
  // fade takes five steps.
  const float rate = 1.0f / fadeLength;
  for (const auto& s : states_) {
    if (s.get() == target) continue;
    if (!s->enabled) continue;
    s->fadeTarget_ = 0;
    s->fadeRate_ = rate;
  }
  // A target already playing keeps its time and weight and fades up from there.
  if (!target->enabled) {
    target->enabled = true;
    // Events fire when later than the old time and up to the new one, so starting at exactly 0
    // would skip an event at 0.
    target->time = -1e-6f;
    target->weight = 0;
  }
  target->fadeTarget_ = 1;
  target->fadeRate_ = rate;
}

void Animation::Stop() {
  for (const auto& s : states_) {
    s->enabled = false;
    s->time = 0;
    s->fadeRate_ = 0;
  }
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* s = Find(name)) {
    s->enabled = false;
    s->time = 0;
    s->fadeRate_ = 0;
  }
}

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationState* s = Find(name);
  return s && s->enabled;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

void Animation::Start() {
  if (playAutomatically) Play();
}

void Animation::Update() {
  Step(Time::deltaTime());
}

void Animation::Step(float dt) {
  // Events may start or stop clips: walk a snapshot of the playing ones, in a list kept from step to step
  // (a step an event starts gets a list of its own).
  std::vector<AnimationState*> playing = std::move(stepping_);
  // Drops the pointers of the previous step; just the capacity is reused.
  playing.clear();
  for (const auto& s : states_)
    if (s->enabled) playing.push_back(s.get());
  for (AnimationState* s : playing) {
    // An event of an earlier clip in this walk may have stopped this one.
    if (!s->enabled || !s->clip()) continue;
    const float from = s->time;
    // The clamp removes the tiny negative start. Looping time is not wrapped here: it keeps
    // growing, which lets the event search tell one loop from the next.
    s->time = std::max(s->time, 0.0f) + dt * s->speed;
    const bool loops = s->wrapMode == WrapMode::Loop || s->wrapMode == WrapMode::PingPong;
    ForEachEventCrossed(*s->clip(), loops, from, s->time, [this](const AnimationEvent& e) {
      // Checked for each event, since a handler may disable this component partway through.
      if (isActiveAndEnabled()) DispatchAnimationEvent(gameObject(), e, "Animation");
    });
    if (s->fadeRate_ > 0) {
      const float stepW = s->fadeRate_ * dt;
      // The min and max stop the weight exactly on its target, which makes the equality test below
      // reliable.
      s->weight = s->weight < s->fadeTarget_ ? std::min(s->fadeTarget_, s->weight + stepW)
                                             : std::max(s->fadeTarget_, s->weight - stepW);
      if (s->weight == s->fadeTarget_) {
        s->fadeRate_ = 0;
        if (s->fadeTarget_ <= 0) {
          // Faded out before Sample runs, so the clip no longer adds to the pose.
          s->enabled = false;
          s->time = 0;
        }
      }
    }
  }
  stepping_ = std::move(playing);
  Sample();
  // A clip played once ends after its last pose was written.
  for (const auto& s : states_) {
    // ClampForever is not ended here: it stays enabled and Sample holds its last pose.
    if (s->enabled && s->wrapMode == WrapMode::Once && s->time >= s->length()) {
      s->enabled = false;
      s->time = 0;
    }
  }
}

void Animation::Sample() {
  for (const auto& s : states_) {
    if (!s->enabled || !s->clip() || s->clip()->curves.empty()) continue;
    const float length = s->length();
    float t = std::max(s->time, 0.0f);
    // A clip past its end skips the rounding to whole steps, which could otherwise show a pose
    // before the last. At 10 samples a second, 0.37 becomes 0.3.
    const bool ended = s->wrapMode != WrapMode::Loop && s->wrapMode != WrapMode::PingPong && t >= length;
    // A hair over a whole step counts as that step, whatever the rounding of the frame times summed.
    if (samplesPerSecond > 0 && !ended) t = std::floor(t * samplesPerSecond + 1e-3f) / samplesPerSecond;
    if (length > 0) {
      if (s->wrapMode == WrapMode::Loop)
        t = std::fmod(t, length);
      else if (s->wrapMode == WrapMode::PingPong) {
        // One cycle is there and back: with length 2, time 3 is past the turn and reads the pose
        // at 1.
        t = std::fmod(t, 2 * length);
        if (t > length) t = 2 * length - t;
      } else
        t = std::min(t, length);
    }
    blend_.Add(*s->clip(), t, s->weight);
  }
  // Apply also empties the blender for the next call. Where weights total under 1, the object's
  // current value fills the rest: 8 at weight 0.25 over a current 4 gives 5.
  blend_.Apply(gameObject());
}

}  // namespace engine
