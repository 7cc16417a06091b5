/*
 * Moves and fades a pass screen, and gathers the icons and amounts its reward cells show. SlideIn
 * and SlideOut share one sequence builder and differ in target place, easing and final alpha.
 * ApplyClosed sets the hidden state at once, without a tween. The look-up part goes from reward id
 * to container to visual, and waits for one visual at a time.
 */
#include "features/passes/PassScreenSlide.h"

#include <utility>

#include "core/RewardContainer.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Controls.h"
#include "ui/items/ItemCommonVisualData.h"

namespace pass_screen {

namespace {

// With rest.y at 40 and an offset of 300 the result has y at -260; x stays as it is.
engine::Vector2 Below(const PassScreenSlide& slide) {
  return {slide.rest.x, slide.rest.y - slide.offset};
}

// One sequence under the screen's id: the move (when the screen has a rect) and the fade from its start.
void Slide(engine::Component& screen, engine::ui::CanvasGroup* group, const PassScreenSlide& slide,
           engine::Vector2 to, engine::tween::Ease ease, float alpha, std::function<void()> done) {
  auto sequence = engine::tween::MakeSequence();
  sequence->SetId(static_cast<const void*>(&screen));
  if (auto* rect = screen.gameObject().rectTransform()) {
    auto move = engine::tween::DOAnchorPos(*rect, to, slide.slideSeconds);
    move->SetEase(ease);
    sequence->Append(move);
  }
  // Inserted at time 0, so the fade runs beside the move instead of after it; the sequence lasts
  // as long as the longer of the two. Without a rect the fade runs alone.
  if (group) sequence->Insert(0, engine::tween::DOFade(*group, alpha, slide.fadeSeconds));
  sequence->OnComplete(std::move(done));
}

}  // namespace

void SlideIn(engine::Component& screen, engine::ui::CanvasGroup* group, const PassScreenSlide& slide,
             std::function<void()> settled) {
  // The start place is set by hand, since the tween is given just its target; a screen left at
  // rest would otherwise have no distance to travel.
  if (auto* rect = screen.gameObject().rectTransform()) rect->SetAnchoredPosition(Below(slide));
  Slide(screen, group, slide, slide.rest, engine::tween::Ease::OutCubic, 1, std::move(settled));
}

void SlideOut(engine::Component& screen, engine::ui::CanvasGroup* group, const PassScreenSlide& slide,
              std::function<void()> gone) {
  Slide(screen, group, slide, Below(slide), engine::tween::Ease::InCubic, 0, std::move(gone));
}

void ApplyClosed(engine::Component& screen, engine::ui::CanvasGroup* group, const PassScreenSlide& slide) {
  if (group) {
    group->interactable = false;
    group->blocksRaycasts = false;
  }
  // SlideOut ends at the lower place, so the rect is put back while the screen is being hidden.
  if (auto* rect = screen.gameObject().rectTransform()) rect->SetAnchoredPosition(slide.rest);
  screen.gameObject().SetActive(false);
}

std::shared_ptr<engine::Sprite> DefaultIcon(const ItemCommonVisualData* visual) {
  if (!visual || !visual->Icons) return nullptr;
  const auto found = visual->Icons->find(EItemSize::Default);
  return found == visual->Icons->end() ? nullptr : found->second;
}

// The arguments are taken by value because the coroutine suspends at every visual: the lines and
// both providers must stay alive in its frame after the caller has moved on.
engine::Task<std::map<std::int32_t, std::vector<RewardLook>>> RewardLooksByLine(
    std::vector<BattlePassLineModel> lines, std::shared_ptr<ILootboxDataProvider> table,
    std::shared_ptr<IItemVisualProvider> visuals) {
  std::map<std::int32_t, std::vector<RewardLook>> looks;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Indexing creates the entry, so a line without rewards still gets an empty list under its
    // index.
    auto& list = looks[static_cast<std::int32_t>(i)];
    for (const auto& [level, reward] : lines[i]._rewards) {
      RewardLook look;
      RewardContainerPtr container = table && !reward._id.empty() ? table->WithId(reward._id) : nullptr;
      if (container && visuals) {
        engine::Task<std::shared_ptr<const ItemCommonVisualData>> making =
            visuals->CreateVisual<ItemCommonVisualData>(container);
        std::shared_ptr<const ItemCommonVisualData> visual = co_await making;
        look.icon = DefaultIcon(visual.get());
      }
      if (container) look.amount = container->CountMax;
      // Added even when nothing was found, which keeps the looks in step with the line's rewards:
      // the third look belongs to the third reward.
      list.push_back(std::move(look));
    }
  }
  co_return looks;
}

}  // namespace pass_screen
