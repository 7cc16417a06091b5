/*
 * Builds the ready-made tweens that move, rotate, scale, punch, shake, resize and fade. Most
 * factories hand OnObject a getter, a setter, an end value and sometimes a mixer; it registers the
 * tween and ties it to the object. Where getter and setter must share state, as with a start
 * rotation or a path, both capture one shared_ptr that the getter fills, so the getter has to run
 * before the setter. PathMover follows the same kind of curve as a Tween subclass with its own
 * buffers, started through Play.
 */
#include "engine/tween/Shortcuts.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/ObjectTween.h"

namespace engine::tween {

namespace {

using detail::LerpMixer;
using detail::Mixer;
using detail::OnObject;

// Shortest signed turn equal to `d`. fmod leaves a value strictly between -360 and 360, so one
// shift is enough: 340 becomes -20, and -270 becomes 90.
float WrapDelta(float d) {
  d = std::fmod(d, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  // The `<=` sends -180 to 180, so a half turn goes the positive way whichever sign it came with.
  if (d <= -180.0f) d += 360.0f;
  return d;
}

// Shared by the world and local rotations: `local` picks the accessor pair once, and the lambdas
// below carry `read` and `write` by value, because they run long after this call returns.
std::shared_ptr<Tweener<Vector3>> RotateOn(Transform& t, Vector3 endEuler, float duration, RotateMode mode,
                                           bool local) {
  const auto read = [local](Transform& x) { return local ? x.localRotation() : x.rotation(); };
  const auto write = [local](Transform& x, Quaternion q) {
    local ? x.SetLocalRotation(q) : x.SetRotation(q);
  };
  if (mode == RotateMode::LocalAxisAdd) {
    // The start rotation is read when the tween starts; the tweened value is the angle added so far.
    auto startRotation = std::make_shared<Quaternion>(Quaternion::identity());
    // Both lambdas hold the same quaternion. The setter builds on the stored start, not on the
    // current rotation, so the added angle does not pile up from step to step.
    return OnObject<Transform, Vector3>(
        t,
        [startRotation, read](Transform& x) {
          *startRotation = read(x);
          // The tween runs from zero to `endEuler`, which here is the amount to add and not a
          // final orientation.
          return Vector3::zero();
        },
        [startRotation, write](Transform& x, const Vector3& added) {
          // Multiplying on the right applies the added angles about the object's own axes as they
          // stood at the start.
          write(x, *startRotation * Quaternion::Euler(added));
        },
        endEuler, duration);
  }
  // The plain lerp stays in place for FastBeyond360, so going from 10 to 370 makes a full turn.
  Mixer<Vector3> mix = LerpMixer<Vector3>();
  if (mode == RotateMode::Fast) {
    mix = [](const Vector3& a, const Vector3& b, float e, float) {
      // From 350 to 10 the raw difference of -340 wraps to 20, so halfway gives 360 and the end
      // gives 370, the same angle as 10.
      return Vector3{a.x + WrapDelta(b.x - a.x) * e, a.y + WrapDelta(b.y - a.y) * e,
                     a.z + WrapDelta(b.z - a.z) * e};
    };
  }
  return OnObject<Transform, Vector3>(
      t, [read](Transform& x) { return read(x).eulerAngles(); },
      [write](Transform& x, const Vector3& euler) { write(x, Quaternion::Euler(euler)); }, endEuler, duration,
      mix);
}

// A small deterministic hash to pick shake offsets, so runs repeat.
float Noise(unsigned seed, int segment, int axis) {
  // The arithmetic is unsigned, so overflow wraps in a defined way and the same seed, segment and
  // axis give the same number.
  unsigned h = seed * 374761393u + static_cast<unsigned>(segment) * 668265263u +
               static_cast<unsigned>(axis) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // The low 24 bits fit a float exactly; dividing by their maximum and rescaling gives a value
  // from -1 to 1, both ends included.
  return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF) * 2.0f - 1.0f;
}

}  // namespace

// The punch is a chain of `n` segments between targets. With vibrato 10, duration 0.5 and
// elasticity 1, n is 5 and the targets are 0, P, -0.8P, 0.6P, -0.4P and 0.
Vector3 PunchOffset(Vector3 punch, float t, float duration, int vibrato, float elasticity) {
  // At least two segments are needed: with one, both ends would be zero and nothing would move.
  const int n = std::max(2, static_cast<int>(std::floor(static_cast<float>(vibrato) * duration)));
  const float e = std::clamp(elasticity, 0.0f, 1.0f);
  const auto target = [&](int k) -> Vector3 {
    // The first and last targets are zero, so the punch leaves from rest and returns to it.
    if (k <= 0 || k >= n) return Vector3::zero();
    const float magnitude = 1.0f - static_cast<float>(k - 1) / static_cast<float>(n);
    // Odd targets swing along the punch and even ones against it. Elasticity scales just the
    // backward swings, so 0 gives pushes that fall back to rest without crossing it.
    return (k % 2 == 1) ? punch * magnitude : punch * (-e * magnitude);
  };
  t = std::clamp(t, 0.0f, 1.0f);
  // Returns an exact zero, so no rounding is left in the final value.
  if (t >= 1.0f) return Vector3::zero();
  const float scaled = t * static_cast<float>(n);
  const int i = std::min(n - 1, static_cast<int>(std::floor(scaled)));
  // Each segment is eased by itself. With the five segments above, t = 0.3 gives scaled 1.5:
  // segment 1, halfway, eased to 0.75, which lands at P - 1.8P * 0.75 = -0.35P.
  return Vector3::LerpUnclamped(target(i), target(i + 1),
                                Evaluate(Ease::OutQuad, scaled - static_cast<float>(i)));
}

std::shared_ptr<Tweener<Vector3>> DOMove(Transform& t, Vector3 end, float duration) {
  return OnObject<Transform, Vector3>(
      t, [](Transform& x) { return x.position(); }, [](Transform& x, const Vector3& v) { x.SetPosition(v); },
      end, duration);
}

std::shared_ptr<Tweener<Vector3>> DOLocalMove(Transform& t, Vector3 end, float duration) {
  return OnObject<Transform, Vector3>(
      t, [](Transform& x) { return x.localPosition(); },
      [](Transform& x, const Vector3& v) { x.SetLocalPosition(v); }, end, duration);
}

std::shared_ptr<Tweener<float>> DOLocalMoveX(Transform& t, float end, float duration) {
  return OnObject<Transform, float>(
      t, [](Transform& x) { return x.localPosition().x; },
      [](Transform& x, const float& v) {
        // The whole position is read back before each write, so an X tween and a Y tween can run
        // on one transform without undoing each other.
        auto p = x.localPosition();
        p.x = v;
        x.SetLocalPosition(p);
      },
      end, duration);
}

std::shared_ptr<Tweener<float>> DOLocalMoveY(Transform& t, float end, float duration) {
  return OnObject<Transform, float>(
      t, [](Transform& x) { return x.localPosition().y; },
      [](Transform& x, const float& v) {
        auto p = x.localPosition();
        p.y = v;
        x.SetLocalPosition(p);
      },
      end, duration);
}

std::shared_ptr<Tweener<float>> DOMoveY(Transform& t, float end, float duration) {
  return OnObject<Transform, float>(
      t, [](Transform& x) { return x.position().y; },
      [](Transform& x, const float& v) {
        // Same read-back as the local versions, but in world space: world x and z keep their
        // current values.
        auto p = x.position();
        p.y = v;
        x.SetPosition(p);
      },
      end, duration);
}

std::shared_ptr<Tweener<Vector3>> DOScale(Transform& t, Vector3 end, float duration) {
  return OnObject<Transform, Vector3>(
      t, [](Transform& x) { return x.localScale(); },
      [](Transform& x, const Vector3& v) { x.SetLocalScale(v); }, end, duration);
}

std::shared_ptr<Tweener<Vector3>> DOScale(Transform& t, float end, float duration) {
  return DOScale(t, Vector3{end, end, end}, duration);
}

std::shared_ptr<Tweener<Vector3>> DORotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode) {
  return RotateOn(t, endEuler, duration, mode, false);
}

