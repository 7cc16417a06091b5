/*
 * Holds the slide and spin animations the popup panels share, plus a small number formatter. The
 * slides are coroutines that end with their tween, and each kills the panel's running tweens
 * first, so the latest call wins. IconSpins keeps handles to its endless tweens, since nothing
 * else would end them.
 */
#include "ui/modal/SubviewParts.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"

namespace subview_parts {

engine::Task<> SlideIn(engine::Ref<engine::RectTransform> panel, engine::Vector2 rest, float offset,
                       float duration) {
  if (!panel) co_return;
  engine::tween::Kill(*panel);
  // Places the panel at the start even if it was elsewhere: with rest (0, 0) and offset 500 it
  // jumps to y -500 and then rises to 0.
  panel->SetAnchoredPosition({rest.x, -offset});
  auto slide = engine::tween::DOAnchorPosY(*panel, rest.y, duration);
  slide->SetEase(engine::tween::Ease::OutBack).SetUpdate(true);
  engine::Task<> slid = slide->AwaitForCompletion();
  co_await slid;
}

engine::Task<> SlideOut(engine::Ref<engine::RectTransform> panel, float offset, float duration) {
  if (!panel) co_return;
  engine::tween::Kill(*panel);
  // Starts from wherever the panel is, so a slide in that is cut short turns back without a jump.
  auto slide = engine::tween::DOAnchorPosY(*panel, -offset, duration);
  slide->SetEase(engine::tween::Ease::InBack).SetUpdate(true);
  engine::Task<> slid = slide->AwaitForCompletion();
  co_await slid;
}

std::string FormatWithNumber(const std::string& format, int number) {
  const std::string value = std::to_string(number);
  std::string text = format;
  // The search resumes behind the inserted digits. For "Level {0} of {0}" and 12, the first match
  // is at 6 and the next search starts at 8.
  for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
    text.replace(at, 3, value);
  return text;
}

}  // namespace subview_parts

// The spins loop forever, so they are killed with their owner. The icons keep their current angle.
IconSpins::~IconSpins() {
  Stop(false);
}

void IconSpins::Start(const std::vector<engine::Ref<engine::RectTransform>>& icons, float duration,
                      float angleDegrees) {
  // Without this, a second Start would leave two tweens turning the same icon.
  Stop(false);
  icons_ = icons;
  for (const auto& icon : icons_) {
    if (!icon) continue;
    auto spin = engine::tween::DOLocalRotate(*icon, {0, 0, angleDegrees}, duration,
                                             engine::tween::RotateMode::LocalAxisAdd);
    // Restart begins each loop from the starting angle again, so only whole turns such as 360
    // degrees repeat without a visible jump.
    spin->SetEase(engine::tween::Ease::Linear).SetLoops(-1, engine::tween::LoopType::Restart).SetUpdate(true);
    spins_.push_back(std::move(spin));
  }
}

// The icon list is kept after the spins are dropped, so a later Stop(true) can still set the icons
// upright.
void IconSpins::Stop(bool resetRotation) {
  for (const auto& spin : spins_)
    if (spin) spin->Kill();
  spins_.clear();
  if (resetRotation)
    for (const auto& icon : icons_)
      if (icon) icon->SetLocalRotation(engine::Quaternion::identity());
}

std::size_t IconSpins::RunningCount() const {
  std::size_t running = 0;
  // A spin that ended by other means stays in the list until the next Stop but is not counted.
  for (const auto& spin : spins_)
    if (spin && spin->IsActive()) ++running;
  return running;
}
