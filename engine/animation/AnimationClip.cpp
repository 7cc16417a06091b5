#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void AnimationClip::SampleAnimation(GameObject& root, float time) const {
  for (const auto& c : curves) {
    Transform* t = c.path.empty() ? &root.transform() : root.transform().Find(c.path);
    if (!t) continue;
    const float v = c.curve.Evaluate(time);
    Vector3 p = t->localPosition();
    Vector3 s = t->localScale();
    switch (c.property) {
      case ClipProperty::LocalPositionX:
        p.x = v;
        t->SetLocalPosition(p);
        break;
      case ClipProperty::LocalPositionY:
        p.y = v;
        t->SetLocalPosition(p);
        break;
      case ClipProperty::LocalPositionZ:
        p.z = v;
        t->SetLocalPosition(p);
        break;
      case ClipProperty::LocalScaleX:
        s.x = v;
        t->SetLocalScale(s);
        break;
      case ClipProperty::LocalScaleY:
        s.y = v;
        t->SetLocalScale(s);
        break;
      case ClipProperty::LocalScaleZ:
        s.z = v;
        t->SetLocalScale(s);
        break;
      case ClipProperty::LocalEulerZ: {
        Vector3 e = t->localEulerAngles();
        e.z = v;
        t->SetLocalEulerAngles(e);
        break;
      }
      case ClipProperty::Active:
        t->gameObject().SetActive(v > 0.5f);
        break;
      case ClipProperty::Custom:
        if (c.apply) c.apply(t->gameObject(), v);
        break;
    }
  }
}

void ForEachEventCrossed(const AnimationClip& clip, double from, double to,
                         const std::function<void(const AnimationEvent&)>& fire) {
  if (clip.events.empty() || !(to > from)) return;
  std::vector<const AnimationEvent*> sorted;
  for (const auto& e : clip.events) sorted.push_back(&e);
  std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->time < b->time; });
  const double length = clip.length;
  if (!clip.loop || length <= 0) {
    for (const auto* e : sorted)
      if (e->time > from && e->time <= to) fire(*e);
    return;
  }
  // Loop k covers [k·length, (k + 1)·length); an event at the clip's end belongs to the loop it ends.
  const auto firstLoop = static_cast<long long>(std::floor(std::max(from, 0.0) / length));
  const auto lastLoop = static_cast<long long>(std::floor(to / length));
  for (long long k = firstLoop; k <= lastLoop; ++k) {
    for (const auto* e : sorted) {
      const double at = static_cast<double>(k) * length + e->time;
      if (at > from && at <= to) fire(*e);
    }
  }
}

bool AnimationEventReceiver::ReceiveAnimationEvent(const AnimationEvent& e) {
  bool handled = false;
  for (const auto& [name, fn] : handlers_) {
    if (name != e.functionName) continue;
    fn(e);
    handled = true;
  }
  return handled;
}

void AnimationEventReceiver::OnAnimationEvent(std::string functionName,
                                              std::function<void(const AnimationEvent&)> handler) {
  handlers_.emplace_back(std::move(functionName), std::move(handler));
}

void DispatchAnimationEvent(GameObject& target, const AnimationEvent& e, const char* who) {
  bool handled = false;
  for (auto* receiver : target.GetComponents<AnimationEventReceiver>()) {
    auto* component = dynamic_cast<Component*>(receiver);
    if (component && !component->enabled()) continue;
    handled = receiver->ReceiveAnimationEvent(e) || handled;
  }
  if (!handled)
    Log::Warning(std::string("[") + who + "] '" + target.name() + "' AnimationEvent '" + e.functionName +
                 "' has no receiver!");
}

}  // namespace engine
