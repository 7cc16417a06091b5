/*
 * Keeps a growing list of numbered buttons in which number n sits at index n - 1, and passes every
 * button's tap through OnButtonClicked. That handler compares the number with the unlocked count,
 * moves the selection if the button is unlocked, and then raises the controller's own OnClicked.
 * Buttons are never taken out of the list, so narrowing the range only hides them.
 */
#include "features/raids/ui/DifficultyButtonsController.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Controls.h"
#include "features/raids/ui/DifficultyButtonView.h"

void DifficultyButtonsController::Awake() {
  if (!content && parent) content = dynamic_cast<engine::RectTransform*>(parent.get());
  PrepareButtons({0, maxButtonsCount});
}

void DifficultyButtonsController::OnDestroy() { OnClicked.Clear(); }

void DifficultyButtonsController::PrepareButtons(std::pair<std::int32_t, std::int32_t> range) {
  const auto [first, last] = range;
  // Creation starts from the next free number and ignores `first`: with no buttons yet, {3, 5}
  // makes 1 to 5 and then shows indexes 2 to 4. Without a template or parent nothing is made, and
  // only existing buttons are shown or hidden.
  while (buttonPrefab && parent && ButtonsCount() < last) {
    const std::int32_t number = ButtonsCount() + 1;
    auto& button = engine::Instantiate(*buttonPrefab, parent.get());
    button.SetVisible(false);
    button.SetSelected(false);
    button.SetNumber(number);
    button.OnClicked.Subscribe([this](std::int32_t n) { OnButtonClicked(n); });
    _buttons.emplace_back(button);
  }
  for (std::int32_t i = 0; i < ButtonsCount(); ++i)
    if (_buttons[i]) _buttons[i]->SetVisible(i >= first - 1 && i < last);
}

DifficultyButtonView* DifficultyButtonsController::GetButtonByNumber(std::int32_t number) const {
  if (number < 1 || number > ButtonsCount()) return nullptr;
  return _buttons[number - 1].get();
}

void DifficultyButtonsController::UnlockButtons(std::int32_t count) {
  _unlockedCount = count;
  for (std::int32_t i = 0; i < ButtonsCount(); ++i)
    if (_buttons[i]) _buttons[i]->SetLocked(i + 1 > count);
}

void DifficultyButtonsController::ResetSelectedButton() {
  if (_lastSelected)
    if (auto* button = GetButtonByNumber(*_lastSelected)) button->SetSelected(false);
  _lastSelected.reset();
  _selectedIndex = 0;
}

void DifficultyButtonsController::ClickButton(std::int32_t number) {
  auto* button = GetButtonByNumber(number);
  if (button && button->OnClicked.SubscriberCount() > 0) button->Click();
}

void DifficultyButtonsController::OnButtonClicked(std::int32_t number) {
  if (number <= _unlockedCount) {
    // The reset must come first, since it also clears _lastSelected and _selectedIndex; run later
    // it would wipe the new choice.
    ResetSelectedButton();
    _lastSelected = number;
    if (auto* button = GetButtonByNumber(number)) button->SetSelected(true);
    _selectedIndex = number;
  }
  OnClicked(number);
}

void DifficultyButtonsController::ScrollToButton(std::int32_t number) {
  auto* button = GetButtonByNumber(number);
  if (!scrollRect || !content || !button || !button->rectTransform) return;
  const engine::RectTransform* viewport = scrollRect->viewport ? scrollRect->viewport.get() : scrollRect->gameObject().rectTransform();
  if (!viewport) return;
  const float viewportWidth = viewport->rect().width;
  const float range = content->rect().width - viewportWidth;
  // Content no wider than the viewport cannot scroll, and a zero range would be divided by below.
  if (range <= 0) return;
  const auto corners = button->rectTransform->GetWorldCorners();
  const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  // With a 400 wide viewport and 1000 wide content the range is 600: a centre at x 500 gives
  // target 300 and position 0.5, while a centre at 100 gives -100, clamped to 0.
  const float target = content->InverseTransformPoint(centre).x - viewportWidth * 0.5f;
  scrollRect->SetHorizontalNormalizedPosition(std::clamp(target, 0.0f, range) / range);
}
