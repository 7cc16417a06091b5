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
#include "ui/modal/SubviewParts.h"

namespace engine {
class RectTransform;
namespace ui {
class Text;
}
}  // namespace engine
class ObservedButton;
struct BattlepassPremiumUpgradeParams;

// The upgrade panel, from the regular pass to the pass plus: what the pass plus adds, its price and a close
// button; decorative icons spin while it is shown. It buys nothing: the upgrade button reports on
// OnUpgradeClicked and the close button on OnCloseClicked.
class BattlepassPremiumUpgradeSubview : public engine::Component {
 public:
  static constexpr const char* TemplateName = "BattlepassPremiumUpgradeSubview";

  engine::Ref<engine::RectTransform> _panelTransform;
  float _animationDuration = 0.3f;
  float _offscreenOffset = 500;
  engine::Ref<engine::ui::Text> _title;
  engine::Ref<engine::ui::Text> _passPlusTitle;
  engine::Ref<engine::ui::Text> _passPlusDescription;
  engine::Ref<engine::ui::Text> _passPlusExpBonus;
  engine::Ref<engine::ui::Text> _passPlusExpBoost;
  engine::Ref<engine::ui::Text> _upgradePriceText;
  engine::Ref<ObservedButton> _upgradeBuyButton;
  engine::Ref<ObservedButton> _closeButton;
  std::vector<engine::Ref<engine::RectTransform>> _spinningIcons;
  float _iconRotationDuration = 2;
  float _iconRotationAngle = -360;

  BattlepassPremiumUpgradeSubview() = default;
  BattlepassPremiumUpgradeSubview(const BattlepassPremiumUpgradeSubview&) = delete;
  BattlepassPremiumUpgradeSubview& operator=(const BattlepassPremiumUpgradeSubview&) = delete;

  engine::rx::Observable<engine::rx::Unit> OnUpgradeClicked() const {
    return _onUpgradeClicked.AsObservable();
  }
  engine::rx::Observable<engine::rx::Unit> OnCloseClicked() const { return _onCloseClicked.AsObservable(); }

  // Fills the texts, activates the panel, starts the spins and slides it in; completes when it is in place.
  // Without params it logs and shows nothing.
  engine::Task<> Show(const BattlepassPremiumUpgradeParams* upgradeParams);
  // Stops the spins with the icons upright, slides the panel out, then deactivates it.
  engine::Task<> Hide();

  // Shows the panel and answers the first press: true for the upgrade, false for close. A hide from outside,
  // the panel going inactive or away, or a newer wait answers false. After a press the panel is hidden
  // before the answer comes.
  engine::Task<bool> ShowAndWaitUpgrade(const BattlepassPremiumUpgradeParams* params);

  engine::Vector2 restingPosition() const { return _restingPosition; }
  const IconSpins& iconSpins() const { return _spins; }

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void AnswerNoChoice();

  engine::Vector2 _restingPosition;
  engine::rx::Subject<engine::rx::Unit> _onUpgradeClicked;
  engine::rx::Subject<engine::rx::Unit> _onCloseClicked;
  engine::rx::CompositeDisposable _disposables;
  IconSpins _spins;
  std::optional<engine::TaskCompletionSource<bool>> _pendingChoice;
};
