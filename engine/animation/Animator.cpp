/*
 * Runs a small state machine per controller layer, fires the clip events each step crosses and
 * writes the resulting pose to the object. Enabled animators sit in one shared registry that
 * StepAll walks from a hook behind the tween step. Update steps all layers first and applies the
 * pose afterwards. Layers point into the controller's data, so every change of controller goes
 * through Rebind. States and parameters are looked up by the CRC-32 hash of their names.
 */
#include "engine/animation/Animator.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace {

// Enabled animators in enabling order; main thread only, like the frame loop that steps them.
std::vector<Animator*>& Registry() {
  static std::vector<Animator*> animators;
  return animators;
}

// The static flag adds the hook once for the whole process; a second one would step each animator
// twice a frame. The hook captures no animator, so it may outlive them all. EnsureAttached runs on
// every registration.
void HookIntoFrameLoop() {
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    tween::TweenManager::Instance().AddAfterStepHook(
        [] { Animator::StepAll(Time::deltaTime(), Time::unscaledDeltaTime()); });
  }
  tween::TweenManager::Instance().EnsureAttached();
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
  const int h = Animator::StringToHash(name);
  return h == shortNameHash || h == fullPathHash;
}

Animator::Animator() = default;
// The copy shares the controller and settings but starts afresh: Rebind gives it default states
// and parameters, and length overrides and IK goals are not taken over. It is unregistered until
// it is enabled itself.
Animator::Animator(const Animator& other)
    : Component(other), updateMode(other.updateMode), speed(other.speed), controller_(other.controller_) {
  Rebind();
}
// Keeps the registry, which holds raw pointers, from pointing at a destroyed animator.
Animator::~Animator() {
  Unregister();
}

int Animator::StringToHash(std::string_view name) {
  const auto crc = crc32(0L, reinterpret_cast<const Bytef*>(name.data()), static_cast<uInt>(name.size()));
  // The cast keeps the 32 bits as they are, so a hash may well be negative.
  return static_cast<int>(static_cast<std::uint32_t>(crc));
}

void Animator::SetController(AnimatorControllerPtr controller) {
  // Releasing the old controller can leave the layers' `def` pointers dangling until Rebind clears
  // them, so nothing may read a layer between these two lines.
  controller_ = std::move(controller);
  Rebind();
}

// Discards all parameter values and playing states and builds them anew from the controller;
// without one, no layers or parameters remain. Length overrides survive. Pointers to a Param or
// Layer are invalid afterwards.
void Animator::Rebind() {
  params_.clear();
  layers_.clear();
  if (!controller_) return;
  for (const auto& p : controller_->parameters)
    params_.push_back({p, StringToHash(p.name), p.defaultFloat, p.defaultInt, p.defaultBool});
  for (const auto& l : controller_->layers) {
    Layer layer;
    // Points into the controller's own layer list, which `controller_` keeps alive.
    layer.def = &l;
    layer.weight = l.defaultWeight;
    for (const auto& state : l.states) {
      // Both hash lists run parallel to `states`, so an index found in them is the state's index.
      layer.shortHashes.push_back(StringToHash(state.name));
      layer.fullHashes.push_back(StringToHash(l.name + "." + state.name));
    }
    layer.state = FindState(layer, StringToHash(l.defaultState));
    // An unknown default state falls back to the first one. A layer without states stays at -1,
    // which StepLayer and ApplyPose skip.
    if (layer.state < 0 && !l.states.empty()) layer.state = 0;
    layers_.push_back(layer);
  }
}

void Animator::OnEnable() {
  Register();
}
void Animator::OnDisable() {
  Unregister();
}
void Animator::OnDestroy() {
  Unregister();
}

// The flag makes repeated calls harmless, so an animator is never listed, and stepped, twice.
void Animator::Register() {
  if (registered_) return;
  registered_ = true;
  Registry().push_back(this);
  HookIntoFrameLoop();
}

