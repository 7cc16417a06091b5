/*
 * Four independent scene behaviours: one plays random animation clips, one moves its object by
 * timers, one drives a pair of buttons from a looping tween, and one merges child meshes. The
 * first two set themselves up in Start and advance from Update using the engine clock. The button
 * view builds its tween in Awake and lets the enable and disable callbacks restart or pause it,
 * while the mesh merger does its whole job once in Awake. They share no state with one another,
 * and optional references are tested before use.
 */
#include "core/view/AnimationBehaviours.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/task/Waits.h"
#include "engine/tween/Ease.h"

// --- AnimationControl_Legacy ---

void AnimationControl_Legacy::Start() {
  // An assigned component takes precedence over the lookup on this object. Each failed check below
  // disables the behaviour and returns before the timer is set.
  if (!targetAnimation) targetAnimation = gameObject().GetComponent<engine::Animation>();
  if (!targetAnimation) {
    engine::Log::Error("AnimationControll_Legacy: No Animation component found or assigned!");
    SetEnabled(false);
    return;
  }
  // Runs before the empty check, so a list left blank in the scene can still be filled from the
  // component. Filling replaces names entered by hand.
  if (autoFillAnimations) {
    RefreshAnimationList();
    if (!animationNames.empty())
      engine::Log::Info("AnimationControll_Legacy: Filled animation list with " +
                        std::to_string(animationNames.size()) + " animations.");
  }
  if (animationNames.empty()) {
    engine::Log::Warning("AnimationControll_Legacy: No animation names available! Disabling script.");
    SetEnabled(false);
    return;
  }
  if (targetAnimation->GetClipCount() == 0) {
    engine::Log::Warning("AnimationControll_Legacy: No animation clips found in Animation component!");
    SetEnabled(false);
    return;
  }
  // Draws the first wait here, so a clip doesn't start at once; with the default range the first
  // draw lies between 3 and 7 seconds.
  SetRandomInterval();
  // Pushes the configured speed through the setter, which clamps it and writes it to the
  // component's states.
  SetPlaybackSpeed(playbackSpeed);
}

void AnimationControl_Legacy::Update() {
  // The next time is counted from the moment a clip is started, not from its end, so an interval
  // shorter than a clip cross-fades out of it midway.
  if (engine::Time::time() < _nextPlayTime) return;
  PlayRandomAnimation();
  SetRandomInterval();
}

void AnimationControl_Legacy::SetRandomInterval() {
  _currentInterval = engine::Random::Range(intervalMin, intervalMax);
  _nextPlayTime = engine::Time::time() + _currentInterval;
}

void AnimationControl_Legacy::PlayRandomAnimation() {
  // The list can run empty after Start as missing names are dropped; the timer then keeps running
  // but nothing is played.
  if (animationNames.empty() || !targetAnimation) return;
  // The index is used unchecked, so the draw has to stay below the list size: three names need 0,
  // 1 or 2.
  const int index = engine::Random::Range(0, static_cast<int>(animationNames.size()));
  // Taken as a copy because RemoveAnimationName below erases from the same vector; a reference to
  // the element would change while the erase compares against it.
  const std::string name = animationNames[static_cast<std::size_t>(index)];
  if (targetAnimation->GetClip(name)) {
    targetAnimation->CrossFade(name, GetCurrentFadeDuration());
    return;
  }
  engine::Log::Warning("AnimationControll_Legacy: Animation '" + name + "' not found in Animation component!");
  // A dropped name costs this turn: no other clip is tried until the next interval has passed.
  RemoveAnimationName(name);
}

void AnimationControl_Legacy::SetPlaybackSpeed(float newSpeed) {
  // Negative speeds become 0, so clips can be frozen but not played backwards through this setter.
  playbackSpeed = std::max(0.0f, newSpeed);
  if (!targetAnimation) return;
  // Speed belongs to each state, so a state added to the component later doesn't get it until this
  // is called again.
  for (const auto& state : targetAnimation->states()) state->speed = playbackSpeed;
}

void AnimationControl_Legacy::SetFadeDuration(float newFadeDuration) { fadeDuration = std::max(0.0f, newFadeDuration); }

// Keeps 0 <= fadeMin <= fadeMax. The maximum is raised to the minimum, not swapped with it: (0.5,
// 0.2) gives 0.5 and 0.5, and (-1, 0.2) gives 0 and 0.2.
void AnimationControl_Legacy::SetRandomFadeRange(float min, float max) {
  fadeMin = std::max(0.0f, min);
  fadeMax = std::max(fadeMin, max);
}