std::shared_ptr<Tweener<Vector3>> DOLocalRotate(Transform& t, Vector3 endEuler, float duration,
                                                RotateMode mode) {
  return RotateOn(t, endEuler, duration, mode, true);
}

namespace {

// The end value is a placeholder: the mixer ignores it and returns the start plus PunchOffset,
// which is zero at the end, so the start value comes back.
std::shared_ptr<Tweener<Vector3>> Punch(Transform& t, Vector3 punch, float duration, int vibrato,
                                        float elasticity, bool scale) {
  auto tw = OnObject<Transform, Vector3>(
      t, [scale](Transform& x) { return scale ? x.localScale() : x.localPosition(); },
      [scale](Transform& x, const Vector3& v) { scale ? x.SetLocalScale(v) : x.SetLocalPosition(v); },
      Vector3::zero(), duration,
      [punch, duration, vibrato, elasticity](const Vector3& start, const Vector3&, float e, float) {
        return start + PunchOffset(punch, e, duration, vibrato, elasticity);
      });
  // PunchOffset expects a linear share and eases its own segments; another ease here would warp
  // their timing.
  tw->SetEase(Ease::Linear);
  return tw;
}

}  // namespace

std::shared_ptr<Tweener<Vector3>> DOPunchScale(Transform& t, Vector3 punch, float duration, int vibrato,
                                               float elasticity) {
  return Punch(t, punch, duration, vibrato, elasticity, true);
}

