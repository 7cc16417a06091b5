/*
 * Fills the offline bonus window, animates it in and out, and passes button presses on as streams.
 * Awake ties the buttons to three subjects, SetData writes the texts and chooses which claim
 * buttons show, and Show and Hide run the fade and scale. Show and Hide share one tween sequence:
 * each call kills the running one and stores its own, and after waiting it acts only if its
 * sequence is still the stored one. SetData reads the premium and ad state once per call, so a
 * later change in either shows only after another call.
 */
#include "features/homeinterior/ui/OfflineBonusView.h"

#include <utility>

#include "core/ILocalization.h"
#include "core/ServiceLocator.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/NumberFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/offers/IAdsController.h"
#include "features/shop/IPremiumService.h"
#include "ui/UIBackKey.h"

namespace offline_bonus_view {

// Both the scale Show starts from and the one Hide ends at, so the two animations mirror each
// other.
constexpr float kClosedScale = 0.8f;

void ShowObject(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

std::string RewardText(int amount) {
  return "x" + engine::FormatNumber(amount, "N0", engine::CultureInfo::Current());
}

// The search resumes after the inserted text, so a replacement that itself holds the pattern is
// not replaced again. With "{0}" and "2", "Claim x{0}" becomes "Claim x2". The pattern must not be
// empty, since an empty one matches everywhere and the loop would not end.
std::string Replaced(std::string text, const std::string& pattern, const std::string& by) {
  for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + by.size()))
    text.replace(at, pattern.size(), by);
  return text;
}

}  // namespace offline_bonus_view

// Either service may be null: SetData then treats the player as not premium, or the rewarded ad as
// not loaded.
void OfflineBonusView::Construct(std::shared_ptr<IAdsController> adsController,
                                 std::shared_ptr<IPremiumService> premiumService) {
  _adsController = std::move(adsController);
  _premiumService = std::move(premiumService);
}

// A button that is unset at this point gets no subscription later, because nothing else
// subscribes.
void OfflineBonusView::Awake() {
  // Each press goes to its stream; the template has set the buttons before the view is made.
  const engine::Ref<OfflineBonusView> self(this);
  if (claimButton)
    _disposables.Add(claimButton->OnClickAsObservable().Subscribe([self](engine::rx::Unit) {
      if (self) self->_onClaimClicked.OnNext();
    }));
  if (claimAdButton)
    _disposables.Add(claimAdButton->OnClickAsObservable().Subscribe([self](engine::rx::Unit) {
      if (self) self->_onClaimAdClicked.OnNext();
    }));
  if (closeButton)
    _disposables.Add(closeButton->OnClickAsObservable().Subscribe([self](engine::rx::Unit) {
      if (self) self->_onCloseClicked.OnNext();
    }));
}

void OfflineBonusView::SetData(const std::string& timeText, int baseReward, int adReward, float progressPercent,
                               float rewardModifier, bool hasAdPermission) {
  using namespace offline_bonus_view;
  if (offlineTimeText) offlineTimeText->SetText(timeText);
  if (baseRewardText) baseRewardText->SetText(RewardText(baseReward));
  if (adRewardText) adRewardText->SetText(RewardText(adReward));
  // Moves the bar without raising the slider's change event, as this is not player input.
  if (progressSlider) progressSlider->SetValueWithoutNotify(progressPercent);

  const bool premium = _premiumService && _premiumService->IsActive();
  if (doubleRewardButtonBackground)
    doubleRewardButtonBackground->SetColor(premium ? premiumSpriteColor : normalSpriteColor);
  if (doubleRewardButtonIcon) doubleRewardButtonIcon->SetColor(premium ? PremiumTextColor : engine::Color::white());
  if (doubleRewardButtonText) {
    doubleRewardButtonText->SetColor(premium ? PremiumTextColor : simpleTextColor);
    const auto localization = LocatedService<ILocalization>();
    const char* key = premium ? ClaimPremiumKey : ClaimKey;
    // Without a localization service the key itself becomes the label, so the button is never left
    // blank by that.
    const std::string label = localization ? localization->Get(key) : std::string(key);
    doubleRewardButtonText->SetText(
        Replaced(label, "{0}", engine::FormatNumber(rewardModifier, "", engine::CultureInfo::Current())));
  }
  if (doubleRewardButtonFade) doubleRewardButtonFade->gameObject().SetActive(!premium);
  ShowObject(adIcon, !premium);

  const bool adLoaded = _adsController && _adsController->IsLoaded(AdType::Reward);
  // Premium needs neither permission nor a loaded ad, but the multiplier must be above zero for
  // everyone. With modifier 2, a regular player with permission and a loaded ad sees both claim
  // buttons, and a premium player only the multiplied one. With modifier 0 the result is false
  // even for premium, so the plain claim stays and the window keeps a way to claim.
  const bool showAd = rewardModifier > 0 && (premium || (hasAdPermission && adLoaded));
  if (claimAdButton) claimAdButton->gameObject().SetActive(showAd);
  ShowObject(adDependentObject1, showAd);
  ShowObject(adDependentObject2, showAd);
  // A premium player with a multiplier sees only the multiplied claim, which skips the ad.
  if (claimButton) claimButton->gameObject().SetActive(!(premium && showAd));
}

