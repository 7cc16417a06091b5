/*
 * Turns a press of the Button part into OnClicked carrying the current number, and maps lock and
 * selection onto which parts are active and what colour the number has. Awake adds the press
 * listener and OnDestroy takes it off again. The setters keep no lock or selected flag; they write
 * straight to the parts and skip those that are unset.
 */
#include "features/raids/ui/DifficultyButtonView.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

// The token _click stays 0 in the copy, because it names a listener the source added; the copy's
// own Awake adds and records its own.
DifficultyButtonView::DifficultyButtonView(const DifficultyButtonView& other)
    : engine::Component(other),
      number(other.number),
      selectedColorOn(other.selectedColorOn),
      selectedColorOff(other.selectedColorOff),
      button(other.button),
      numberBackground(other.numberBackground),
      numberText(other.numberText),
      numberLayer(other.numberLayer),
      lockIcon(other.lockIcon),
      rectTransform(other.rectTransform),
      tooltipPlaceHolder(other.tooltipPlaceHolder) {}

void DifficultyButtonView::Awake() {
  if (!rectTransform) rectTransform = gameObject().rectTransform();
  if (button) _click = button->onClick.AddListener([this] { Click(); });
}

void DifficultyButtonView::OnDestroy() {
  if (button && _click != 0) button->onClick.RemoveListener(_click);
  _click = 0;
  OnClicked.Clear();
}

void DifficultyButtonView::SetNumber(std::int32_t value) {
  number = value;
  if (numberText) numberText->SetText(std::to_string(value));
}

void DifficultyButtonView::SetLocked(bool locked) {
  if (lockIcon) lockIcon->SetActive(locked);
  if (numberLayer) numberLayer->SetActive(!locked);
}

void DifficultyButtonView::SetSelected(bool selected) {
  if (numberBackground) numberBackground->gameObject().SetActive(selected);
  if (numberText) numberText->SetColor(selected ? selectedColorOn : selectedColorOff);
}

void DifficultyButtonView::SetVisible(bool visible) { gameObject().SetActive(visible); }
