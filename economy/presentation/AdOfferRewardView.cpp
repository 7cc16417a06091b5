/*
 * Runs the popup that offers an ad or premium multiplier on a reward, builds its template and
 * loads it for callers. Clicks travel from the buttons to the view's own events, so a caller
 * subscribes to the view and does not touch its controls. Showing and hiding are left to
 * RewardBasePopup, while this code decides which buttons are visible. The template starts with its
 * root and buttons inactive, so a caller sets the buttons up as well as showing the popup.
 */
#include "economy/presentation/AdOfferRewardView.h"

#include <utility>

#include "economy/presentation/FightPopupTemplates.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"
#include "ui/UIScreenStack.h"
#include "ui/UINodes.h"

namespace {

constexpr engine::Color kAdOfferButtonInk{0.16f, 0.12f, 0.1f, 1};

// A button over a face drawn from `sprite`, with a caption of `term` when one is given (else its text is
// set at run time).
template <class B>
B& AdOfferPopupButton(engine::RectTransform& rt, const char* sprite, const char* term) {
  auto& toolkit = ui_nodes::PlainButton(rt, {1, 1, 1, 1});
  auto* face = rt.gameObject().GetComponent<engine::ui::Image>();
  if (face) face->SetSprite(engine::Sprites::Get(sprite));
  auto& button = rt.gameObject().AddComponent<B>();
  button.Button = &toolkit;
  auto& label = ui_nodes::Node("Label", rt, {0.5f, 0.5f}, {0, 0}, {480, 110});
  auto& text = ui_nodes::AddText(label, 46, kAdOfferButtonInk);
  if (term) ui_nodes::Term(label, term);
  // Only buttons with a run-time caption have these two fields, so the check must happen at
  // compile time for a plain ObservedButton to build.
  if constexpr (std::is_base_of_v<BoxWithTextButton, B>) {
    button._boxImage = face;
    button._text = &text;
  }
  return button;
}

void ShowAdOfferButton(ObservedButton* button, bool shown) {
  if (button) button->SetActive(shown);
}

}  // namespace

// The three click events are left out of the list and start empty, so a copy does not inherit the
// subscribers of its source.
AdOfferRewardView::AdOfferRewardView(const AdOfferRewardView& other)
    : RewardBasePopup(other),
      IAdOfferRewardView(other),
      AdButton(other.AdButton),
      PremiumButton(other.PremiumButton),
      CancelButton(other.CancelButton) {}

AdOfferRewardView::~AdOfferRewardView() = default;

void AdOfferRewardView::Awake() {
  // Passing `this` as the owner lets OnDestroy drop the subscription, whose lambda would otherwise
  // keep a dangling pointer to the view.
  if (AdButton) AdButton->Clicked.Subscribe(this, [this] { _adClicked.Raise(); });
  if (PremiumButton) PremiumButton->Clicked.Subscribe(this, [this] { _premiumClicked.Raise(); });
  if (CancelButton) CancelButton->Clicked.Subscribe(this, [this] { _cancelClicked.Raise(); });
}

void AdOfferRewardView::OnEnable() {
  if (UIScreenStack* stack = UIScreenStack::Ensure()) stack->OpenedView(gameObject());
}

// Undoes the registration made in OnEnable; the two must stay paired or the stack's list of open
// views goes stale.
void AdOfferRewardView::OnDisable() {
  if (UIScreenStack* stack = UIScreenStack::Find()) stack->ClosedView(gameObject());
}

void AdOfferRewardView::OnDestroy() {
  if (AdButton) AdButton->Clicked.UnsubscribeAll(this);
  if (PremiumButton) PremiumButton->Clicked.UnsubscribeAll(this);
  if (CancelButton) CancelButton->Clicked.UnsubscribeAll(this);
  _adClicked.Clear();
  _premiumClicked.Clear();
  _cancelClicked.Clear();
}

