/*
 * Switches one rarity button between its resting and its chosen look and passes clicks on as an
 * event carrying its rarity. A click does not change the look here: the owner hears
 * OnRaritySelected and calls SetChosen or SetUnchosen. Both scale from the sizes Awake recorded,
 * so repeated calls do not add up.
 */
#include "features/fuse/ui/DromakFuseRarityView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

void DromakFuseRarityView::Awake() {
  // The sizes must be read before SetUnchosen below, which writes them back.
  if (_card) _cardScale = _card->localScale();
  if (_rarityText) _textScale = _rarityText->transform().localScale();
  engine::Ref<DromakFuseRarityView> self(this);
  if (_button) _click = _button->onClick.AddListener([self] {
    if (self) self->OnRaritySelected.Raise(self->_rarity);
  });
  SetUnchosen();
}

void DromakFuseRarityView::OnDestroy() {
  if (_button) _button->onClick.RemoveListener(_click);
  OnRaritySelected.Clear();
  StopRotation();
}

void DromakFuseRarityView::StopRotation() {
  if (!_rotation) return;
  // The spin loops without end, so it is killed before the angle is reset; otherwise its next step
  // would overwrite the zero.
  engine::tween::Kill(static_cast<const engine::Transform*>(_rotation.get()));
  _rotation->SetLocalEulerAngles({0, 0, 0});
}

void DromakFuseRarityView::SetChosen() {
  _chosen = true;
  if (_rays) _rays->SetActive(true);
  if (_selectionFrame) _selectionFrame->SetEnabled(true);
  if (_card) _card->SetLocalScale(_cardScale * ChosenScale);
  if (_rarityText) _rarityText->transform().SetLocalScale(_textScale * _textScaleMultiplier);
  if (_rotation) {
    // Choosing a chosen button again restarts one spin instead of stacking a second.
    StopRotation();
    // A turn to 360 degrees ends where it began, so the mode must allow the full circle rather
    // than the shortest way.
    auto spin = engine::tween::DOLocalRotate(*_rotation, {0, 0, 360}, RotationSeconds,
                                             engine::tween::RotateMode::FastBeyond360);
    spin->SetEase(engine::tween::Ease::Linear);
    spin->SetLoops(-1, engine::tween::LoopType::Restart);
  }
}

void DromakFuseRarityView::SetUnchosen() {
  _chosen = false;
  if (_rays) _rays->SetActive(false);
  if (_selectionFrame) _selectionFrame->SetEnabled(false);
  if (_card) _card->SetLocalScale(_cardScale);
  if (_rarityText) _rarityText->transform().SetLocalScale(_textScale);
  StopRotation();
}
