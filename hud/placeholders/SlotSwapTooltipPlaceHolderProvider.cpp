/*
 * Points the fight's swap hint at a squad slot by moving one reusable anchor object. A lookup
 * first makes sure the anchor exists, then moves it over the slot when the id names one, and hands
 * out its rect. Moving projects the slot's world position through the fight camera to the screen,
 * then into the rect of the canvas that holds the anchor.
 */
#include "hud/placeholders/SlotSwapTooltipPlaceHolderProvider.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "features/tutorial/tooltips/TooltipView.h"
#include "fight/FightManager.h"
#include "fight/IFightSlots.h"
#include "ui/IViewProvider.h"

SlotSwapTooltipPlaceHolderProvider::SlotSwapTooltipPlaceHolderProvider(engine::di::Lazy<IAllySlotsController> slots,
                                                                       std::shared_ptr<IViewProvider> viewProvider)
    : _slots(std::move(slots)), _viewProvider(std::move(viewProvider)) {}

const std::vector<EPlaceHolder>& SlotSwapTooltipPlaceHolderProvider::HandledTargets() const {
  static const std::vector<EPlaceHolder> targets = {EPlaceHolder::FightSwapHint};
  return targets;
}

std::optional<PlaceHolder> SlotSwapTooltipPlaceHolderProvider::GetPlaceHolderData(
    EPlaceHolder clickablePlace, const std::optional<std::string>& id) {
  // A missing anchor is the one case with no result; when a later step fails, the anchor is still
  // returned where it last stood.
  if (!EnsureAnchor()) return std::nullopt;
  std::int32_t slotIndex = 0;
  const auto& slots = _slots.Value();
  if (id && slots) {
    const char* first = id->data();
    const char* last = first + id->size();
    const auto [end, error] = std::from_chars(first, last, slotIndex);
    // The whole id must be a number that fits: "2" gives slot 2, while "2a" stops early, "" has no
    // digits and "99999999999" overflows 32 bits, so none of these three moves the anchor.
    if (error == std::errc() && end == last)
      if (const engine::Transform* slot = slots->GetSlotTransform(slotIndex)) PlaceAnchor(slot->position());
  }
  PlaceHolder spot;
  spot.ClickablePlace = clickablePlace;
  spot.PlaceRect = _anchor;
  return spot;
}

bool SlotSwapTooltipPlaceHolderProvider::EnsureAnchor() {
  if (_anchor) return true;
  TooltipView* view = nullptr;
  // Nothing is created until the tooltip view and its canvas are found, so a later lookup simply
  // tries again.
  if (!_viewProvider || !_viewProvider->TryGet(view)) return false;
  engine::ui::Canvas* canvas = view->Canvas();
  if (!canvas) return false;
  engine::GameObject& anchor = engine::GameObject::CreateUI(AnchorName);
  anchor.transform().SetParent(&canvas->gameObject().transform(), false);
  _anchor = anchor.rectTransform();
  _anchor->SetSizeDelta(engine::Vector2(0, 0));
  return true;
}

// Needs `_anchor` to be set, as it is used unchecked here; GetPlaceHolderData calls EnsureAnchor
// first for that reason.
void SlotSwapTooltipPlaceHolderProvider::PlaceAnchor(const engine::Vector3& worldPosition) {
  const FightManager* manager = FightManager::inst.get();
  const engine::RectTransform* canvasRect = _anchor->transform().parent()
                                                ? dynamic_cast<const engine::RectTransform*>(_anchor->transform().parent())
                                                : nullptr;
  if (!manager || !manager->fightCamera || !canvasRect) return;
  const engine::Vector3 screen = manager->fightCamera->WorldToScreenPoint(worldPosition);
  const engine::ui::Canvas* canvas = engine::ui::Canvas::FindCanvas(*canvasRect);
  // An overlay canvas lies directly in screen space, so the conversion takes a null camera; the
  // other modes go through the canvas's own camera.
  const engine::Camera* uiCamera =
      canvas && canvas->renderMode != engine::ui::RenderMode::ScreenSpaceOverlay ? canvas->worldCamera.get() : nullptr;
  engine::Vector2 local;
  if (!engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
          *canvasRect, engine::Vector2(screen.x, screen.y), uiCamera, local))
    return;
  _anchor->SetLocalPosition(engine::Vector3(local.x, local.y, 0));
}
