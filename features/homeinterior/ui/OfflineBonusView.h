#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/math/Color.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"

namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace ui
namespace tween {
class Sequence;
}
}  // namespace engine
class IAdsController;
class IPremiumService;

// The offline bonus window: the pool of offline time against its limit, the plain reward, the reward with a
// rewarded ad, and the claim, claim-with-ad and close buttons. It only presents and reports presses; the
// offline bonus controller fills it and decides. A premium player's ad button claims the multiplied reward
// without an ad and is drawn in the premium colours.
class OfflineBonusView : public engine::Component {
 public:
  static constexpr const char* ClaimKey = "Main/claim_x";
  static constexpr const char* ClaimPremiumKey = "Main/claim_x.premium";

  engine::Ref<engine::GameObject> rootObject;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  engine::Ref<engine::RectTransform> contentPanel;
  engine::Ref<engine::ui::Text> offlineTimeText;
  engine::Ref<engine::ui::Text> baseRewardText;
  engine::Ref<engine::ui::Text> adRewardText;
  engine::Ref<engine::ui::Slider> progressSlider;
  engine::Ref<engine::ui::Button> claimButton;
  engine::Ref<engine::ui::Button> claimAdButton;
  engine::Ref<engine::ui::Button> closeButton;
  float showDuration = 0.3f;
  float hideDuration = 0.2f;
  engine::Color simpleTextColor = engine::Color::white();
  engine::Color PremiumTextColor{1, 0.85f, 0.3f, 1};
  engine::Color normalSpriteColor{0.3f, 0.6f, 0.95f, 1};
  engine::Color premiumSpriteColor{0.45f, 0.25f, 0.7f, 1};
  engine::Ref<engine::ui::Image> doubleRewardButtonBackground;
  engine::Ref<engine::ui::Image> doubleRewardButtonIcon;
  engine::Ref<engine::ui::Text> doubleRewardButtonText;
  engine::Ref<engine::ui::Image> doubleRewardButtonFade;
  engine::Ref<engine::GameObject> adIcon;
  engine::Ref<engine::GameObject> adDependentObject1;
  engine::Ref<engine::GameObject> adDependentObject2;

  void Construct(std::shared_ptr<IAdsController> adsController, std::shared_ptr<IPremiumService> premiumService);
  using InjectMethod = engine::di::Method<&OfflineBonusView::Construct>;

  engine::rx::Observable<engine::rx::Unit> OnClaimClicked() { return _onClaimClicked.AsObservable(); }
  engine::rx::Observable<engine::rx::Unit> OnClaimAdClicked() { return _onClaimAdClicked.AsObservable(); }
  engine::rx::Observable<engine::rx::Unit> OnCloseClicked() { return _onCloseClicked.AsObservable(); }

  // Fills the texts, the progress (pool / limit, 0 to 1) and which buttons show, and in which colours.
  void SetData(const std::string& offlineTimeText, int baseReward, int adReward, float progressPercent,
               float rewardModifier, bool hasAdPermission);
  // Fades and scales the panel in; ends once it takes presses.
  engine::Task<> Show();
  // Fades and scales the panel out; ends once the root is off.
  engine::Task<> Hide();
  // The claim buttons; the close button stays as it is.
  void SetButtonsInteractable(bool interactable);
  bool IsShown() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<IAdsController> _adsController;
  std::shared_ptr<IPremiumService> _premiumService;
  engine::rx::Subject<engine::rx::Unit> _onClaimClicked;
  engine::rx::Subject<engine::rx::Unit> _onClaimAdClicked;
  engine::rx::Subject<engine::rx::Unit> _onCloseClicked;
  engine::rx::CompositeDisposable _disposables;
  std::shared_ptr<engine::tween::Sequence> _sequence;
};
