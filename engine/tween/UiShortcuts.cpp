/*
 * Each shortcut hands the component, a getter, a setter, the end value and the duration to
 * `OnObject` and returns the tweener it builds. The getter supplies the start value when the tween
 * starts up, and the setter then runs on every render. The lambdas capture nothing and receive the
 * component as an argument, so they hold no reference of their own to it.
 */
#include "engine/tween/UiShortcuts.h"

#include "engine/tween/ObjectTween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

namespace engine::tween {

using detail::OnObject;

// Writes the whole colour including alpha, so a `DOFade` running on the same graphic competes with
// it for the alpha.
std::shared_ptr<Tweener<Color>> DOColor(Graphic& g, Color end, float duration) {
  return OnObject<Graphic, Color>(
      g, [](Graphic& x) { return x.color(); }, [](Graphic& x, const Color& c) { x.SetColor(c); }, end,
      duration);
}

std::shared_ptr<Tweener<float>> DOFade(Graphic& g, float endAlpha, float duration) {
  return OnObject<Graphic, float>(
      g, [](Graphic& x) { return x.color().a; }, [](Graphic& x, const float& a) { x.SetAlpha(a); }, endAlpha,
      duration);
}

std::shared_ptr<Tweener<float>> DOFade(CanvasGroup& group, float endAlpha, float duration) {
  return OnObject<CanvasGroup, float>(
      group, [](CanvasGroup& x) { return x.alpha; }, [](CanvasGroup& x, const float& a) { x.SetAlpha(a); },
      endAlpha, duration);
}

std::shared_ptr<Tweener<float>> DOFillAmount(Image& image, float end, float duration) {
  return OnObject<Image, float>(
      image, [](Image& x) { return x.fillAmount(); }, [](Image& x, const float& v) { x.SetFillAmount(v); },
      end, duration);
}

std::shared_ptr<Tweener<float>> DOValue(Slider& slider, float end, float duration) {
  return OnObject<Slider, float>(
      slider, [](Slider& x) { return x.value(); }, [](Slider& x, const float& v) { x.SetValue(v); }, end,
      duration);
}

std::shared_ptr<Tweener<float>> DOVerticalNormalizedPos(ScrollRect& scroll, float end, float duration) {
  return OnObject<ScrollRect, float>(
      scroll, [](ScrollRect& x) { return x.verticalNormalizedPosition(); },
      [](ScrollRect& x, const float& v) { x.SetVerticalNormalizedPosition(v); }, end, duration);
}

std::shared_ptr<Tweener<float>> DOHorizontalNormalizedPos(ScrollRect& scroll, float end, float duration) {
  return OnObject<ScrollRect, float>(
      scroll, [](ScrollRect& x) { return x.horizontalNormalizedPosition(); },
      [](ScrollRect& x, const float& v) {
        // The vertical share is read again on each write, so a vertical tween or scroll running
        // alongside is kept instead of being reset to its value at start-up.
        x.SetNormalizedPosition({v, x.verticalNormalizedPosition()});
      },
      end, duration);
}

}  // namespace engine::tween
