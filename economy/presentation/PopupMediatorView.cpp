#include "economy/presentation/PopupMediatorView.h"

#include <utility>

#include "economy/presentation/ResultView.h"
#include "engine/Log.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAny.h"
#include "engine/ui/Text.h"
#include "ui/ColorPresetBundle.h"

engine::Task<> PopupMediatorView::Show(ResultViewData visualData) {
  if (!_currentMediatorTitle) _currentMediatorTitle = _mediatrTitle;
  if (_currentMediatorTitle) _currentMediatorTitle->SetText(visualData.LocalizedUpTitle);
  ChangeStyle(visualData);
  gameObject().SetActive(true);

  const engine::AnimationClipPtr clip = _eventStartAnimation ? _eventStartAnimation->clip() : nullptr;
  if (!clip) {
    engine::Log::Error(gameObject().name() + ": Animation clip is missing!");
    co_return;
  }
  const float length = clip->length;
  _skipRequested = false;
  if (basicAnimation) {
    _eventStartAnimation->Play();
    DelayedHide(length).Forget();
  } else {
    DelayedHide(5).Forget();
  }
  basicAnimation = true;

  engine::CancellationTokenSource loser;
  engine::Task<> played = engine::Delay(length * _waitPercent, engine::TimeKind::Scaled, loser.Token());
  engine::Task<> tapped = WaitForTap(loser.Token());
  engine::Task<std::size_t> first = engine::WhenAny(std::move(played), std::move(tapped));
  co_await first;
  loser.Cancel();
}

engine::Task<> PopupMediatorView::ShowAsync(ResultViewData visualData) {
  engine::Task<> show = Show(std::move(visualData));
  co_await show;
}

void PopupMediatorView::Hide() { gameObject().SetActive(false); }

void PopupMediatorView::ChangeStyle(const ResultViewData& visualData) {
  if (!visualData.Style) return;
  if (_rhombusBackgroundView) _rhombusBackgroundView->ChangeStyle(*visualData.Style);
  if (_currentMediatorTitle) _currentMediatorTitle->SetColor(visualData.Style->TryGetColor(EElementUI::Label));
}

engine::Task<> PopupMediatorView::DelayedHide(float delay) {
  engine::Ref<PopupMediatorView> self(this);
  const auto milliseconds = static_cast<long long>(delay * 1000 * _waitHidePercent);
  engine::Task<> wait = engine::Delay(milliseconds, engine::TimeKind::Unscaled);
  co_await wait;
  if (self) Hide();
}

engine::Task<> PopupMediatorView::WaitForTap(engine::CancellationToken token) {
  while (true) {
    if (_skipRequested) co_return;
    if (engine::Input::GetMouseButtonDown(0) || engine::Input::touchCount() > 0) {
      _skipRequested = true;
      co_return;
    }
    engine::Wait next = engine::NextFrame(token);
    co_await next;
  }
}
