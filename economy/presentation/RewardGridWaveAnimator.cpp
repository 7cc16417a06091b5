/*
 * Animates a reward grid in two stages, an entrance made of tweens and then an endless per-frame
 * wave. Each stage has its own cancellation source, and starting a stage again cancels its
 * previous run. The wave begins only if the entrance ran to its end. PrepareForShow sets the state
 * the entrance starts from, so it belongs before PlayAppear.
 */
#include "economy/presentation/RewardGridWaveAnimator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAll.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Graphic.h"

namespace tw = engine::tween;

namespace {

// Leaves the pointer null, which stands for "nothing running", so calling it again does nothing.
void CancelAndDispose(std::unique_ptr<engine::CancellationTokenSource>& source) {
  if (!source) return;
  source->Cancel();
  source->Dispose();
  source.reset();
}

}  // namespace

// A copy made from a template takes the settings only: the animations running on the template are its own
// and start afresh on the copy when it shows.
RewardGridWaveAnimator::RewardGridWaveAnimator(const RewardGridWaveAnimator& other)
    : engine::Component(other),
      _resultContainer(other._resultContainer),
      _appearDuration(other._appearDuration),
      _appearScaleFrom(other._appearScaleFrom),
      _appearEase(other._appearEase),
      _amplitude(other._amplitude),
      _frequency(other._frequency),
      _phaseDelay(other._phaseDelay) {}

void RewardGridWaveAnimator::PrepareForShow() {
  if (!_resultContainer) return;
  _resultContainer->SetAlpha(0);
  _resultContainer->transform().SetLocalScale(engine::Vector3(_appearScaleFrom, _appearScaleFrom, _appearScaleFrom));
}

engine::Task<> RewardGridWaveAnimator::PlayAppear(Targets waveTargets) {
  // Without a container there is no entrance, and the wave is not started either.
  if (!_resultContainer) co_return;
  CancelAndDispose(_appearCts);
  _appearCts = std::make_unique<engine::CancellationTokenSource>();
  // Kept as a local, so the check after the wait looks at this entrance's own source even when a
  // newer one has replaced _appearCts.
  const engine::CancellationToken token = _appearCts->Token();

  engine::ui::CanvasGroup& group = *_resultContainer;
  engine::Transform& container = group.transform();
  auto fade = tw::DOFade(group, 1, _appearDuration);
  fade->SetEase(tw::Ease::Linear);
  // The two scale steps split the duration 60 to 40, so they end together with the fade: at 0.4
  // seconds, 0.24 up to 0.9 and 0.16 on to full size.
  auto grow = tw::DOScale(container, 0.9f, _appearDuration * 0.6f);
  grow->SetEase(_appearEase);
  auto settle = tw::DOScale(container, 1.0f, _appearDuration * 0.4f);
  settle->SetEase(tw::Ease::InOutSine);
  auto scale = tw::MakeSequence();
  scale->Append(grow).Append(settle);
  // Ties the sequence to the transform, the same object Stop hands to Kill.
  scale->SetTarget(container);

  engine::Task<> both = engine::WhenAll(fade->AwaitForCompletion(), scale->AwaitForCompletion());
  engine::Task<> appear = both.AttachExternalCancellation(token);
  // Cancellation arrives as a true result instead of an exception, so a replaced entrance ends
  // quietly for its caller.
  engine::Task<bool> ended = appear.SuppressCancellation();
  const bool cancelled = co_await ended;
  if (cancelled || token.IsCancellationRequested()) co_return;
  StartWave(std::move(waveTargets));
}

void RewardGridWaveAnimator::StartWave(Targets targets) {
  // A wave still running from an earlier show ends here, so overlapping shows never leave a loop behind.
  CancelAndDispose(_cts);
  _cts = std::make_unique<engine::CancellationTokenSource>();
  _originalPositions.clear();
  // Wherever the tiles stand now becomes their rest position, so the layout must be settled by
  // this point. A missing target still gets an entry, which keeps the indices of both lists
  // aligned.
  for (const engine::Ref<engine::Transform>& target : targets)
    _originalPositions.push_back(target ? target->localPosition() : engine::Vector3());
  // Kept for StopAtRest, since the loop takes the list itself.
  _waveTargets = targets;
  if (targets.empty()) return;
  WaveLoop(std::move(targets), _cts->Token()).Forget();
}

engine::Task<> RewardGridWaveAnimator::WaveLoop(Targets targets, engine::CancellationToken token) {
  engine::Ref<RewardGridWaveAnimator> self(this);
  float time = 0;
  float ramp = 0;
  while (true) {
    // The token is checked before the members are used: a newer StartWave cancels it and refills
    // _originalPositions with positions for other targets.
    if (token.IsCancellationRequested() || !self) co_return;
    const std::size_t count = std::min(targets.size(), _originalPositions.size());
    if (count == 0) co_return;
    // Eases the wave in from nothing to full height over half a second; a frame of 0.1 seconds
    // adds 0.2.
    if (ramp < 1) ramp = std::min(1.0f, ramp + 2 * engine::Time::deltaTime());
    for (std::size_t i = 0; i < count && !token.IsCancellationRequested(); ++i) {
      if (!targets[i]) continue;
      // Starts from the rest position on every frame, so the offsets do not add up into a drift.
      engine::Vector3 position = _originalPositions[i];
      // With the default delay of 2 and frequency of 0.7, neighbouring tiles are 1.4 cycles apart,
      // which looks like 0.4 of a cycle.
      const float phase = (time + _phaseDelay * static_cast<float>(i)) * std::numbers::pi_v<float> * 2;
      position.y += ramp * _amplitude * std::sin(_frequency * phase);
      targets[i]->SetLocalPosition(position);
    }
    time += engine::Time::deltaTime();
    engine::Task<bool> next = engine::NextFrame(token).SuppressCancellation();
    if (co_await next) co_return;
  }
}

void RewardGridWaveAnimator::Stop() {
  // Cancelled before the tweens are killed, so even if killing them ends the wait in PlayAppear,
  // it finds a cancelled token and starts no wave.
  CancelAndDispose(_appearCts);
  if (_resultContainer) {
    // The fade runs on the group and the scale sequence on its transform, so each needs its own
    // kill.
    tw::Kill(*_resultContainer);
    tw::Kill(_resultContainer->transform());
  }
  CancelAndDispose(_cts);
}

void RewardGridWaveAnimator::StopAtRest() {
  // The wave has to end first, or its next frame would move the tiles off their rest positions
  // again.
  Stop();
  const std::size_t count = std::min(_waveTargets.size(), _originalPositions.size());
  for (std::size_t i = 0; i < count; ++i)
    if (_waveTargets[i]) _waveTargets[i]->SetLocalPosition(_originalPositions[i]);
}

// Cancels both stages and leaves the tiles where they are.
void RewardGridWaveAnimator::OnDestroy() { Stop(); }
