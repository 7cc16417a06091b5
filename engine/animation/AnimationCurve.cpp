/*
 * Holds keyframes sorted by time and evaluates the cubic Hermite segment between two neighbours.
 * Evaluate folds a time outside the key range back into it by the wrap mode, finds the surrounding
 * pair by binary search and hands it to Hermite. The search relies on sorted keys, so the
 * constructor and SetKeys sort, while AddKey inserts in place.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/Exception.h"

namespace engine {

namespace {

// The stable sort keeps keys of equal time in the order given; at that exact time Evaluate answers
// the last of them, which makes a jump.
void SortKeys(std::vector<Keyframe>& keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

// Tangents are slopes in value per unit of time, hence the factor `d`. From (0, 0) to (2, 10) with
// flat tangents, t = 0.5 gives s = 0.25, h01 = 0.15625 and the value 1.5625.
float Hermite(const Keyframe& k0, const Keyframe& k1, float t) {
  const float d = k1.time - k0.time;
  if (!(d > 0.0f)) return k1.value;
  // Must come before the polynomial: at s = 0 an infinite tangent would be multiplied by zero and
  // give NaN.
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  const float s = (t - k0.time) / d;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  return h00 * k0.value + h10 * d * k0.outTangent + h01 * k1.value + h11 * d * k1.inTangent;
}

// Maps a time outside [start, end] into it for the looping modes.
float Wrap(float t, float start, float end, WrapMode mode) {
  const float span = end - start;
  if (!(span > 0.0f)) return start;
  switch (mode) {
    case WrapMode::Loop: {
      // fmod keeps the sign of its dividend, so times before the start need one span added: in [1,
      // 3], t = -0.5 gives -1.5, then 0.5, and lands on 1.5.
      float r = std::fmod(t - start, span);
      if (r < 0) r += span;
      return start + r;
    }
    case WrapMode::PingPong: {
      // One period runs forth and back, two spans long: in [0, 2], t = 3 gives r = 3 and folds to
      // 1.
      float r = std::fmod(t - start, 2.0f * span);
      if (r < 0) r += 2.0f * span;
      return start + (r <= span ? r : 2.0f * span - r);
    }
    default:
      return std::clamp(t, start, end);
  }
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  SortKeys(keys_);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}});
  const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  // With both inner tangents equal to the slope the cubic reduces to a straight line. The outer
  // tangents are not read by Evaluate.
  return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}});
  return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  keys_ = std::move(keys);
  SortKeys(keys_);
}

int AnimationCurve::AddKey(Keyframe key) {
  // upper_bound places the key after existing ones of the same time: adding 0.5 to times 0, 0.5, 1
  // answers index 2. Indices of later keys shift by one.
  auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  return static_cast<int>(keys_.insert(at, key) - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) {
  return AddKey(Keyframe{time, value, 0, 0});
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) throw ArgumentOutOfRange("Index out of bounds.");
  keys_.erase(keys_.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (keys_.size() == 1) return keys_.front().value;
  const float start = keys_.front().time;
  const float end = keys_.back().time;
  if (time < start) {
    if (preWrapMode != WrapMode::Loop && preWrapMode != WrapMode::PingPong) return keys_.front().value;
    time = Wrap(time, start, end, preWrapMode);
  } else if (time > end) {
    if (postWrapMode != WrapMode::Loop && postWrapMode != WrapMode::PingPong) return keys_.back().value;
    time = Wrap(time, start, end, postWrapMode);
  }
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  // Reached at exactly the last key's time, where no later key exists. A looping curve over [0, 1]
  // therefore shows its last value at 1, but its first at 2.
  if (hi == keys_.end()) return keys_.back().value;
  if (hi == keys_.begin()) return keys_.front().value;
  return Hermite(*(hi - 1), *hi, time);
}

}  // namespace engine
