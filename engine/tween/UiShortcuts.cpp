#include "engine/tween/UiShortcuts.h"

#include "engine/scene/Object.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

namespace engine::tween {

namespace {

// A tween on a component that reads its default and writes nothing once the component is gone.
template <typename C, typename T, typename Get, typename Set>
std::shared_ptr<Tweener<T>> On(C& component, Get get, Set set, T end, float duration) {
  auto t = To<T>([ref = Ref<C>(component), get]() -> T { return ref ? get(*ref) : T{}; },
                 [ref = Ref<C>(component), set](const T& v) {
                   if (ref) set(*ref, v);
                 },
                 end, duration);
  t->SetTarget(component);
  return t;
}

}  // namespace

std::shared_ptr<Tweener<Color>> DOColor(Graphic& g, Color end, float duration) {
  return On<Graphic, Color>(
      g, [](Graphic& x) { return x.color(); }, [](Graphic& x, const Color& c) { x.SetColor(c); }, end,
      duration);
}

std::shared_ptr<Tweener<float>> DOFade(Graphic& g, float endAlpha, float duration) {
  return On<Graphic, float>(
      g, [](Graphic& x) { return x.color().a; }, [](Graphic& x, const float& a) { x.SetAlpha(a); }, endAlpha,
      duration);
}

std::shared_ptr<Tweener<float>> DOFade(CanvasGroup& group, float endAlpha, float duration) {
  return On<CanvasGroup, float>(
      group, [](CanvasGroup& x) { return x.alpha; }, [](CanvasGroup& x, const float& a) { x.SetAlpha(a); },
      endAlpha, duration);
}

std::shared_ptr<Tweener<float>> DOFillAmount(Image& image, float end, float duration) {
  return On<Image, float>(
      image, [](Image& x) { return x.fillAmount(); }, [](Image& x, const float& v) { x.SetFillAmount(v); },
      end, duration);
}

std::shared_ptr<Tweener<float>> DOValue(Slider& slider, float end, float duration) {
  return On<Slider, float>(
      slider, [](Slider& x) { return x.value(); }, [](Slider& x, const float& v) { x.SetValue(v); }, end,
      duration);
}

std::shared_ptr<Tweener<float>> DOVerticalNormalizedPos(ScrollRect& scroll, float end, float duration) {
  return On<ScrollRect, float>(
      scroll, [](ScrollRect& x) { return x.verticalNormalizedPosition(); },
      [](ScrollRect& x, const float& v) { x.SetVerticalNormalizedPosition(v); }, end, duration);
}

std::shared_ptr<Tweener<float>> DOHorizontalNormalizedPos(ScrollRect& scroll, float end, float duration) {
  return On<ScrollRect, float>(
      scroll, [](ScrollRect& x) { return x.horizontalNormalizedPosition(); },
      [](ScrollRect& x, const float& v) {
        x.SetNormalizedPosition({v, x.verticalNormalizedPosition()});
      },
      end, duration);
}

}  // namespace engine::tween