void AnimationControl_Legacy::PlayAnimation(const std::string& animationName, float customFadeDuration) {
  if (!targetAnimation || !targetAnimation->GetClip(animationName)) {
    engine::Log::Warning("AnimationControll_Legacy: Animation '" + animationName + "' not found!");
    return;
  }
  // A custom fade of 0 counts as given and is passed on. This call leaves the random timer alone,
  // so the next random clip may soon replace the requested one.
  targetAnimation->CrossFade(animationName, customFadeDuration >= 0 ? customFadeDuration : GetCurrentFadeDuration());
}

void AnimationControl_Legacy::PlayAnimationImmediate(const std::string& animationName) {
  if (!targetAnimation || !targetAnimation->GetClip(animationName)) {
    engine::Log::Warning("AnimationControll_Legacy: Animation '" + animationName + "' not found!");
    return;
  }
  targetAnimation->Play(animationName);
}

// Refusing duplicates keeps a name from gaining extra weight in the random draw.
void AnimationControl_Legacy::AddAnimationName(const std::string& animationName) {
  if (std::find(animationNames.begin(), animationNames.end(), animationName) == animationNames.end())
    animationNames.push_back(animationName);
}

void AnimationControl_Legacy::RemoveAnimationName(const std::string& animationName) {
  // Removes every copy of the name; a name not in the list leaves it unchanged.
  animationNames.erase(std::remove(animationNames.begin(), animationNames.end(), animationName), animationNames.end());
}

void AnimationControl_Legacy::RefreshAnimationList() {
  animationNames = GetAllAnimationClips();
}

std::vector<std::string> AnimationControl_Legacy::GetAllAnimationClips() const {
  std::vector<std::string> names;
  if (targetAnimation)
    for (const auto& state : targetAnimation->states()) names.push_back(state->name());
  return names;
}

float AnimationControl_Legacy::GetCurrentFadeDuration() const {
  // With random fades on, each call draws anew, so two calls in a row can give different
  // durations.
  return useRandomFadeDuration ? engine::Random::Range(fadeMin, fadeMax) : fadeDuration;
}

void AnimationControl_Legacy::StopAllAnimations() {
  if (targetAnimation) targetAnimation->Stop();
}

void AnimationControl_Legacy::StopAnimation(float fadeOutDuration) {
  if (!targetAnimation) return;
  // Starts a separate routine for each playing clip, so blended clips fade side by side, each from
  // its own weight.
  for (const auto& state : targetAnimation->states())
    if (targetAnimation->IsPlaying(state->name())) StartRoutine(FadeOut(state->name(), fadeOutDuration));
}

// The clip name is taken by value because the routine lives on across frames, after the caller's
// string may be gone.
engine::Routine AnimationControl_Legacy::FadeOut(std::string clip, float duration) {
  engine::AnimationState* state = targetAnimation ? targetAnimation->GetState(clip) : nullptr;
  if (!state) co_return;
  const float startWeight = state->weight;
  // With a start weight of 1, a duration of 0.4 and frames of 0.1 seconds, the weight goes 0.75,
  // 0.5, 0.25, 0. A duration of 0 or less skips the loop, and with it the division, and stops the
  // clip at once.
  for (float timer = 0; timer < duration;) {
    timer += engine::Time::deltaTime();
    state->weight = startWeight * (1 - engine::Mathf::Clamp01(timer / duration));
    co_await engine::NextFrame();
    // The component or the clip may have gone during the wait, so the state is looked up again
    // before its pointer is used.
    if (!targetAnimation || !(state = targetAnimation->GetState(clip))) co_return;
  }
  state->weight = 0;
  targetAnimation->Stop(clip);
}

// --- AnimationTrasformComplex ---

float AnimationTrasformComplex::Ease(float t) {
  // Both halves meet at 0.5, and the ends map to 0 and 1. For example 0.25 gives 0.125 and 0.75
  // gives 0.875.
  if (t < 0.5f) return 2 * t * t;
  const float rest = 2 - 2 * t;
  return 1 - rest * rest / 2;
}

void AnimationTrasformComplex::Start() {
  // Floating and tilting are computed from these starting values, not from the current transform,
  // so errors don't pile up over the frames.
  _initialScale = transform().localScale();
  _initialPosition = transform().position();
  _initialRotation = transform().eulerAngles();
  const float initialLength = _initialScale.magnitude();
  const float endLength = endScale.magnitude();
  startScale = _initialScale;
  // Only the length of the configured endScale counts; the proportions come from the object. An
  // initial (1, 2, 2) has length 3, so an endScale of length 6 becomes (2, 4, 4). A zero initial
  // scale would divide by zero and is kept as it is.
  endScale = initialLength > 0 ? _initialScale * (endLength / initialLength) : _initialScale;
  // Random starts put objects with the same settings out of step. The scale timer isn't included
  // and begins at 0.
  _floatTimer = isRandomStart ? engine::Random::Range(0.0f, 1.0f) : 0;
  _tiltTimer = isRandomStart ? engine::Random::Range(0.0f, 1.0f) : 0;
}