std::shared_ptr<Tweener<Vector3>> DOPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato,
                                                  float elasticity) {
  return Punch(t, punch, duration, vibrato, elasticity, false);
}

std::shared_ptr<Tweener<Vector3>> DOShakePosition(Transform& t, float duration, Vector3 strength, int vibrato,
                                                  unsigned seed) {
  // At least one segment, so a short shake with a low vibrato still moves and the index below
  // stays at 0 or more.
  const int n = std::max(1, static_cast<int>(std::floor(static_cast<float>(vibrato) * duration)));
  auto tw = OnObject<Transform, Vector3>(
      t, [](Transform& x) { return x.localPosition(); },
      [](Transform& x, const Vector3& v) { x.SetLocalPosition(v); }, Vector3::zero(), duration,
      [strength, n, seed](const Vector3& start, const Vector3&, float e, float) {
        // Lands on the start value itself, with no offset left over.
        if (e >= 1.0f) return start;
        // The direction holds for a whole segment and jumps at the next. With n = 5, e = 0.5 falls
        // in segment 2, and decay limits the offset to half of `strength`.
        const int segment = std::min(n - 1, static_cast<int>(e * static_cast<float>(n)));
        const float decay = 1.0f - e;
        return start + Vector3{strength.x * Noise(seed, segment, 0) * decay,
                               strength.y * Noise(seed, segment, 1) * decay,
                               strength.z * Noise(seed, segment, 2) * decay};
      });
  // A linear share keeps the segments equally long and the decay even.
  tw->SetEase(Ease::Linear);
  return tw;
}

// Measures at once, because PointAtShare relies on `lengths_` matching `points_`.
CatmullRomPath::CatmullRomPath(std::vector<Vector3> points) : points_(std::move(points)) { Measure(); }

void CatmullRomPath::Assign(Vector3 start, std::span<const Vector3> waypoints) {
  // Clearing keeps the capacity, which lets a path be laid again without allocating.
  points_.clear();
  points_.push_back(start);
  points_.insert(points_.end(), waypoints.begin(), waypoints.end());
  Measure();
}

void CatmullRomPath::Reserve(std::size_t points) {
  points_.reserve(points);
  // One entry for the start plus ten per segment: 4 points need 31. The guard keeps `points - 1`
  // from wrapping when `points` is 0.
  if (points > 1) lengths_.reserve(1 + (points - 1) * kSamplesPerSegment);
}

// Sums the straight distances between neighbouring samples, so the length is a close approximation
// of the curve's. With fewer than two points the table stays empty and Length() is 0.
void CatmullRomPath::Measure() {
  lengths_.clear();
  if (points_.size() < 2) return;
  lengths_.reserve(1 + (points_.size() - 1) * kSamplesPerSegment);
  lengths_.push_back(0);
  Vector3 previous = points_.front();
  for (std::size_t seg = 0; seg + 1 < points_.size(); ++seg) {
    // Starts at 1 because t = 0 is the previous segment's last sample; entry k therefore stands
    // for curve parameter k / 10, counted in segments.
    for (int i = 1; i <= kSamplesPerSegment; ++i) {
      const Vector3 p = PointOnSegment(seg, static_cast<float>(i) / kSamplesPerSegment);
      lengths_.push_back(lengths_.back() + (p - previous).magnitude());
      previous = p;
    }
  }
}

