#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"

namespace engine {

class GameObject;

struct AnimationEvent {
  float time = 0;
  std::string functionName;
  int intParameter = 0;
  float floatParameter = 0;
  std::string stringParameter;
};

// What a clip curve drives on the object at `path` (relative to the animated object; empty = itself).
enum class ClipProperty {
  LocalPositionX,
  LocalPositionY,
  LocalPositionZ,
  LocalScaleX,
  LocalScaleY,
  LocalScaleZ,
  LocalEulerZ,
  // Active when the value is above 0.5.
  Active,
  // `apply` writes the value (graphic colour channels, canvas-group alpha and the like).
  Custom,
};

struct ClipCurve {
  std::string path;
  ClipProperty property = ClipProperty::Custom;
  AnimationCurve curve;
  std::function<void(GameObject&, float)> apply;
  // Names what a Custom curve writes, so that clips writing the same thing blend (see PoseBlender).
  std::string channel;
};

// A clip as data: length in seconds, loop flag, events and the curves of its pose.
struct AnimationClip {
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<AnimationEvent> events;
  std::vector<ClipCurve> curves;

  // Writes the pose at clip time `time` onto `root` (missing paths are skipped).
  void SampleAnimation(GameObject& root, float time) const;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

// The clip time at which a clip is sampled after `time` seconds of playing: wrapped when it loops, held at
// its end otherwise.
float ClipSampleTime(const AnimationClip& clip, double time);

// Mixes the poses of several clips by weight, as blending and cross-fading show them. The values written
// to one property (same path and property; Custom curves: same path and channel) are averaged by weight,
// normalised when the weights sum to more than 1; below 1 the rest of the weight keeps the property's
// current value. Active follows the mixed value (above 0.5). Custom curves have no value to read back:
// named ones are averaged over the clips that write them, unnamed ones are written clip by clip, the
// heaviest last. Apply empties it and keeps its storage, so a blender kept from frame to frame mixes
// without allocating.
class PoseBlender {
 public:
  // The clip's pose at clip time `time` with `weight`; zero or negative weights add nothing.
  void Add(const AnimationClip& clip, float time, float weight);
  void Apply(GameObject& root);

 private:
  struct Entry {
    const ClipCurve* curve = nullptr;
    float sum = 0;
    float weight = 0;
  };
  std::vector<Entry> entries_;
};

// Calls `fire` for every event whose time lies in (from, to] of a clip's time, in time order, with
// loops unrolled for a looping clip. `from` below 0 means "before the start" so time-0 events fire.
void ForEachEventCrossed(const AnimationClip& clip, double from, double to,
                         const std::function<void(const AnimationEvent&)>& fire);
// The same for a clip's events played `loop`ing or not, whatever the clip's own flag.
void ForEachEventCrossed(const AnimationClip& clip, bool loop, double from, double to,
                         const std::function<void(const AnimationEvent&)>& fire);

// A component that answers animation events by function name.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  // Answers whether this receiver has a handler of that name (and ran it).
  bool ReceiveAnimationEvent(const AnimationEvent& e);
  // Several handlers of one name run in registration order.
  void OnAnimationEvent(std::string functionName, std::function<void(const AnimationEvent&)> handler);

 protected:
  // Drops every handler. A receiver copied from a live one starts with the source's handlers, which still
  // call the source object, so the copy clears them before it registers its own.
  void ClearAnimationEventHandlers() { handlers_.clear(); }

 private:
  std::vector<std::pair<std::string, std::function<void(const AnimationEvent&)>>> handlers_;
};

// Sends `e` to every receiver component on `target`; warns when nothing handles it. `who` prefixes the line.
void DispatchAnimationEvent(GameObject& target, const AnimationEvent& e, const char* who);

}  // namespace engine