// One pass from end to end takes 1 / speed seconds. Overshoot is dropped at the ends: 0.95 plus a
// step of 0.1 gives 1, and the next step goes down. The ends return directly, since easing would
// leave 0 and 1 unchanged.
float AnimationTrasformComplex::PingPong(float& timer, bool& rising, float speed, bool eased) {
  timer += (rising ? speed : -speed) * engine::Time::deltaTime();
  if (timer > 1) {
    timer = 1;
    rising = false;
    return 1;
  }
  if (timer < 0) {
    timer = 0;
    rising = true;
    return 0;
  }
  return eased ? Ease(timer) : timer;
}

void AnimationTrasformComplex::Update() {
  engine::Transform& t = transform();
  const float dt = engine::Time::deltaTime();
  if (isRotating) {
    const float step = rotationSpeed * dt;
    t.Rotate({rotateX ? step : 0, rotateY ? step : 0, rotateZ ? step : 0});
  }
  if (isFloating) {
    const float u = PingPong(_floatTimer, _floatDirection, floatSpeed, useEasingForFloating);
    // Writes the whole world position, so while floating is on, movement applied from elsewhere is
    // overwritten.
    t.SetPosition(_initialPosition + engine::Vector3(0, u * floatHeight, 0));
  }
  if (isScaling) {
    _scaleTimer += scaleLerpSpeed * dt;
    // Folds the growing timer into a triangle wave with a period of 2: timer values 0, 0.5, 1 and
    // 1.5 give u of 0, 0.5, 1 and 0.5. The clamp holds a negative remainder at 0, which leaves the
    // start scale.
    const float s = std::clamp(std::fmod(_scaleTimer, 2.0f), 0.0f, 2.0f);
    float u = 1 - std::fabs(s - 1);
    if (useEasingForScaling) u = Ease(u);
    t.SetLocalScale(startScale + (endScale - startScale) * engine::Mathf::Clamp01(u));
  }
  if (isTilting) {
    const float u = engine::Mathf::Clamp01(PingPong(_tiltTimer, _tiltDirection, tiltSpeed, useEasingForTilting));
    // Maps 0..1 onto -tiltAngle..tiltAngle: with an angle of 10, u of 0, 0.5 and 0.75 gives -10, 0
    // and 5.
    const float angle = tiltAngle * 2 * u - tiltAngle;
    // Sets the full world rotation after the spin step above, so with both switched on the tilt
    // decides the final rotation.
    t.SetEulerAngles(_initialRotation + engine::Vector3(tiltX ? angle : 0, tiltY ? angle : 0, tiltZ ? angle : 0));
  }
}

// --- ControlButtonsAnimationView ---

ControlButtonsAnimationView::~ControlButtonsAnimationView() {
  // The tween's callbacks capture this object, so it has to be stopped before the object goes
  // away.
  if (_animTween) _animTween->Kill();
}

void ControlButtonsAnimationView::Awake() {
  // With a button missing no tween is made, which is why the other methods test _animTween first.
  if (!_leftButton || !_rightButton) return;
  _startLeftPos = _leftButton->anchoredPosition();
  _startRightPos = _rightButton->anchoredPosition();
  // One linear clock over the whole swing, out, pause and back, looping; the positions follow from it.
  const float cycle = std::max(0.0f, _forwardDuration) + kPauseSeconds + std::max(0.0f, _backDuration);
  _phase = 0;
  // The end value equals the duration, so under linear easing the phase is the number of seconds
  // into the swing. Forward 0.5 and back 0.4 give a cycle of 1 second.
  _animTween = engine::tween::To([this] { return _phase; }, [this](float phase) { Apply(phase); }, cycle, cycle);
  // Auto-kill is off so the same tween can be paused and restarted across disabling and enabling.
  _animTween->SetEase(engine::tween::Ease::Linear).SetLoops(-1).SetAutoKill(false).SetTarget(*this);
}

