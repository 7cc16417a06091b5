#pragma once

#include <memory>
#include <optional>

#include "core/ILocalization.h"
#include "engine/Event.h"
#include "engine/animation/Animator.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "ui/tutorial/EPlaceHolder.h"
#include "ui/tutorial/TutorialFocusTarget.h"

class ObservedButton;
namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The granny's window: her description and the button that throws her dice once per show, with a tooltip
// that opens by itself on the player's very first visit and from the info button afterwards.
class GrannyWindow : public engine::Component {
 public:
  static constexpr const char* GrannyDescKey = "Main/granny.desc";
  static constexpr float FirstShowTooltipDelay = 1.5f;
  static constexpr float ThrowDiceDelayAfterCloseSeconds = 1;
  static inline const int ShowGrannyHash = engine::Animator::StringToHash("Show_Granny");
  static inline const int HideGrannyHash = engine::Animator::StringToHash("Hide_Granny");

  // Set by the view's template.
  engine::Ref<engine::ui::Text> _descriptionText;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<ObservedButton> _throwDiceButton;
  engine::Ref<engine::ui::Button> _infoButton;
  engine::Ref<engine::ui::Button> _hideTooltipButton;
  // May be absent: the tooltip operations then do nothing.
  engine::Ref<engine::GameObject> _tooltipView;
  float _tooltipLifeDuration = 5;
  float _tooltipAnimDuration = 0.35f;

  bool HasThrownSinceShow = false;
  // Raised 1 s of game time after the throw button's click hid the window; never once it was destroyed.
  engine::Event<> ThrowDiceRequested;
  // Raised by every Hide.
  engine::Event<> Closed;

  GrannyWindow();
  ~GrannyWindow() override;

  void Construct(std::shared_ptr<ILocalization> localization);
  using InjectMethod = engine::di::Method<&GrannyWindow::Construct>;

  // Activates the window, plays its show state, makes the throw button pressable and writes the
  // description; the first-time tooltip opens FirstShowTooltipDelay seconds later when asked for.
  void Show(bool showFirstTimeTooltip);
  // Plays the hide state and raises Closed.
  void Hide();
  // The window is active and its throw button can still be pressed.
  bool IsAwaitingThrow() const;
  // Shown and not hidden since (its hide state may still be playing out).
  bool IsShown() const;
  std::optional<TutorialFocusTarget> GetCloseTutorialFocusTarget(EPlaceHolder clickablePlace);

  // Opens the tooltip (also the info button's action) and restarts its auto-hide timer.
  void ShowTooltipView();
  void OnInfoClicked() { ShowTooltipView(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Listed among the open views while shown, so the back key and a script see it as the screen on top.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnThrowDiceClicked();
  void OnHideTooltipClicked();
  void HideTooltip();
  void CancelTooltipHide();
  static engine::Task<> RaiseThrowAfterDelay(engine::Ref<GrannyWindow> self, engine::CancellationToken token);
  static engine::Task<> ShowTooltipAfterDelay(engine::Ref<GrannyWindow> self,
                                              engine::CancellationToken token);
  static engine::Task<> HideTooltipAfterDelay(engine::Ref<GrannyWindow> self, float seconds,
                                              engine::CancellationToken token);

  std::unique_ptr<engine::CancellationTokenSource> _tooltipHideCts;
  bool _shown = false;
  std::shared_ptr<ILocalization> _localization;
  // Cancelled when the window object is destroyed: its waits end without acting.
  engine::CancellationTokenSource _lifetimeCts;
  engine::rx::CompositeDisposable _subscriptions;
};
