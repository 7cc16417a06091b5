#include "hud/UIGoodsContainer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"

engine::RectTransform& UIGoodsContainer::RectTransform() const {
  return *gameObject().rectTransform();
}

void UIGoodsContainer::Awake() {
  if (_arrowButton) arrowClick_ = _arrowButton->onClick.AddListener([this] { ToggleState(); });
}

void UIGoodsContainer::OnDestroy() {
  if (_arrowButton) _arrowButton->onClick.RemoveListener(arrowClick_);
}

void UIGoodsContainer::Refresh() {
  const int n = transform().childCount();
  // At least one drawer besides the arrow and the divider.
  gameObject().SetActive(n > 2);
  const bool severalDrawers = n > 3;
  if (_arrowButton) _arrowButton->gameObject().SetActive(severalDrawers);
  if (_divider) _divider->gameObject().SetActive(severalDrawers);
  if (_arrowButton) _arrowButton->transform().SetAsLastSibling();
  if (_divider) _divider->SetAsLastSibling();
  SetWideState(_isWide);
}

void UIGoodsContainer::SetWideState(bool value) {
  _isWide = value;
  if (_arrowButton) {
    auto& arrow = _arrowButton->transform();
    auto scale = arrow.localScale();
    scale.x = _isWide ? 1.0f : -1.0f;
    arrow.SetLocalScale(scale);
  }
  const int n = transform().childCount();
  if (n < 3) return;
  // Every drawer but the first; the first drawer, the arrow and the divider stay as they are.
  for (int i = 1; i <= n - 3; ++i) transform().GetChild(i).gameObject().SetActive(_isWide);
}
