/*
 * Turns a run's underline and strike-through into flat rectangles, measuring thickness through the
 * caller's mapping so that it follows the on-screen scale.
 */
#include "engine/render/TextDecorations.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/ui/RichText.h"

namespace engine {

void AddTextDecorations(DrawList& list, const TextDecorationRun& run,
                        const std::function<Vector2(Vector2)>& toPixels, const std::optional<Rect>& clip) {
  if (!run.underline && !run.strikethrough) return;
  using ui::FontMetrics;
  // Thickness follows the size on screen, never thinner than a pixel.
  const float pixelsPerUnit =
      (toPixels({run.left, run.baseline + 1}) - toPixels({run.left, run.baseline})).magnitude();
  // Size 20 at 2 pixels per unit gives 2.4 pixels; size 10 at 1 would give 0.6 and is raised to 1.
  const float thick = std::max(1.0f, run.size * pixelsPerUnit * 0.06f);
  auto line = [&](float y, Color32 color) {
    // The ends are ordered by min and max below, so a mapping that mirrors x still gives a
    // positive width.
    const Vector2 a = toPixels({run.left, y}), b = toPixels({run.right, y});
    auto& cmd = list.AddRect(
        Rect::MinMaxRect(std::min(a.x, b.x), a.y - thick / 2, std::max(a.x, b.x), a.y + thick / 2), color);
    if (clip) cmd.clip = clip;
  };
  if (run.underline) line(run.baseline - FontMetrics::Descent(run.size) * 0.5f, run.color);
  if (run.strikethrough)
    line(run.baseline + FontMetrics::Ascent(run.size) * 0.35f, run.strikeColor.value_or(run.color));
}

}  // namespace engine