void AdOfferRewardView::Setup(bool hasAdPermission, bool isPremium, const std::string& adText,
                              const std::string& premiumText) {
  // The two flags swap places in this call. Both are bool, so a mix-up would compile without
  // complaint.
  SetButtons(isPremium, hasAdPermission);
  if (AdButton) AdButton->SetText(adText);
  if (PremiumButton) PremiumButton->SetText(premiumText);
}

// A premium player sees just the premium button. Others see cancel, plus the ad button when ads
// are permitted; without permission cancel stands alone.
void AdOfferRewardView::SetButtons(bool isPremium, bool hasAdPermission) {
  ShowAdOfferButton(AdButton.get(), hasAdPermission && !isPremium);
  ShowAdOfferButton(PremiumButton.get(), isPremium);
  ShowAdOfferButton(CancelButton.get(), !isPremium);
}

void AdOfferRewardView::HideAllButtons() {
  ShowAdOfferButton(AdButton.get(), false);
  ShowAdOfferButton(PremiumButton.get(), false);
  ShowAdOfferButton(CancelButton.get(), false);
}

// Leaves the other two buttons as they are, so after HideAllButtons cancel is the one button
// shown.
void AdOfferRewardView::ShowCancelButton() { ShowAdOfferButton(CancelButton.get(), true); }

engine::Task<> AdOfferRewardView::Show(std::shared_ptr<const ItemVisual> visual, const ResultViewData& viewData) {
  return RewardBasePopup::Show(std::move(visual), viewData, false);
}

engine::Task<> AdOfferRewardView::Hide() { return RewardBasePopup::Hide(EWindowEffectsMode::Default); }

// Forget drops the task, so the caller has nothing to await, unlike with Hide.
void AdOfferRewardView::HideNow() { RewardBasePopup::Hide(EWindowEffectsMode::WithoutEffects).Forget(); }

engine::Template AdOfferRewardView::MakeTemplate() {
  return engine::Template(
      TemplateName,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, FightPopupTemplates::SortingOrder);
        auto& popup = root.AddComponent<AdOfferRewardView>();
        auto& adRt = ui_nodes::Node("AdButton", root.transform(), {0.5f, 0.5f}, {0, -520}, {520, 140});
        popup.AdButton = &AdOfferPopupButton<BoxWithTextButton>(adRt, FightPopupTemplates::ButtonSprite, nullptr);
        // Takes the same position and size as the ad button, which works because SetButtons never
        // shows both.
        auto& premiumRt = ui_nodes::Node("PremiumButton", root.transform(), {0.5f, 0.5f}, {0, -520}, {520, 140});
        popup.PremiumButton =
            &AdOfferPopupButton<BoxWithTextButton>(premiumRt, FightPopupTemplates::ButtonSprite, nullptr);
        auto& cancelRt = ui_nodes::Node("CancelButton", root.transform(), {0.5f, 0.5f}, {0, -690}, {420, 120});
        popup.CancelButton =
            &AdOfferPopupButton<ObservedButton>(cancelRt, FightPopupTemplates::ButtonSprite, "Main/cancel");
        adRt.gameObject().SetActive(false);
        premiumRt.gameObject().SetActive(false);
        cancelRt.gameObject().SetActive(false);
        root.SetActive(false);
      },
      true);
}

AdOfferRewardViews::AdOfferRewardViews(std::shared_ptr<IViewProvider> viewProvider)
    : _viewProvider(std::move(viewProvider)) {}

engine::Task<IAdOfferRewardView*> AdOfferRewardViews::Load() {
  // Without a provider the caller gets null and must check for it.
  if (!_viewProvider) co_return nullptr;
  engine::Task<AdOfferRewardView*> load = _viewProvider->GetAsync<AdOfferRewardView>();
  AdOfferRewardView* view = co_await load;
  // Remembers just the latest view; after a load that returns a different one, IsAlive answers
  // false for the earlier view.
  _last = view;
  co_return view;
}

bool AdOfferRewardViews::IsAlive(const IAdOfferRewardView* view) const {
  // The cast makes both sides pointers to the interface part of the view, which may lie at another
  // address than the view itself.
  return view && _last && static_cast<const IAdOfferRewardView*>(_last.get()) == view;
}
