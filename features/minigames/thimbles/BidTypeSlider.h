#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Enum.h"
#include "engine/Event.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/minigames/thimbles/ThimbleGameSO.h"
#include "ui/UIScriptLabel.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
}  // namespace engine::ui

namespace Thimbles_MiniGame {

class IThimbleIconProvider;

// One card of the currency carousel. It shows only the currency's icon; a script reads the currency as the
// card's label.
class BidView : public engine::Component, public IUIScriptLabel {
 public:
  engine::Ref<engine::ui::Button> Button;
  engine::Ref<engine::ui::Image> RewardImage;
  Enums::EBidType BidType = Enums::EBidType::None;
  engine::Ref<engine::ui::CanvasGroup> CanvasGroup;

  std::string ScriptLabel() const override { return engine::Enum::ToString(BidType); }
};

// The currency carousel: one card in front, the arrows slide the next one in from the side; the card in
// front answers the choice.
class BidTypeSlider : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> rightButton;
  engine::Ref<engine::ui::Button> leftButton;
  std::vector<engine::Ref<BidView>> views;
  std::shared_ptr<ThimbleGameSO> _thimbleGameSo;
  engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
  float animationDuration = 0.5f;
  float targetPositionX = 200;
  engine::AnimationCurve moveEase = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::AnimationCurve fadeEase = engine::AnimationCurve::Linear(0, 0, 1, 1);
  std::int32_t currentIndex = 0;
  std::vector<engine::Ref<BidView>> _availableBids;
  bool isAnimating = false;
  // Names the template in the error line of a template with too few cards.
  std::string _templateName = "ThimbleBidGameChoiseView";

  engine::ui::CanvasGroup* Group() const { return _canvasGroup.get(); }
  // Cards 0.. get the currencies in order; card 0 comes to the front. A template with fewer cards uses
  // the cards it has and logs one error.
  void InitializeBidViews(const std::vector<Enums::EBidType>& bidTypes, const IThimbleIconProvider* iconProvider);
  engine::Task<> RightSwap();
  engine::Task<> LeftSwap();
  engine::Task<> Swap(Enums::SwapDirection direction);
  // The currency of the first card clicked during this call; the card handlers live only as long as it.
  engine::Task<Enums::EBidType> WaitForPlayerSelection(engine::CancellationToken token);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Task<> SlideCards(BidView& current, BidView& coming, float side);

  bool _arrowsBound = false;
  bool _fewCardsLogged = false;
  engine::SubscriptionToken _rightToken{};
  engine::SubscriptionToken _leftToken{};
};

}  // namespace Thimbles_MiniGame