// Needs `segment + 1` to be a valid index. The curve passes through p1 at t = 0 and p2 at t = 1.
// With just two points the mirrored controls turn it into a straight line at even speed.
Vector3 CatmullRomPath::PointOnSegment(std::size_t segment, float t) const {
  const std::size_t n = points_.size();
  const Vector3 p1 = points_[segment];
  const Vector3 p2 = points_[segment + 1];
  // Mirrored controls beyond the ends.
  const Vector3 p0 = segment > 0 ? points_[segment - 1] : p1 - (p2 - p1);
  const Vector3 p3 = segment + 2 < n ? points_[segment + 2] : p2 + (p2 - p1);
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

// Finds the point by distance, not by curve parameter, which is what keeps the speed constant over
// uneven waypoints.
Vector3 CatmullRomPath::PointAtShare(float share) const {
  if (points_.empty()) return Vector3::zero();
  if (points_.size() == 1 || Length() <= 0) return points_.back();
  // An ease that overshoots, such as OutBack, is held at the ends of the path instead of running
  // past them.
  share = std::clamp(share, 0.0f, 1.0f);
  if (share >= 1.0f) return points_.back();
  const float target = share * Length();
  const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), target);
  // The first entry is 0 and `target` is not negative, so `hi` is at least 1 and `hi - 1` does not
  // wrap.
  const std::size_t hi = static_cast<std::size_t>(it - lengths_.begin());
  const std::size_t lo = hi - 1;
  const float span = lengths_[hi] - lengths_[lo];
  const float within = span > 0 ? (target - lengths_[lo]) / span : 0.0f;
  // Turns the table position back into segments. On two straight segments of length 10, share 0.75
  // gives target 15, entry 15 and sampleT 1.5: the middle of the second segment.
  const float sampleT = (static_cast<float>(lo) + within) / kSamplesPerSegment;
  // The cap keeps a value rounded up to the last point inside the final segment, where it reads as
  // t = 1.
  const auto segment = std::min(static_cast<std::size_t>(sampleT), points_.size() - 2);
  return PointOnSegment(segment, sampleT - static_cast<float>(segment));
}

namespace {

std::shared_ptr<Tweener<float>> PathOn(Transform& t, std::vector<Vector3> waypoints, float duration,
                                       bool local) {
  // The path starts where the object is when the tween starts.
  auto path = std::make_shared<CatmullRomPath>(std::vector<Vector3>{});
  return OnObject<Transform, float>(
      t,
      [path, waypoints = std::move(waypoints), local](Transform& x) {
        // The current position becomes the first point, so the caller's waypoints leave it out.
        std::vector<Vector3> points{local ? x.localPosition() : x.position()};
        points.insert(points.end(), waypoints.begin(), waypoints.end());
        *path = CatmullRomPath(std::move(points));
        // The tweened value is the share of the path's length, from 0 to 1; the ease acts on that
        // share.
        return 0.0f;
      },
      [path, local](Transform& x, const float& share) {
        const Vector3 p = path->PointAtShare(share);
        local ? x.SetLocalPosition(p) : x.SetPosition(p);
      },
      1.0f, duration);
}

}  // namespace

PathMover::PathMover(Transform& t, bool local) : transform_(t), local_(local) {}

// The waypoints are copied, so the span need only last for this call. Replay clears the started
// state, and the next step then calls Startup to lay the new path.
bool PathMover::Play(std::span<const Vector3> waypoints, float duration) {
  if (!IsActive()) return false;
  waypoints_.assign(waypoints.begin(), waypoints.end());
  duration_ = duration;
  return Replay();
}

void PathMover::Reserve(std::size_t waypoints) {
  waypoints_.reserve(waypoints);
  // One more than the waypoints, for the start position that Startup puts in front.
  path_.Reserve(waypoints + 1);
}

