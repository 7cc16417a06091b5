#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "engine/tween/Ease.h"

namespace engine {
class Transform;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

// The reward grid's entrance: the result container fades and scales in, then the tiles bob gently, each a
// little ahead of the one before it, until stopped. Animations run in scaled frame time.
class RewardGridWaveAnimator : public engine::Component {
 public:
  using Targets = std::vector<engine::Ref<engine::Transform>>;

  engine::Ref<engine::ui::CanvasGroup> _resultContainer;
  float _appearDuration = 0.4f;
  float _appearScaleFrom = 0.1f;
  engine::tween::Ease _appearEase = engine::tween::Ease::OutBack;
  float _amplitude = 5;
  // Cycles per second.
  float _frequency = 0.7f;
  // Seconds of wave time between one tile and the next.
  float _phaseDelay = 2;

  RewardGridWaveAnimator() = default;
  RewardGridWaveAnimator(const RewardGridWaveAnimator& other);

  // Hides the container (transparent, at its start scale) before the grid is filled.
  void PrepareForShow();
  // Fades and scales the container in, then starts the wave over `waveTargets`; a newer appear or Stop
  // ends it quietly without a wave.
  engine::Task<> PlayAppear(Targets waveTargets);
  // Ends the appear and the wave where they stand.
  void Stop();
  // Ends them as Stop does and puts the wave's targets back at their rest positions.
  void StopAtRest();

  // The rest positions of the wave's targets, in order.
  const std::vector<engine::Vector3>& OriginalPositions() const { return _originalPositions; }

 protected:
  void OnDestroy() override;

 private:
  void StartWave(Targets targets);
  engine::Task<> WaveLoop(Targets targets, engine::CancellationToken token);

  std::unique_ptr<engine::CancellationTokenSource> _cts;
  std::unique_ptr<engine::CancellationTokenSource> _appearCts;
  std::vector<engine::Vector3> _originalPositions;
  Targets _waveTargets;
};
