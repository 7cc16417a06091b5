/*
 * Switches the superpunch button between its price face and its dial face and passes taps on to
 * one stored callback. Each face setter records the state, toggles the two containers and sets
 * whether the button can be tapped. The parts are optional: one that is not set is skipped.
 */
#include "fight/presentation/superpunch/SuperpunchButtonView.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

void SuperpunchButtonView::Awake() { EnsureWired(); }

void SuperpunchButtonView::EnsureWired() {
  // The token guards against a second listener, so Awake and SetOnClickCallback can both call this
  // in either order.
  if (_button && !_clickToken) _clickToken = _button->onClick.AddListener([this] { OnClick(); });
}

void SuperpunchButtonView::SetOnClickCallback(std::function<void()> callback) {
  // A new callback replaces the earlier one; the listener reads the field at click time and needs
  // no rewiring.
  _onClickCallback = std::move(callback);
  EnsureWired();
}

void SuperpunchButtonView::OnDestroy() {
  if (_button && _clickToken) _button->onClick.RemoveListener(_clickToken);
  _clickToken = {};
}

void SuperpunchButtonView::OnClick() {
  if (_onClickCallback) _onClickCallback();
}

void SuperpunchButtonView::SetResourceState(std::int32_t currentAmount, std::int32_t requiredAmount,
                                            std::shared_ptr<engine::Sprite> resourceSprite) {
  _currentState = SuperpunchButtonState::ResourceState;
  if (_minigameStateContainer) _minigameStateContainer->SetActive(false);
  // A cost below 1 shows no price and leaves the button tappable whatever the balance.
  if (requiredAmount < 1) {
    if (_resourceStateContainer) _resourceStateContainer->SetActive(false);
    SetInteractable(true);
    return;
  }
  if (_resourceStateContainer) _resourceStateContainer->SetActive(true);
  if (_resourceText) _resourceText->SetText(fmt::format("{0}/{1}", currentAmount, requiredAmount));
  if (_resourceIcon) _resourceIcon->SetSprite(std::move(resourceSprite));
  // A balance of 3 with a cost of 5 shows "3/5" and disables the button; 5 of 5 enables it.
  SetInteractable(currentAmount >= requiredAmount);
}

void SuperpunchButtonView::SetMinigameState() {
  _currentState = SuperpunchButtonState::MinigameState;
  if (_resourceStateContainer) _resourceStateContainer->SetActive(false);
  if (_minigameStateContainer) _minigameStateContainer->SetActive(true);
  SetInteractable(true);
}

void SuperpunchButtonView::Show() { gameObject().SetActive(true); }

void SuperpunchButtonView::Hide() { gameObject().SetActive(false); }

void SuperpunchButtonView::SetInteractable(bool value) {
  if (_button) _button->SetInteractable(value);
}