void ControlButtonsAnimationView::Apply(float phase) {
  _phase = phase;
  if (!_leftButton || !_rightButton) return;
  namespace tw = engine::tween;
  // These defaults are the outer positions, held during the pause when neither branch below
  // applies.
  float leftX = -_range;
  float rightX = _range;
  if (phase < _forwardDuration) {
    // A start x of -100, a range of 300 and a forward time of 0.5 give, at phase 0.25, u = 0.25
    // and a left x of -150. A forward time of 0 never enters this branch, so it isn't divided by.
    const float u = tw::Evaluate(tw::Ease::InQuad, phase / _forwardDuration);
    leftX = engine::Mathf::LerpUnclamped(_startLeftPos.x, -_range, u);
    rightX = engine::Mathf::LerpUnclamped(_startRightPos.x, _range, u);
  } else if (const float back = phase - _forwardDuration - kPauseSeconds; back >= 0) {
    // With the same numbers and a back time of 0.4, phase 0.8 is 0.2 into the return: u = 0.75 and
    // the left x is again -150. The min absorbs rounding past the end.
    const float u = _backDuration > 0 ? tw::Evaluate(tw::Ease::OutQuad, std::min(1.0f, back / _backDuration)) : 1;
    leftX = engine::Mathf::LerpUnclamped(-_range, _startLeftPos.x, u);
    rightX = engine::Mathf::LerpUnclamped(_range, _startRightPos.x, u);
  }
  // Only x is driven; y is read back from the button, so vertical changes made elsewhere survive.
  _leftButton->SetAnchoredPosition({leftX, _leftButton->anchoredPosition().y});
  _rightButton->SetAnchoredPosition({rightX, _rightButton->anchoredPosition().y});
}

void ControlButtonsAnimationView::OnEnable() {
  if (_animTween) _animTween->Restart();
}

void ControlButtonsAnimationView::OnDisable() {
  if (_animTween) _animTween->Pause();
}

// --- RuntimeStaticMeshCombiner ---

void RuntimeStaticMeshCombiner::Awake() {
  struct Group {
    std::shared_ptr<engine::Material> material;
    std::vector<engine::MeshFilter*> filters;
    std::vector<engine::MeshRenderer*> renderers;
  };
  // All sources are gathered before any batch is created, so the new batch children can't end up
  // among them.
  std::vector<Group> groups;
  for (engine::MeshFilter* filter : GetComponentsInChildren<engine::MeshFilter>(_includeInactive)) {
    // The object's own mesh is left out; only meshes on objects beneath it are merged.
    if (&filter->gameObject() == &gameObject() || !filter->sharedMesh) continue;
    auto* renderer = filter->gameObject().GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->enabled()) continue;
    if (_staticOnly && !filter->gameObject().isStatic) continue;
    // Combining reads the vertex data on the CPU, so an unreadable mesh is skipped and its
    // renderer stays enabled.
    if (!filter->sharedMesh->isReadable) {
      engine::Log::Warning("[MeshCombiner] Mesh '" + filter->sharedMesh->name() + "' on '" + filter->gameObject().name() +
                           "' is not readable. Enable Read/Write in import settings.");
      continue;
    }
    const std::shared_ptr<engine::Material> material = renderer->sharedMaterial();
    if (!material) continue;
    // Materials are matched by identity: two separate materials with equal settings make two
    // batches.
    auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.material == material; });
    if (group == groups.end()) group = groups.insert(groups.end(), Group{material, {}, {}});
    group->filters.push_back(filter);
    group->renderers.push_back(renderer);
  }
  const engine::Matrix4x4 toLocal = transform().worldToLocalMatrix();
  for (Group& group : groups) {
    std::vector<engine::CombineInstance> parts;
    // Goes from the part's space through world space into this object's space, which is the space
    // of the batch's parent.
    for (engine::MeshFilter* filter : group.filters)
      parts.push_back({filter->sharedMesh, 0, toLocal * filter->transform().localToWorldMatrix()});
    auto combined = engine::Mesh::Create("Combined_" + gameObject().name() + "_" + group.material->name());
    // 16-bit indices can address at most 65,536 vertices, which a merged mesh can easily exceed.
    combined->indexFormat = engine::IndexFormat::UInt32;
    engine::CombineMeshes(*combined, parts, true, true);
    combined->RecalculateBounds();
    engine::GameObject& batch = engine::GameObject::Create("[Batch] " + group.material->name(), &transform());
    batch.AddComponent<engine::MeshFilter>().SetMesh(combined);
    batch.AddComponent<engine::MeshRenderer>().SetSharedMaterial(group.material);
    // Only renderers that went into a batch are turned off, to avoid drawing the geometry twice;
    // their objects and other components remain.
    if (_disableSources)
      for (engine::MeshRenderer* renderer : group.renderers) renderer->SetEnabled(false);
  }
  if (!groups.empty())
    engine::Log::Info("[MeshCombiner] " + gameObject().name() + ": " + std::to_string(groups.size()) +
                      " batch(es) created.");
}
