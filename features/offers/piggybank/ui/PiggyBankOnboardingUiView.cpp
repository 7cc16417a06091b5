/*
 * Turns clicks on the close button into confirmations and ends that relay when the component is
 * destroyed.
 */
#include "features/offers/piggybank/ui/PiggyBankOnboardingUiView.h"

#include "features/offers/piggybank/PiggyBankSubscriptions.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"

void PiggyBankOnboardingUiView::Awake() {
  if (_closeButton)
    _clickSubscription = _closeButton->OnClickAsObservable().Subscribe([this] { _onConfirmClicked.OnNext(); });
}

// Also false while a parent object is inactive, even after Show.
bool PiggyBankOnboardingUiView::IsShown() const { return gameObject().activeInHierarchy(); }

void PiggyBankOnboardingUiView::OnDestroy() {
  piggy_bank::EndSubscription(_clickSubscription);
  _onConfirmClicked.Dispose();
}