// Reached from disabling, destroying and the destructor alike; only the first call after a
// registration does anything.
void Animator::Unregister() {
  if (!registered_) return;
  registered_ = false;
  std::erase(Registry(), this);
}

void Animator::StepAll(float scaledDelta, float unscaledDelta) {
  // The snapshot's storage is kept from frame to frame, so a steady frame allocates nothing.
  static std::vector<Animator*> snapshot;
  // Event handlers may enable or disable animators, which changes the registry and would
  // invalidate iterators into it. One enabled during the walk is first stepped in the next walk.
  snapshot.assign(Registry().begin(), Registry().end());
  for (Animator* a : snapshot) {
    // An earlier animator's event may disable or destroy a later one.
    if (std::find(Registry().begin(), Registry().end(), a) == Registry().end()) continue;
    // `a` may be dereferenced only from here on: the search above compares the pointer alone and
    // has shown that it is still registered.
    if (!a->isActiveAndEnabled()) continue;
    a->Update(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta);
  }
}

// --- States ---

int Animator::FindState(const Layer& layer, int hash) const {
  // Matches the short or the full name; the first match in state order wins.
  for (std::size_t i = 0; i < layer.shortHashes.size(); ++i) {
    if (layer.shortHashes[i] == hash || layer.fullHashes[i] == hash) return static_cast<int>(i);
  }
  return -1;
}

float Animator::StateLength(const Layer& layer, int state) const {
  const auto& s = layer.def->states[static_cast<std::size_t>(state)];
  // Overrides are keyed by short name, so one applies to states of that name on every layer. A
  // state without a clip lasts 1 second.
  if (const auto it = lengthOverrides_.find(s.name); it != lengthOverrides_.end()) return it->second;
  return s.clip ? s.clip->length : 1.0f;
}

void Animator::OverrideStateLength(std::string_view stateName, float seconds) {
  // Written as a negation so that NaN removes the override too.
  if (!(seconds > 0))
    lengthOverrides_.erase(std::string(stateName));
  else
    lengthOverrides_[std::string(stateName)] = seconds;
}

float Animator::StateSpeed(const Layer& layer, int state) const {
  const auto& s = layer.def->states[static_cast<std::size_t>(state)];
  float multiplier = 1;
  // The multiplier is the parameter's float value; a parameter the controller does not declare
  // leaves it at 1.
  if (!s.speedParameter.empty())
    if (const Param* p = FindParam(StringToHash(s.speedParameter))) multiplier = p->f;
  return s.speed * multiplier;
}

bool Animator::HasState(int layer, int stateNameHash) const {
  if (layer < 0 || layer >= layerCount()) return false;
  return FindState(layers_[static_cast<std::size_t>(layer)], stateNameHash) >= 0;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  const int hash = StringToHash(stateName);
  // Only the first layer that has the state plays it, even with kAllLayers. The name is resolved
  // here so that the warning can show it rather than a hash.
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    if (layer != kAllLayers && static_cast<int>(i) != layer) continue;
    if (FindState(layers_[i], hash) >= 0) return Play(hash, static_cast<int>(i), normalizedTime);
  }
  Log::Warning("[Animator] '" + gameObject().name() + "' has no state '" + std::string(stateName) + "'");
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    if (layer != kAllLayers && static_cast<int>(i) != layer) continue;
    Layer& l = layers_[i];
    const int state = FindState(l, stateNameHash);
    if (state < 0) continue;
    l.state = state;
    // Without dropping the transition, the next steps would carry on the old fade and replace the
    // state just chosen.
    l.next = -1;
    l.transitionElapsed = 0;
    // -1 means "before the start", so events at time 0 are still to come. Otherwise 0.5 on a
    // 2-second state sets the clock to 1.0, and events up to there are skipped.
    l.time = normalizedTime <= 0 ? -1.0 : static_cast<double>(normalizedTime) * StateLength(l, state);
    return;
  }
  Log::Warning("[Animator] '" + gameObject().name() + "' has no state with hash " +
               std::to_string(stateNameHash));
}

