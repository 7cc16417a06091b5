#include "ui/overlay/CurrenciesView.h"

#include "economy/currency/Economy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"

void CurrenciesView::Show() {
  if (auto* rt = gameObject().rectTransform()) rt->SetAnchoredPosition({rt->anchoredPosition().x, HiddenY});
  for (const CurrencyView& slot : slots) slot.Draw(Economy::Get(slot.type));
  Slide(ShownY);
}

void CurrenciesView::Hide() { Slide(HiddenY); }

void CurrenciesView::Slide(float y) {
  engine::RectTransform* rt = gameObject().rectTransform();
  if (!rt) return;
  engine::tween::Kill(*rt);
  engine::Ref<engine::RectTransform> target = rt;
  engine::tween::To([target] { return target ? target->anchoredPosition().y : 0.0f; },
                    [target](float value) {
                      if (target) target->SetAnchoredPosition({target->anchoredPosition().x, value});
                    },
                    y, SlideSeconds)
      ->SetTarget(*rt);
}

void CurrenciesView::OnEnable() {
  // The economy's event outlives the panel, also a world dropped without destroying it one by one: the
  // handler reaches the panel only while it exists.
  if (token_ == 0)
    token_ = Economy::OnCurrencyEvent.Subscribe([self = engine::Ref<CurrenciesView>(this)](const CurrencyEvent& e) {
      if (self) self->OnCurrency(e);
    });
}

void CurrenciesView::OnDisable() {
  if (token_ != 0) Economy::OnCurrencyEvent.Unsubscribe(token_);
  token_ = 0;
}

void CurrenciesView::OnCurrency(const CurrencyEvent& e) {
  if (!e.draw) return;
  for (const CurrencyView& slot : slots)
    if (slot.type == e.before.type) slot.Draw(e.after);
}
