#pragma once

#include <cstdint>
#include <utility>

#include "engine/math/Color.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "features/passes/RewardCellDrawing.h"
#include "features/passes/calendar/ERewardState.h"
#include "features/passes/calendar/ui/CalendarBonusRewardModel.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class FXAnimator;

// One day's cell on a calendar line: the reward icon and amount, the lock and claimed marks, and the claim
// buttons, drawn in the look of its state. Entering ReadyToClaim from Locked or NotReached pops the
// background once before the icon and the claim button start pulsing.
class CalendarBonusRewardView : public engine::Component {
 public:
  static constexpr float PulseScale = 1.3f;

  engine::Ref<engine::ui::Button> _claimButton;
  engine::Ref<engine::ui::Button> _BackgroundButton;
  engine::Ref<engine::ui::Image> _rewardImage;
  engine::Ref<engine::ui::Image> _backgroundImage;
  engine::Ref<engine::GameObject> _lock;
  engine::Ref<engine::GameObject> _claim;
  engine::Ref<engine::ui::Text> _rewardAmountText;
  engine::Color _lockRewardColor{0.55f, 0.55f, 0.6f, 1};
  engine::Color _ReadyToClaimRewardColor{1, 1, 1, 1};
  engine::Color _claimedRewardColor{0.7f, 0.7f, 0.7f, 0.6f};
  engine::Color _lockBackgroundColor{0.3f, 0.3f, 0.36f, 1};
  engine::Color _ReadyToClaimBackgroundColor{0.98f, 0.85f, 0.4f, 1};
  engine::Color _claimedBackgroundColor{0.35f, 0.55f, 0.38f, 1};
  engine::Color _lockTextColor{0.75f, 0.75f, 0.78f, 1};
  engine::Color _ReadyToClaimTextColor{0.15f, 0.1f, 0.05f, 1};
  engine::Color _claimedTextColor{0.85f, 0.9f, 0.85f, 1};
  engine::Ref<FXAnimator> _readyToClaimFX;

  void Initialize(std::int32_t lineNumber, std::int32_t levelNumber, const CalendarBonusRewardModel& model);
  void SetRewardState(calendar::ERewardState state);
  // (level number, line number) of every click of either button.
  engine::rx::Observable<std::pair<std::int32_t, std::int32_t>> OnClaimButtonClicked() {
    return _onClaimButtonClicked.AsObservable();
  }
  calendar::ERewardState RewardState() const { return _rewardState; }
  calendar::ERewardState PreviousRewardState() const { return _previousRewardState; }
  std::int32_t LevelNumber() const { return _levelNumber; }
  std::int32_t LineNumber() const { return _lineNumber; }

  void SetClaim();
  void SetLocked();
  void SetNotReached();
  void SetLockedAndNotReached();
  void SetReadyToClaim();

 protected:
  // A hidden cell does not animate: its loops would run for nothing and keep the game from settling.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ChangeState(calendar::ERewardState state);
  RewardCellParts Parts() const;
  RewardCellColours Colours() const;
  // Shows a look other than ReadyToClaim, which stops the pulse.
  void Show(calendar::ERewardState state, RewardCellLook look);
  void StartLoopPulse();

  calendar::ERewardState _rewardState = calendar::ERewardState::LockedAndNotReached;
  calendar::ERewardState _previousRewardState = calendar::ERewardState::LockedAndNotReached;
  std::int32_t _lineNumber = 0;
  std::int32_t _levelNumber = 0;
  bool _subscribed = false;
  engine::rx::CompositeDisposable _buttons;
  engine::rx::Subject<std::pair<std::int32_t, std::int32_t>> _onClaimButtonClicked;
};
