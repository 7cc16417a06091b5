#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
class RectTransform;
}  // namespace engine

namespace engine::tween {

enum class RotateMode {
  // Each Euler component by its signed difference in (-180, 180].
  Fast,
  // Literal Euler values from start to end, full turns included.
  FastBeyond360,
  // The end value is added to the start rotation (about the local axes).
  LocalAxisAdd,
};

// Transform targets: the tween's target is the transform, so it dies with it and `Kill(transform)` ends it.
std::shared_ptr<Tweener<Vector3>> DOMove(Transform& t, Vector3 end, float duration);
std::shared_ptr<Tweener<Vector3>> DOLocalMove(Transform& t, Vector3 end, float duration);
std::shared_ptr<Tweener<float>> DOLocalMoveX(Transform& t, float end, float duration);
std::shared_ptr<Tweener<float>> DOLocalMoveY(Transform& t, float end, float duration);
std::shared_ptr<Tweener<float>> DOMoveY(Transform& t, float end, float duration);
std::shared_ptr<Tweener<Vector3>> DOScale(Transform& t, Vector3 end, float duration);
std::shared_ptr<Tweener<Vector3>> DOScale(Transform& t, float end, float duration);
std::shared_ptr<Tweener<Vector3>> DORotate(Transform& t, Vector3 endEuler, float duration,
                                           RotateMode mode = RotateMode::Fast);
std::shared_ptr<Tweener<Vector3>> DOLocalRotate(Transform& t, Vector3 endEuler, float duration,
                                                RotateMode mode = RotateMode::Fast);
// Ends exactly at the start value: n = max(2, floor(vibrato × duration)) segments from P through
// −P·E·(1 − 1/n), +P·(1 − 2/n), … to 0, each eased out.
std::shared_ptr<Tweener<Vector3>> DOPunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                                               float elasticity = 1.0f);
std::shared_ptr<Tweener<Vector3>> DOPunchPosition(Transform& t, Vector3 punch, float duration,
                                                  int vibrato = 10, float elasticity = 1.0f);
// Random offsets within `strength`, decaying to the start value at the end.
std::shared_ptr<Tweener<Vector3>> DOShakePosition(Transform& t, float duration, Vector3 strength,
                                                  int vibrato = 10, unsigned seed = 1);

// From the current position through `waypoints` on a Catmull-Rom curve (end controls mirrored), at
// constant speed along its length (10 samples per segment); the ease shapes the share of the length.
std::shared_ptr<Tweener<float>> DOPath(Transform& t, std::vector<Vector3> waypoints, float duration);
std::shared_ptr<Tweener<float>> DOLocalPath(Transform& t, std::vector<Vector3> waypoints, float duration);

// The curve DOPath follows, for tests and previews: `share` of the arc length, 0..1.
class CatmullRomPath {
 public:
  static constexpr int kSamplesPerSegment = 10;
  CatmullRomPath() = default;
  explicit CatmullRomPath(std::vector<Vector3> points);
  // The same curve as a path made from `start` followed by `waypoints`, built in this path's buffers, so a
  // path laid again and again takes nothing from the heap once they have grown.
  void Assign(Vector3 start, std::span<const Vector3> waypoints);
  // Room for a path of `points` points.
  void Reserve(std::size_t points);
  Vector3 PointAtShare(float share) const;
  float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

 private:
  void Measure();
  Vector3 PointOnSegment(std::size_t segment, float t) const;
  std::vector<Vector3> points_;
  // Cumulative arc length at each sample (kSamplesPerSegment per segment, plus the start).
  std::vector<float> lengths_;
};

// A path move kept for replays: one tween on a transform that plays again and again along new waypoints,
// as DOPath would (its curve, speed along the length and ease), reusing its buffers, so the next move of a
// shuffle makes no tween and, once warm, takes nothing from the heap. It is never auto-killed: between
// moves it stays listed, completed, until it is killed, and its transform's destruction kills it at its
// next step, as for any tween targeting it.
class PathMover final : public Tween {
 public:
  PathMover(Transform& t, bool local);
  // Moves from where the transform is at the first step (in the next frame) through `waypoints` over
  // `duration` seconds; a move still running is replaced from where it stands. False once the mover was
  // killed: a new one is needed.
  bool Play(std::span<const Vector3> waypoints, float duration);
  // Room for moves of up to `waypoints` points, so even the first plays take nothing from the heap.
  void Reserve(std::size_t waypoints);
  float Duration() const override { return duration_; }

 protected:
  void Startup() override;
  void Render(double loopTime, bool backwards) override;

 private:
  Ref<Transform> transform_;
  bool local_;
  float duration_ = 0;
  std::vector<Vector3> waypoints_;
  CatmullRomPath path_;
};

std::shared_ptr<PathMover> MakePathMover(Transform& t, bool local = false);

std::shared_ptr<Tweener<Vector2>> DOAnchorPos(RectTransform& t, Vector2 end, float duration);
std::shared_ptr<Tweener<float>> DOAnchorPosX(RectTransform& t, float end, float duration);
std::shared_ptr<Tweener<float>> DOAnchorPosY(RectTransform& t, float end, float duration);
std::shared_ptr<Tweener<Vector2>> DOSizeDelta(RectTransform& t, Vector2 end, float duration);

// Colour and alpha over any getter and setter (graphics, canvas groups, materials). `target` keys kills.
std::shared_ptr<Tweener<Color>> DOColor(std::function<Color()> get, std::function<void(Color)> set, Color end,
                                        float duration);
std::shared_ptr<Tweener<float>> DOFade(std::function<Color()> get, std::function<void(Color)> set,
                                       float endAlpha, float duration);
std::shared_ptr<Tweener<float>> DOFade(std::function<float()> getAlpha, std::function<void(float)> setAlpha,
                                       float endAlpha, float duration);

// Offsets of a punch at linear share `t` (0..1); exposed for tests and custom punch targets.
Vector3 PunchOffset(Vector3 punch, float t, float duration, int vibrato, float elasticity);

}  // namespace engine::tween
