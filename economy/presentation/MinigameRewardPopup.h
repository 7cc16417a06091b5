#pragma once

#include <memory>

#include "economy/presentation/ResultView.h"
#include "economy/presentation/RewardBasePopup.h"
#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/task/TaskFwd.h"
#include "features/minigames/IMinigameResultPopup.h"

namespace engine {
class Animator;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class AsyncAnimator;
class BoxWithTextButton;
struct ElementUIStylePreset;

// The out-of-attempts panel of a mini-game result, with the watch-ad button.
class EndAttemptsView : public engine::Component {
 public:
  engine::Event<> WatchAdClicked;
  engine::Ref<engine::ui::Button> _adButton;
  engine::Ref<engine::ui::Image> _adButtonBG;
  engine::Ref<engine::ui::Text> _adButtonText;
  engine::Ref<engine::Animator> _animator;

  EndAttemptsView();
  EndAttemptsView(const EndAttemptsView& other);
  ~EndAttemptsView() override;

  // Activates the panel and plays its show state to the end.
  engine::Task<> Show();
  // Without effects (or without an animator) the panel goes at once; otherwise after its hide state.
  engine::Task<> Hide(EWindowEffectsMode mode);
  void ChangeStyle(const ElementUIStylePreset& colorStyle);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<AsyncAnimator> _asyncAnimator;
  engine::SubscriptionToken _adClick{};
};

// The result popup of a mini-game: the reward (or the lose text) with play again, a big close button, the
// small close button and the out-of-attempts panel.
class MinigameRewardPopup : public RewardBasePopup, public IMinigameResultPopup {
 public:
  static constexpr const char* TemplateName = "MinigameRewardPopup";

  engine::Ref<BoxWithTextButton> AgainButton;
  engine::Ref<BoxWithTextButton> BigCloseButton;
  engine::Ref<EndAttemptsView> _endAttemptsView;
  engine::Ref<ResultView> _resultView;

  MinigameRewardPopup() = default;
  // Copies carry the template's parts; the clicks of a copy are its own.
  MinigameRewardPopup(const MinigameRewardPopup& other);
  ~MinigameRewardPopup() override;

  EndAttemptsView* EndAttempts() const { return _endAttemptsView.get(); }

  void ChangeStyle(const ElementUIStylePreset& style) override;
  void HideAllButtons() override;

  using RewardBasePopup::Hide;
  using RewardBasePopup::Show;
  engine::Task<> Show(std::shared_ptr<const ItemVisual> visual, const ResultViewData& viewData) override;
  engine::Task<> Hide() override;
  void SetAgainButtonActive(bool active) override;
  void SetBigCloseButtonActive(bool active) override;
  void SetCloseButtonActive(bool active) override;
  void ShowNoAttempts() override;
  void HideNoAttempts() override;
  engine::Event<>& AgainClicked() override { return _againClicked; }
  engine::Event<>& CloseClicked() override { return _closeClicked; }
  engine::Event<>& WatchAdClicked() override { return _watchAdClicked; }

  // The popup over the loot router: the close cross, play again and the big close button under the result,
  // and the out-of-attempts panel; it starts hidden.
  static engine::Template MakeTemplate();

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Event<> _againClicked;
  engine::Event<> _closeClicked;
  engine::Event<> _watchAdClicked;
};
