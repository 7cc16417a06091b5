#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/TaskFwd.h"
#include "ui/modal/EPremiumPurchaseType.h"
#include "ui/modal/SubviewParts.h"

namespace engine {
class RectTransform;
namespace ui {
class Text;
}
}  // namespace engine
class ObservedButton;
struct BattlepassPremiumSelectionParams;

// The pass selection panel: the regular pass and the pass plus side by side with their prices, the pass
// plus's experience bonus and boost, and a close button; decorative icons spin while it is shown. It buys
// nothing: its buy buttons report the chosen pass on OnPurchaseClicked and its close button on
// OnCloseClicked.
class BattlepassPremiumSelectionSubview : public engine::Component {
 public:
  static constexpr const char* TemplateName = "BattlepassPremiumSelectionSubview";

  engine::Ref<engine::RectTransform> _panelTransform;
  float _animationDuration = 0.3f;
  float _offscreenOffset = 500;
  engine::Ref<engine::ui::Text> _regularPassTitle;
  engine::Ref<engine::ui::Text> _regularPassDescription;
  engine::Ref<engine::ui::Text> _regularPassPriceText;
  engine::Ref<ObservedButton> _regularPassBuyButton;
  engine::Ref<engine::ui::Text> _passPlusTitle;
  engine::Ref<engine::ui::Text> _passPlusDescription;
  engine::Ref<engine::ui::Text> _passPlusExpBonus;
  engine::Ref<engine::ui::Text> _passPlusExpBoost;
  engine::Ref<engine::ui::Text> _passPlusPriceText;
  engine::Ref<ObservedButton> _passPlusBuyButton;
  engine::Ref<ObservedButton> _closeButton;
  std::vector<engine::Ref<engine::RectTransform>> _spinningIcons;
  float _iconRotationDuration = 2;
  float _iconRotationAngle = -360;

  BattlepassPremiumSelectionSubview() = default;
  BattlepassPremiumSelectionSubview(const BattlepassPremiumSelectionSubview&) = delete;
  BattlepassPremiumSelectionSubview& operator=(const BattlepassPremiumSelectionSubview&) = delete;

  engine::rx::Observable<EPremiumPurchaseType> OnPurchaseClicked() const {
    return _onPurchaseClicked.AsObservable();
  }
  engine::rx::Observable<engine::rx::Unit> OnCloseClicked() const { return _onCloseClicked.AsObservable(); }

  // Fills the texts, activates the panel, starts the spins and slides it in; completes when it is in place.
  // Without params it logs and shows nothing.
  engine::Task<> Show(const BattlepassPremiumSelectionParams* selectionParams);
  // Stops the spins with the icons upright, slides the panel out, then deactivates it.
  engine::Task<> Hide();

  // Shows the panel and answers the first press: the chosen pass, or none for close. A hide from outside, the
  // panel going inactive or away, or a newer wait answers none, so no caller waits for ever. After a press
  // the panel is hidden before the answer comes.
  engine::Task<std::optional<EPremiumPurchaseType>> ShowAndWaitChoice(
      const BattlepassPremiumSelectionParams* params);

  engine::Vector2 restingPosition() const { return _restingPosition; }
  const IconSpins& iconSpins() const { return _spins; }

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void AnswerNoChoice();

  engine::Vector2 _restingPosition;
  engine::rx::Subject<EPremiumPurchaseType> _onPurchaseClicked;
  engine::rx::Subject<engine::rx::Unit> _onCloseClicked;
  engine::rx::CompositeDisposable _disposables;
  IconSpins _spins;
  std::optional<engine::TaskCompletionSource<std::optional<EPremiumPurchaseType>>> _pendingChoice;
};
