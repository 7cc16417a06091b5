#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Graphic;
class Image;
class CanvasGroup;
class Slider;
class ScrollRect;
}  // namespace engine::ui

namespace engine::tween {

using ui::CanvasGroup;
using ui::Graphic;
using ui::Image;
using ui::ScrollRect;
using ui::Slider;

// UI targets; each tween's target is the component, so it dies with it and `Kill(component)` ends it.
std::shared_ptr<Tweener<Color>> DOColor(Graphic& g, Color end, float duration);
std::shared_ptr<Tweener<float>> DOFade(Graphic& g, float endAlpha, float duration);
std::shared_ptr<Tweener<float>> DOFade(CanvasGroup& group, float endAlpha, float duration);
std::shared_ptr<Tweener<float>> DOFillAmount(Image& image, float end, float duration);
std::shared_ptr<Tweener<float>> DOValue(Slider& slider, float end, float duration);
std::shared_ptr<Tweener<float>> DOVerticalNormalizedPos(ScrollRect& scroll, float end, float duration);
std::shared_ptr<Tweener<float>> DOHorizontalNormalizedPos(ScrollRect& scroll, float end, float duration);

}  // namespace engine::tween