engine::Task<> OfflineBonusView::Show() {
  using namespace offline_bonus_view;
  // The root goes on before the animation, so IsShown is already true while the window fades in.
  ShowObject(rootObject, true);
  // Escape, the back button, clicks the close button while the window is the view on top.
  if (rootObject) {
    UIBackKey& back = UIBackKey::On(*rootObject);
    back.button = closeButton;
    back.Opened();
  }
  if (canvasGroup) {
    // The group catches presses during the fade so they don't reach what lies behind, while its
    // own buttons stay unresponsive until the animation ends.
    canvasGroup->alpha = 0;
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = true;
  }
  if (contentPanel) contentPanel->SetLocalScale({kClosedScale, kClosedScale, kClosedScale});
  // Two live sequences would both drive the alpha and the scale, so the earlier one has to go
  // first.
  if (_sequence) _sequence->Kill();
  _sequence = engine::tween::MakeSequence();
  if (canvasGroup) _sequence->Join(engine::tween::DOFade(*canvasGroup, 1, showDuration));
  if (contentPanel) {
    auto scale = engine::tween::DOScale(*contentPanel, 1.0f, showDuration);
    scale->SetEase(engine::tween::Ease::OutBack);
    _sequence->Join(scale);
  }
  _sequence->SetUpdate(true);
  const std::shared_ptr<engine::tween::Sequence> sequence = _sequence;
  const engine::Ref<OfflineBonusView> self(this);
  engine::Task<> done = sequence->AwaitForCompletion();
  co_await done;
  // The view may be destroyed during the wait, so members are reached through self. If Hide has
  // started meanwhile, the stored sequence differs and the buttons stay locked.
  if (self && self->_sequence == sequence && self->canvasGroup) self->canvasGroup->interactable = true;
}

engine::Task<> OfflineBonusView::Hide() {
  using namespace offline_bonus_view;
  // The back key is released and presses are locked before the fade, so a closing window can't be
  // closed or claimed again.
  if (auto* back = rootObject ? rootObject->GetComponent<UIBackKey>() : nullptr) back->Closed();
  if (canvasGroup) canvasGroup->interactable = false;
  if (_sequence) _sequence->Kill();
  _sequence = engine::tween::MakeSequence();
  if (canvasGroup) _sequence->Join(engine::tween::DOFade(*canvasGroup, 0, hideDuration));
  if (contentPanel) {
    auto scale = engine::tween::DOScale(*contentPanel, kClosedScale, hideDuration);
    scale->SetEase(engine::tween::Ease::InBack);
    _sequence->Join(scale);
  }
  _sequence->SetUpdate(true);
  const std::shared_ptr<engine::tween::Sequence> sequence = _sequence;
  const engine::Ref<OfflineBonusView> self(this);
  engine::Task<> done = sequence->AwaitForCompletion();
  co_await done;
  // A Show that began during the fade has stored its own sequence; switching the root off here
  // would then hide the reopened window.
  if (self && self->_sequence == sequence) ShowObject(self->rootObject, false);
}

// Separate from the canvas group's flag that Show and Hide change, so claim buttons turned off
// here stay off when the window reopens, until a call with true.
void OfflineBonusView::SetButtonsInteractable(bool interactable) {
  if (claimButton) claimButton->SetInteractable(interactable);
  if (claimAdButton) claimAdButton->SetInteractable(interactable);
}

bool OfflineBonusView::IsShown() const { return rootObject && rootObject->activeSelf(); }

// Subscriptions are dropped before the subjects they feed, so no press can reach a disposed
// subject.
void OfflineBonusView::OnDestroy() {
  if (_sequence) _sequence->Kill();
  _sequence.reset();
  _disposables.Dispose();
  _onClaimClicked.Dispose();
  _onClaimAdClicked.Dispose();
  _onCloseClicked.Dispose();
}
