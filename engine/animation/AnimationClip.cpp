#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Writes one curve's value onto the object it drives.
void Write(const ClipCurve& c, Transform* t, float v) {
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

Transform* Target(GameObject& root, const ClipCurve& c) {
  return c.path.empty() ? &root.transform() : root.transform().Find(c.path);
}

// The value a curve's property has now; nullopt for Custom curves.
std::optional<float> Current(const ClipCurve& c, const Transform& t) {
  switch (c.property) {
    case ClipProperty::LocalPositionX:
      return t.localPosition().x;
    case ClipProperty::LocalPositionY:
      return t.localPosition().y;
    case ClipProperty::LocalPositionZ:
      return t.localPosition().z;
    case ClipProperty::LocalScaleX:
      return t.localScale().x;
    case ClipProperty::LocalScaleY:
      return t.localScale().y;
    case ClipProperty::LocalScaleZ:
      return t.localScale().z;
    case ClipProperty::LocalEulerZ:
      return t.localEulerAngles().z;
    case ClipProperty::Active:
      return t.gameObject().activeSelf() ? 1.0f : 0.0f;
    case ClipProperty::Custom:
      break;
  }
  return std::nullopt;
}

bool SameTarget(const ClipCurve& a, const ClipCurve& b) {
  if (a.path != b.path || a.property != b.property) return false;
  return a.property != ClipProperty::Custom || (!a.channel.empty() && a.channel == b.channel);
}

}  // namespace

void AnimationClip::SampleAnimation(GameObject& root, float time) const {
  for (const auto& c : curves)
    if (Transform* t = Target(root, c)) Write(c, t, c.curve.Evaluate(time));
}

float ClipSampleTime(const AnimationClip& clip, double time) {
  double t = std::max(time, 0.0);
  if (clip.loop && clip.length > 0)
    t = std::fmod(t, static_cast<double>(clip.length));
  else
    t = std::min(t, static_cast<double>(clip.length));
  return static_cast<float>(t);
}

void PoseBlender::Add(const AnimationClip& clip, float time, float weight) {
  if (!(weight > 0)) return;
  for (const auto& c : clip.curves) {
    const float v = c.curve.Evaluate(time);
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return SameTarget(*e.curve, c); });
    if (it == entries_.end()) {
      entries_.push_back({&c, v * weight, weight});
      continue;
    }
    it->sum += v * weight;
    it->weight += weight;
  }
}

void PoseBlender::Apply(GameObject& root) {
  // Unnamed Custom curves cannot be mixed: the heaviest clip's value is written last. An insertion sort:
  // stable without the temporary buffer of std::stable_sort, and the entries are few.
  const auto before = [](const Entry& a, const Entry& b) {
    const bool aLone = a.curve->property == ClipProperty::Custom && a.curve->channel.empty();
    const bool bLone = b.curve->property == ClipProperty::Custom && b.curve->channel.empty();
    if (aLone != bLone) return bLone;
    return aLone && a.weight < b.weight;
  };
  for (std::size_t i = 1; i < entries_.size(); ++i)
    for (std::size_t j = i; j > 0 && before(entries_[j], entries_[j - 1]); --j) std::swap(entries_[j], entries_[j - 1]);
  for (const Entry& e : entries_) {
    Transform* t = Target(root, *e.curve);
    if (!t) continue;
    const float mean = e.sum / e.weight;
    float v = mean;
    if (e.weight < 1)
      if (std::optional<float> current = Current(*e.curve, *t)) {
        float keep = *current;
        // Angles read back in [0, 360): take the turn nearest to the clips' value.
        if (e.curve->property == ClipProperty::LocalEulerZ) keep = mean + std::remainder(keep - mean, 360.0f);
        v = e.sum + (1 - e.weight) * keep;
      }
    Write(*e.curve, t, v);
  }
  entries_.clear();
}

namespace {

// Visits a clip's events in time order, those of one time in their listed order. Clips list their events
// sorted almost always, so that case is a plain walk; otherwise each next event is picked from the list.
// Either way nothing is allocated: this runs on every animated frame.
template <class Visit>
void InTimeOrder(const std::vector<AnimationEvent>& events, Visit&& visit) {
  const auto byTime = [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; };
  if (std::is_sorted(events.begin(), events.end(), byTime)) {
    for (const AnimationEvent& e : events) visit(e);
    return;
  }
  // The visited events are those before (time, index) of the last one visited.
  const auto after = [&events](std::size_t i, std::size_t last) {
    return events[i].time > events[last].time || (events[i].time == events[last].time && i > last);
  };
  std::size_t last = events.size();
  for (std::size_t visited = 0; visited < events.size(); ++visited) {
    std::size_t next = events.size();
    for (std::size_t i = 0; i < events.size(); ++i) {
      if (last != events.size() && !after(i, last)) continue;
      if (next == events.size() || events[i].time < events[next].time) next = i;
    }
    if (next == events.size()) return;
    visit(events[next]);
    last = next;
  }
}

}  // namespace

void ForEachEventCrossed(const AnimationClip& clip, double from, double to,
                         const std::function<void(const AnimationEvent&)>& fire) {
  ForEachEventCrossed(clip, clip.loop, from, to, fire);
}

void ForEachEventCrossed(const AnimationClip& clip, bool loop, double from, double to,
                         const std::function<void(const AnimationEvent&)>& fire) {
  if (clip.events.empty() || !(to > from)) return;
  const double length = clip.length;
  if (!loop || length <= 0) {
    InTimeOrder(clip.events, [&](const AnimationEvent& e) {
      if (e.time > from && e.time <= to) fire(e);
    });
    return;
  }
  // Loop k covers [k·length, (k + 1)·length); an event at the clip's end belongs to the loop it ends.
  const auto firstLoop = static_cast<long long>(std::floor(std::max(from, 0.0) / length));
  const auto lastLoop = static_cast<long long>(std::floor(to / length));
  for (long long k = firstLoop; k <= lastLoop; ++k) {
    InTimeOrder(clip.events, [&](const AnimationEvent& e) {
      const double at = static_cast<double>(k) * length + e.time;
      if (at > from && at <= to) fire(e);
    });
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
  // The receivers are listed before any runs, as a handler may add components; an object's few fit on the
  // stack, so an event allocates nothing.
  constexpr std::size_t kOnStack = 8;
  std::array<AnimationEventReceiver*, kOnStack> few{};
  std::size_t count = 0;
  std::vector<AnimationEventReceiver*> many;
  target.ForEachComponent<AnimationEventReceiver>([&](AnimationEventReceiver& receiver) {
    if (count < kOnStack) few[count] = &receiver;
    ++count;
    return true;
  });
  if (count > kOnStack) many = target.GetComponents<AnimationEventReceiver>();
  bool handled = false;
  for (std::size_t i = 0; i < count; ++i) {
    AnimationEventReceiver* receiver = count > kOnStack ? many[i] : few[i];
    auto* component = dynamic_cast<Component*>(receiver);
    if (component && !component->enabled()) continue;
    handled = receiver->ReceiveAnimationEvent(e) || handled;
  }
  if (!handled)
    Log::Warning(std::string("[") + who + "] '" + target.name() + "' AnimationEvent '" + e.functionName +
                 "' has no receiver!");
}

}  // namespace engine