// Runs at the first step after each Play, so the path begins where the transform is by then. With
// the transform gone the start is zero, and Render writes nothing.
void PathMover::Startup() {
  const Vector3 start = !transform_ ? Vector3::zero() : local_ ? transform_->localPosition() : transform_->position();
  path_.Assign(start, waypoints_);
}

void PathMover::Render(double loopTime, bool backwards) {
  // A move of zero duration counts as finished, which also avoids dividing by zero.
  float linear = duration_ > 0 ? static_cast<float>(loopTime / duration_) : 1.0f;
  if (linear > 1.0f) linear = 1.0f;
  // Reversed before easing, so the way back retraces the same positions in the opposite order.
  if (backwards) linear = 1.0f - linear;
  if (!transform_) return;
  const Vector3 p = path_.PointAtShare(EaseOf(linear));
  local_ ? transform_->SetLocalPosition(p) : transform_->SetPosition(p);
}

std::shared_ptr<PathMover> MakePathMover(Transform& t, bool local) {
  auto mover = std::make_shared<PathMover>(t, local);
  mover->SetTarget(t);
  // Without this the mover would be killed on completion and a second Play would return false. It
  // joins the manager's list at its first Play, not here.
  mover->SetAutoKill(false);
  return mover;
}

std::shared_ptr<Tweener<float>> DOPath(Transform& t, std::vector<Vector3> waypoints, float duration) {
  return PathOn(t, std::move(waypoints), duration, false);
}

std::shared_ptr<Tweener<float>> DOLocalPath(Transform& t, std::vector<Vector3> waypoints, float duration) {
  return PathOn(t, std::move(waypoints), duration, true);
}

std::shared_ptr<Tweener<Vector2>> DOAnchorPos(RectTransform& t, Vector2 end, float duration) {
  return OnObject<RectTransform, Vector2>(
      t, [](RectTransform& x) { return x.anchoredPosition(); },
      [](RectTransform& x, const Vector2& v) { x.SetAnchoredPosition(v); }, end, duration);
}

std::shared_ptr<Tweener<float>> DOAnchorPosX(RectTransform& t, float end, float duration) {
  return OnObject<RectTransform, float>(
      t, [](RectTransform& x) { return x.anchoredPosition().x; },
      [](RectTransform& x, const float& v) {
        // Writes x with the current y, so X and Y tweens can overlap.
        x.SetAnchoredPosition({v, x.anchoredPosition().y});
      },
      end, duration);
}

std::shared_ptr<Tweener<float>> DOAnchorPosY(RectTransform& t, float end, float duration) {
  return OnObject<RectTransform, float>(
      t, [](RectTransform& x) { return x.anchoredPosition().y; },
      [](RectTransform& x, const float& v) {
        x.SetAnchoredPosition({x.anchoredPosition().x, v});
      },
      end, duration);
}

std::shared_ptr<Tweener<Vector2>> DOSizeDelta(RectTransform& t, Vector2 end, float duration) {
  return OnObject<RectTransform, Vector2>(
      t, [](RectTransform& x) { return x.sizeDelta(); },
      [](RectTransform& x, const Vector2& v) { x.SetSizeDelta(v); }, end, duration);
}

// No target is set here, so a tween that should end with an object needs SetTarget on the result.
std::shared_ptr<Tweener<Color>> DOColor(std::function<Color()> get, std::function<void(Color)> set, Color end,
                                        float duration) {
  return To<Color>(
      std::move(get), [set = std::move(set)](const Color& c) { set(c); }, end, duration);
}

std::shared_ptr<Tweener<float>> DOFade(std::function<Color()> get, std::function<void(Color)> set,
                                       float endAlpha, float duration) {
  // `get` is copied, not moved, because the setter below needs it too.
  return To<float>([get] { return get().a; },
                   [get, set = std::move(set)](const float& a) {
                     // Reads the colour afresh and replaces its alpha, so red, green and blue may
                     // change while the fade runs.
                     Color c = get();
                     c.a = a;
                     set(c);
                   },
                   endAlpha, duration);
}

std::shared_ptr<Tweener<float>> DOFade(std::function<float()> getAlpha, std::function<void(float)> setAlpha,
                                       float endAlpha, float duration) {
  return To(std::move(getAlpha), std::move(setAlpha), endAlpha, duration);
}

}  // namespace engine::tween
