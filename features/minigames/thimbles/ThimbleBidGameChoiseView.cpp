/*
 * Runs the stake selection as two steps, each a panel that is faded in, waited on for one choice
 * and faded out: first the currency on the carousel, then the size on a row of buttons. The caller
 * drives the order and passes the chosen currency on to the size step, which needs it for the
 * icons. Balance counters live beside both steps; their rows are looked up by currency, and a
 * lookup can claim a free row. Missing template parts are tolerated, with at most one error logged
 * for the whole screen.
 */
#include "features/minigames/thimbles/ThimbleBidGameChoiseView.h"

#include <utility>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Waits.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ButtonChoice.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/minigames/thimbles/IFormatController.h"
#include "features/minigames/thimbles/IThimbleIconProvider.h"
#include "ui/ObservedButton.h"

namespace Thimbles_MiniGame {

using Enums::EBidSize;
using Enums::EBidType;

// Must run before the steps are shown, since they read the icon provider and the settings from the
// members. The settings are shared from the member, not from the parameter, which is empty after
// the move.
void ThimbleBidGameChoiseView::Construct(std::shared_ptr<IFormatController> formatController,
                                        std::shared_ptr<IThimbleIconProvider> iconProvider,
                                        std::shared_ptr<ThimbleGameSO> thimbleGameSo) {
  _formatController = std::move(formatController);
  _iconProvider = std::move(iconProvider);
  _thimbleGameSo = std::move(thimbleGameSo);
  for (BidCounterInfo& row : _bidCounterinfos)
    if (row.BidCounterView) row.BidCounterView->_thimbleGameSo = _thimbleGameSo;
  if (_bidTypeRoot) _bidTypeRoot->_thimbleGameSo = _thimbleGameSo;
}

engine::RectTransform* ThimbleBidGameChoiseView::ChancesButtonRect() const {
  return _chancesButton ? _chancesButton->gameObject().rectTransform() : nullptr;
}

// One flag covers every kind of template error, so after the first message a different problem on
// the same screen is not logged.
void ThimbleBidGameChoiseView::LogTemplateOnce(const std::string& what) {
  if (_templateLogged) return;
  _templateLogged = true;
  engine::Log::Error(fmt::format("[ThimbleBidGameChoiseView] The template {0}: {1}", gameObject().name(), what));
}

// Looks for an exact match over all rows before it claims a free one. With the rows {None, X},
// asking for X gives the second row; a single pass would claim the first and leave X with two
// rows. The result can also be null when the row exists but has no view, so callers test it.
BidCounterView* ThimbleBidGameChoiseView::CounterOf(EBidType bidType) {
  for (BidCounterInfo& row : _bidCounterinfos)
    if (row.BidType == bidType) return row.BidCounterView.get();
  for (BidCounterInfo& row : _bidCounterinfos)
    if (row.BidType == EBidType::None) {
      // Claimed for the life of the screen.
      row.BidType = bidType;
      return row.BidCounterView.get();
    }
  LogTemplateOnce(fmt::format("has {0} counter rows, none left for {1}", _bidCounterinfos.size(),
                              engine::Enum::ToString(bidType)));
  return nullptr;
}

// The amount is tested before the lookup, so a currency with a balance of 0 claims no row and
// leaves it for another. A counter that is already visible is not hidden by such a call.
void ThimbleBidGameChoiseView::ShowBidCounterView(EBidType bidType, std::int32_t bid) {
  if (bid <= 0) return;
  BidCounterView* counter = CounterOf(bidType);
  if (!counter) return;
  counter->gameObject().SetActive(true);
  counter->SetBid(bidType, bid, _iconProvider.get());
}

// Only visibility changes here: claimed rows keep their currency, so the next show finds the same
// counter for it.
void ThimbleBidGameChoiseView::HideBidCounters() {
  for (BidCounterInfo& row : _bidCounterinfos)
    if (row.BidCounterView) row.BidCounterView->gameObject().SetActive(false);
}

engine::Task<> ThimbleBidGameChoiseView::FadeIn(engine::ui::CanvasGroup* target, engine::CancellationToken token) {
  // The tween and the wait go on after this call has suspended, and the panel may be destroyed
  // meanwhile. The lambdas therefore hold this reference by value and test it on each use.
  engine::Ref<engine::ui::CanvasGroup> group(target);
  if (!group) co_return;
  group->gameObject().SetActive(true);
  auto fade = engine::tween::To([group]() -> float { return group ? group->alpha : 0.0f; },
                                [group](float a) {
                                  if (group) group->alpha = a;
                                },
                                1.0f, FadeDuration);
  fade->SetTarget(*group);
  fade->SetUpdate(true);
  group->interactable = true;
  group->blocksRaycasts = true;
  // The wait follows game time and the tween does not. At half game speed the fade ends after 0.3
  // real seconds, while this wait takes 0.6.
  engine::Wait wait = engine::Delay(engine::TimeSpan::FromMilliseconds(300), engine::TimeKind::Scaled, token);
  co_await wait;
}

engine::Task<> ThimbleBidGameChoiseView::FadeOut(engine::ui::CanvasGroup* target, engine::CancellationToken token) {
  engine::Ref<engine::ui::CanvasGroup> group(target);
  if (!group) co_return;
  auto fade = engine::tween::To([group]() -> float { return group ? group->alpha : 0.0f; },
                                [group](float a) {
                                  if (group) group->alpha = a;
                                },
                                0.0f, FadeDuration);
  fade->SetTarget(*group);
  fade->SetUpdate(true);
  // Input is cut off before the fade has run, so a panel that is still visible takes no second
  // tap.
  group->interactable = false;
  group->blocksRaycasts = false;
  engine::Wait wait = engine::Delay(engine::TimeSpan::FromMilliseconds(300), engine::TimeKind::Scaled, token);
  co_await wait;
  // Tested again because the panel may have been destroyed during the wait.
  if (group) group->gameObject().SetActive(false);
}

// The carousel is filled before the screen is shown and the fade starts, so the cards are in place
// when they become visible. Without a carousel it returns before Show, and the screen stays as it
// was.
engine::Task<> ThimbleBidGameChoiseView::ShowBidTypeRootAsync(std::vector<EBidType> bidTypes,
                                                             engine::CancellationToken token) {
  if (!_bidTypeRoot) {
    LogTemplateOnce("has no currency carousel");
    co_return;
  }
  _bidTypeRoot->_templateName = gameObject().name();
  _bidTypeRoot->InitializeBidViews(bidTypes, _iconProvider.get());
  Show(true);
  if (_chancesButton) _chancesButton->Show();
  engine::Task<> fade = FadeIn(_bidTypeRoot->Group(), token);
  co_await fade;
}

engine::Task<EBidType> ThimbleBidGameChoiseView::WaitForBidTypeChoiceAsync(engine::CancellationToken token) {
  // A canceled task lets the awaiting caller end; without a carousel no selection could ever
  // complete the wait.
  if (!_bidTypeRoot) return engine::Task<EBidType>::FromCanceled(token);
  return _bidTypeRoot->WaitForPlayerSelection(token);
}

// The chances button is left alone here, so it stays available through the size step until
// HideBidSizeRootAsync hides it.
engine::Task<> ThimbleBidGameChoiseView::HideBidTypeRootAsync(engine::CancellationToken token) {
  if (!_bidTypeRoot) co_return;
  engine::Task<> fade = FadeOut(_bidTypeRoot->Group(), token);
  co_await fade;
}

// Stakes are matched to buttons by position, and every button shows the icon of the one chosen
// currency. With three buttons and the stakes {10, 20}, the third shows 0 and is disabled; stakes
// beyond the last button are not shown. A differing count is logged, but the step still runs.
engine::Task<> ThimbleBidGameChoiseView::ShowBidSizeRootAsync(std::vector<std::int32_t> bids, EBidType bidIType,
                                                             engine::CancellationToken token) {
  if (_bidSizeButtons.size() != bids.size())
    LogTemplateOnce(fmt::format("has {0} size buttons for {1} stakes", _bidSizeButtons.size(), bids.size()));
  const RewardIconInfo* row = _thimbleGameSo ? _thimbleGameSo->GetRewardIconInfoByType(bidIType) : nullptr;
  for (std::size_t i = 0; i < _bidSizeButtons.size(); ++i) {
    ButtonBidSizeInfo& button = _bidSizeButtons[i];
    // A button without a stake shows 0 and cannot be pressed.
    const std::int32_t bid = i < bids.size() ? bids[i] : 0;
    if (button.Text) button.Text->SetText(_formatController ? _formatController->FormatNumber(bid) : std::to_string(bid));
    // A missing settings row or provider clears the image, so the icon of a currency chosen
    // earlier does not remain.
    if (button.BidImage) button.BidImage->SetSprite(row && _iconProvider ? _iconProvider->Get(row->Icon) : nullptr);
    if (button.Button) {
      button.Button->gameObject().SetActive(true);
      button.Button->SetInteractable(bid > 0);
    }
  }
  engine::Task<> fade = FadeIn(_bidSizeRoot.get(), token);
  co_await fade;
}

// The tap comes back as an index into the list passed in, not into _bidSizeButtons. Entries
// without a button are skipped in both lists together, which keeps them aligned: if entry 0 has no
// button, a tap on entry 1 returns index 0, and sizes[0] is entry 1's size.
engine::Task<EBidSize> ThimbleBidGameChoiseView::WaitForBidSizeChoiceAsync(engine::CancellationToken token) {
  std::vector<engine::Ref<engine::ui::Button>> buttons;
  std::vector<EBidSize> sizes;
  for (const ButtonBidSizeInfo& info : _bidSizeButtons) {
    if (!info.Button) continue;
    buttons.push_back(info.Button);
    sizes.push_back(info.BidSize);
  }
  engine::Task<std::size_t> tapped = engine::ui::WaitForTapOnOne(std::move(buttons), token);
  const std::size_t index = co_await tapped;
  co_return sizes[index];
}

engine::Task<> ThimbleBidGameChoiseView::HideBidSizeRootAsync(engine::CancellationToken token) {
  if (_chancesButton) _chancesButton->Hide();
  engine::Task<> fade = FadeOut(_bidSizeRoot.get(), token);
  co_await fade;
}

// Goes through CounterOf, so it may claim a free row for a currency that was never shown. It does
// not switch the counter's object on, as ShowBidCounterView does.
void ThimbleBidGameChoiseView::ActivateBid(EBidType bidType, std::int32_t bid) {
  if (BidCounterView* counter = CounterOf(bidType)) counter->ActivateBid(bid);
}

// Ends when the counter's own task ends, so the caller can await the payout display; with no
// counter it completes at once.
engine::Task<> ThimbleBidGameChoiseView::ActivateRewardBid(EBidType bidType, std::int32_t bid) {
  BidCounterView* counter = CounterOf(bidType);
  if (!counter) co_return;
  engine::Task<> shown = counter->ActivatePercentagedBid(bid);
  co_await shown;
}

// Switches both panels off at once, without fades or waits. The balance counters stay as they are;
// HideBidCounters is the call for those.
void ThimbleBidGameChoiseView::Hide() {
  if (_bidSizeRoot) _bidSizeRoot->gameObject().SetActive(false);
  if (_bidTypeRoot) _bidTypeRoot->gameObject().SetActive(false);
  if (_chancesButton) _chancesButton->Hide();
}

}  // namespace Thimbles_MiniGame