// --- Stepping ---

void Animator::Update(float deltaSeconds) {
  // `speed` scales the whole step, transition progress included; each state's own speed is applied
  // later, in StepLayer.
  const double dt = static_cast<double>(deltaSeconds) * speed;
  for (auto& layer : layers_) StepLayer(layer, dt);
  ApplyPose();
}

void Animator::FireCrossed(const Layer& layer, int state, double from, double to) {
  const auto& clip = layer.def->states[static_cast<std::size_t>(state)].clip;
  if (!clip) return;
  ForEachEventCrossed(*clip, from, to, [this](const AnimationEvent& e) {
    // Checked per event, since a handler may disable the animator; the remaining events of the
    // step are then dropped.
    if (isActiveAndEnabled()) FireEvent(e);
  });
}

void Animator::StepLayer(Layer& layer, double dt) {
  if (layer.state < 0) return;
  const auto advance = [&](int state, double& time) {
    // `from` keeps the -1 of a fresh state while the clock counts from 0. A step of 0.1 at speed 1
    // covers (-1, 0.1], which includes events at time 0; the next covers (0.1, 0.2] and does not
    // repeat them. The clock is stored before firing, so handlers see the new time.
    const double from = time;
    time = std::max(time, 0.0) + dt * StateSpeed(layer, state);
    FireCrossed(layer, state, from, time);
  };
  if (layer.next >= 0) {
    advance(layer.state, layer.time);
    advance(layer.next, layer.nextTime);
    // Counts without the states' own speeds: a state playing at double speed still fades over the
    // transition's full duration.
    layer.transitionElapsed += dt;
    // The small slack ends the fade on this step when rounding leaves the sum short by no more
    // than that.
    if (layer.transitionElapsed + 1e-9 >= layer.transitionDuration) {
      layer.state = layer.next;
      // The incoming state keeps the time it gathered during the fade, so its clip does not jump
      // when it takes over.
      layer.time = layer.nextTime;
      layer.next = -1;
    }
    // No transition is looked for while one runs or on the step that ends it, so a fade is not
    // interrupted by another.
    return;
  }
  advance(layer.state, layer.time);
  // A zero step only writes the pose: a state played at its end stays there to be shown.
  if (dt <= 0) return;

  const std::string& current = layer.def->states[static_cast<std::size_t>(layer.state)].name;
  // Not wrapped for loops: 3 seconds into a 2-second state gives 1.5, so an exit time of 0.9, once
  // passed, stays passed. The lower bound avoids dividing by zero for an empty clip.
  const double normalized = std::max(layer.time, 0.0) / std::max(StateLength(layer, layer.state), 1e-6f);
  // Transitions from any state first, then the current state's, in authoring order.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& t : layer.def->transitions) {
      const bool fromAny = t.from.empty();
      if ((pass == 0) != fromAny) continue;
      if (!fromAny && t.from != current) continue;
      // Keeps a transition from any state from restarting its own target on every step its
      // conditions hold. One that names its source state may lead back to it.
      if (fromAny && t.to == current) continue;
      if (t.hasExitTime && normalized < t.exitTime) continue;
      if (!ConditionsHold(t)) continue;
      const int target = FindState(layer, StringToHash(t.to));
      if (target < 0) continue;
      // Triggers are used up only now that the transition is certain to be taken; a failed
      // condition or unknown target leaves them set.
      ConsumeTriggers(t);
      if (t.duration <= 0) {
        layer.state = target;
        // The new state's events at time 0 fire on the next step. At most one transition starts
        // per layer and step.
        layer.time = -1;
      } else {
        layer.next = target;
        layer.nextTime = -1;
        layer.transitionElapsed = 0;
        layer.transitionDuration = t.duration;
      }
      return;
    }
  }
}

bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
  for (const auto& c : t.conditions) {
    const Param* p = FindParam(StringToHash(c.parameter));
    // An undeclared parameter fails the transition whatever the mode, IfNot and NotEqual included.
    // A transition without conditions holds.
    if (!p) return false;
    using M = AnimatorConditionMode;
    using T = AnimatorControllerParameterType;
    // Integers are compared as floats, exact up to 16777216 in magnitude.
    const float value = p->def.type == T::Float ? p->f : static_cast<float>(p->i);
    bool ok = false;
    switch (c.mode) {
      case M::If:
        ok = p->b;
        break;
      case M::IfNot:
        ok = !p->b;
        break;
      case M::Greater:
        ok = value > c.threshold;
        break;
      case M::Less:
        ok = value < c.threshold;
        break;
      case M::Equals:
        ok = value == c.threshold;
        break;
      case M::NotEqual:
        ok = value != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::ConsumeTriggers(const AnimatorStateTransition& t) {
  // Only triggers are cleared; bools keep their value. Parameters are shared by all layers, which
  // step in order, so a trigger used by one layer is no longer set for those after it.
  for (const auto& c : t.conditions)
    if (Param* p = FindParam(StringToHash(c.parameter)))
      if (p->def.type == AnimatorControllerParameterType::Trigger) p->b = false;
}

void Animator::ApplyPose() {
  PoseBlender& blend = blender_;
  for (const auto& layer : layers_) {
    // Layers are applied one by one, so a later layer writes over the properties an earlier one
    // wrote. A weight of zero or less leaves the layer out of the pose, though its states and
    // events still run.
    if (layer.state < 0 || layer.weight <= 0) continue;
    // During a transition the two states mix linearly by its progress.
    float progress = 0;
    if (layer.next >= 0)
      progress =
          layer.transitionDuration > 0
              ? std::clamp(static_cast<float>(layer.transitionElapsed / layer.transitionDuration), 0.0f, 1.0f)
              : 1.0f;
    const auto add = [&](int state, double time, float weight) {
      const auto& clip = layer.def->states[static_cast<std::size_t>(state)].clip;
      if (clip && !clip->curves.empty()) blend.Add(*clip, ClipSampleTime(*clip, time), weight);
    };
    // 0.1 seconds into a 0.4-second fade, progress is 0.25: the old state weighs 0.75 and the new
    // one 0.25. Without a transition the current state weighs 1.
    add(layer.state, layer.time, 1 - progress);
    if (layer.next >= 0) add(layer.next, layer.nextTime, progress);
    blend.Apply(gameObject());
  }
}

void Animator::FireEvent(const AnimationEvent& e) {
  DispatchAnimationEvent(gameObject(), e, "Animator");
}

// --- Info ---

AnimatorStateInfo Animator::InfoOf(const Layer& layer, int state, double time) const {
  AnimatorStateInfo info;
  // Index -1 gives the default info with zero hashes and length, which is also what
  // GetNextAnimatorStateInfo answers outside a transition.
  if (state < 0) return info;
  const auto& s = layer.def->states[static_cast<std::size_t>(state)];
  info.shortNameHash = layer.shortHashes[static_cast<std::size_t>(state)];
  info.fullPathHash = layer.fullHashes[static_cast<std::size_t>(state)];
  info.length = StateLength(layer, state);
  info.speed = StateSpeed(layer, state);
  // Recovers the parameter's factor from the product: 3 at a state speed of 2 gives 1.5. A state
  // speed of 0 divides by 1 instead and reports 0.
  info.speedMultiplier = info.speed / (s.speed != 0 ? s.speed : 1.0f);
  info.loop = s.clip && s.clip->loop;
  // The -1 of a state not yet started reads as 0. 5 seconds into a 2-second state gives 2.5, two
  // full loops and a half.
  info.normalizedTime = info.length > 0 ? static_cast<float>(std::max(time, 0.0) / info.length) : 0.0f;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  const Layer& l = layers_[static_cast<std::size_t>(layer)];
  return InfoOf(l, l.state, l.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  const Layer& l = layers_[static_cast<std::size_t>(layer)];
  return InfoOf(l, l.next, l.nextTime);
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].next >= 0;
}

std::string Animator::GetLayerName(int layer) const {
  return layer >= 0 && layer < layerCount() ? layers_[static_cast<std::size_t>(layer)].def->name
                                            : std::string();
}

int Animator::GetLayerIndex(std::string_view name) const {
  for (std::size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i].def->name == name) return static_cast<int>(i);
  // The same value as kAllLayers, so handing a failed lookup on to Play searches every layer.
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < layerCount() ? layers_[static_cast<std::size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  // An unknown layer is ignored. The weight lasts until Rebind restores the controller's default.
  if (layer >= 0 && layer < layerCount()) layers_[static_cast<std::size_t>(layer)].weight = weight;
}

// --- Parameters ---

Animator::Param* Animator::FindParam(int hash) {
  for (auto& p : params_)
    if (p.hash == hash) return &p;
  return nullptr;
}

const Animator::Param* Animator::FindParam(int hash) const {
  for (const auto& p : params_)
    if (p.hash == hash) return &p;
  return nullptr;
}

namespace {
// Setting an undeclared parameter only logs this; it is not created. The getters and ResetTrigger
// stay silent.
void MissingParameter(int hash) {
  Log::Warning("[Animator] Parameter with hash " + std::to_string(hash) + " does not exist.");
}
}  // namespace

void Animator::SetTrigger(std::string_view name) {
  SetTrigger(StringToHash(name));
}
// The trigger stays set across steps until a transition uses it up or ResetTrigger clears it, so
// one set during a fade can still act afterwards.
void Animator::SetTrigger(int hash) {
  if (Param* p = FindParam(hash))
    p->b = true;
  else
    MissingParameter(hash);
}
void Animator::ResetTrigger(std::string_view name) {
  ResetTrigger(StringToHash(name));
}
void Animator::ResetTrigger(int hash) {
  if (Param* p = FindParam(hash)) p->b = false;
}
bool Animator::IsTriggerSet(std::string_view name) const {
  const Param* p = FindParam(StringToHash(name));
  return p && p->b;
}
void Animator::SetBool(std::string_view name, bool value) {
  SetBool(StringToHash(name), value);
}
void Animator::SetBool(int hash, bool value) {
  if (Param* p = FindParam(hash))
    p->b = value;
  else
    MissingParameter(hash);
}
bool Animator::GetBool(std::string_view name) const {
  return GetBool(StringToHash(name));
}
bool Animator::GetBool(int hash) const {
  const Param* p = FindParam(hash);
  return p && p->b;
}
void Animator::SetInteger(std::string_view name, int value) {
  SetInteger(StringToHash(name), value);
}
// Writes the integer slot only, whatever the declared type. Conditions on a Float parameter read
// the float slot and would not see this value.
void Animator::SetInteger(int hash, int value) {
  if (Param* p = FindParam(hash))
    p->i = value;
  else
    MissingParameter(hash);
}
int Animator::GetInteger(std::string_view name) const {
  return GetInteger(StringToHash(name));
}
int Animator::GetInteger(int hash) const {
  const Param* p = FindParam(hash);
  return p ? p->i : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
  SetFloat(StringToHash(name), value);
}
// State speed multipliers read this slot, so they follow SetFloat and not SetInteger.
void Animator::SetFloat(int hash, float value) {
  if (Param* p = FindParam(hash))
    p->f = value;
  else
    MissingParameter(hash);
}
float Animator::GetFloat(std::string_view name) const {
  return GetFloat(StringToHash(name));
}
float Animator::GetFloat(int hash) const {
  const Param* p = FindParam(hash);
  return p ? p->f : 0.0f;
}

}  // namespace engine
