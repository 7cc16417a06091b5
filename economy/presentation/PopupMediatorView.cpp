/*
 * Runs a short title banner between two steps of a flow. Show fills and activates the view, starts
 * its clip and sets off a detached timer that hides it, then waits for whichever comes first, a
 * share of the clip's length or a tap. The caller therefore goes on independently of the hiding,
 * which runs on its own clock. The template at the end builds the panel and the clip whose length
 * drives these timings.
 */
#include "economy/presentation/PopupMediatorView.h"

#include <string>
#include <utility>
#include <vector>

#include "economy/presentation/ResultView.h"
#include "engine/Log.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/input/Input.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAny.h"
#include "engine/ui/Text.h"
#include "ui/ColorPresetBundle.h"
#include "ui/UINodes.h"

engine::Task<> PopupMediatorView::Show(ResultViewData visualData) {
  // The first show adopts the default title; a title assigned beforehand is kept. This has to
  // precede ChangeStyle, which colours the current title.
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
  // Cleared before WaitForTap is created, otherwise a tap from the previous show would end this
  // one at once.
  _skipRequested = false;
  if (basicAnimation) {
    _eventStartAnimation->Play();
    DelayedHide(length).Forget();
  } else {
    // The hide share applies here too: 5 seconds times 0.95 gives 4750 ms.
    DelayedHide(5).Forget();
  }
  basicAnimation = true;

  engine::CancellationTokenSource loser;
  // With the one-second clip and default shares the flow goes on after 0.9 s of game time, and the
  // view hides after 0.95 s of real time. Slowed game time stretches only the first. The clip's
  // length sets this wait even when the clip is not played.
  engine::Task<> played = engine::Delay(length * _waitPercent, engine::TimeKind::Scaled, loser.Token());
  engine::Task<> tapped = WaitForTap(loser.Token());
  engine::Task<std::size_t> first = engine::WhenAny(std::move(played), std::move(tapped));
  co_await first;
  // Stops the wait that lost; without it the tap loop would keep polling every frame until some
  // later tap.
  loser.Cancel();
}

engine::Task<> PopupMediatorView::ShowBanner(const ResultViewData& viewData) {
  // Show takes its data by value, so the coroutine works on its own copy and does not depend on
  // the caller's reference.
  return Show(viewData);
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
  // Nobody awaits this task, so the view may be destroyed during the wait; the reference is tested
  // before Hide touches it. A tap does not shorten this delay.
  engine::Ref<PopupMediatorView> self(this);
  const auto milliseconds = static_cast<long long>(delay * 1000 * _waitHidePercent);
  engine::Task<> wait = engine::Delay(milliseconds, engine::TimeKind::Unscaled);
  co_await wait;
  if (self) Hide();
}

engine::Task<> PopupMediatorView::WaitForTap(engine::CancellationToken token) {
  while (true) {
    if (_skipRequested) co_return;
    // A finger already resting on the screen counts as a tap, since the touch count is tested
    // rather than a new touch.
    if (engine::Input::GetMouseButtonDown(0) || engine::Input::touchCount() > 0) {
      _skipRequested = true;
      co_return;
    }
    // Waiting with the token lets Show end the loop when the timed wait wins.
    engine::Wait next = engine::NextFrame(token);
    co_await next;
  }
}

namespace {

engine::RectTransform& MediatorNode(const std::string& name, engine::Transform& parent, engine::Vector2 position,
                                    engine::Vector2 size, float rotation = 0) {
  auto& rt = *engine::GameObject::CreateUI(name, &parent).rectTransform();
  // Both anchors sit at the parent's centre, so the position is an offset from it and the size
  // delta is the full size.
  rt.SetAnchorMin({0.5f, 0.5f});
  rt.SetAnchorMax({0.5f, 0.5f});
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  rt.SetLocalEulerAngles({0, 0, rotation});
  return rt;
}

}  // namespace

engine::Template PopupMediatorView::MakeTemplate() {
  return engine::Template(
      TemplateName,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, SortingOrder);
        auto& view = root.AddComponent<PopupMediatorView>();

        auto& panel = MediatorNode("Panel", root.transform(), {0, 0}, {900, 360});
        auto& background = panel.gameObject().AddComponent<RhombusBackgroundView>();
        std::vector<engine::Ref<engine::ui::Image>>* layers[] = {&background.layerImage1, &background.layerImage2};
        for (int i = 0; i < 2; ++i) {
          // The sides are 300 and 230, giving plates of 780 by 300 and 598 by 230, the smaller
          // added later and so drawn over the larger.
          const float side = 300.0f - 70.0f * static_cast<float>(i);
          auto& rhombus = MediatorNode("Layer" + std::to_string(i + 1), panel, {0, 0}, {side * 2.6f, side}, 0);
          auto& image = rhombus.gameObject().AddComponent<engine::ui::Image>();
          image.raycastTarget = false;
          layers[i]->push_back(&image);
        }
        view._rhombusBackgroundView = &background;
        auto& title = MediatorNode("Title", panel, {0, 0}, {860, 140}).gameObject().AddComponent<engine::ui::Text>();
        title.SetFontSize(72);
        title.alignment = engine::ui::TextAlignment::Center;
        title.raycastTarget = false;
        view._mediatrTitle = &title;

        // The panel pops in: scaled up from nothing past full size and back within the second.
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = "mediator_start";
        // Show reads this length for its waits, so changing it also moves the moments of
        // continuing and hiding.
        clip->length = 1.0f;
        // The curves find their target by the path "Panel", which must match the name of the node
        // created above.
        for (auto axis : {engine::ClipProperty::LocalScaleX, engine::ClipProperty::LocalScaleY})
          clip->curves.push_back(
              {"Panel", axis, engine::AnimationCurve({{0, 0}, {0.2f, 1.1f}, {0.3f, 1}, {1, 1}}), {}, {}});
        auto& animation = root.AddComponent<engine::Animation>();
        animation.SetClip(clip);
        view._eventStartAnimation = &animation;
        root.SetActive(false);
      },
      true);
}
