/*
 * Balances reach the counters in two ways: DrawCurrencies reads each one from Economy, while
 * OnCurrency takes a single changed balance from the economy's event, which the bar hears between
 * OnEnable and OnDisable. Show and Hide both end in Slide, which moves only the y of the rectangle
 * that Root picks. The colour methods all go through Paint and leave the amounts alone.
 */
#include "ui/overlay/CurrenciesView.h"

#include "core/MFormat.h"
#include "economy/currency/CurrencyEvent.h"
#include "economy/currency/Economy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

engine::RectTransform* CurrenciesView::Root() { return _root ? _root.get() : gameObject().rectTransform(); }

void CurrenciesView::DrawCurrencies() {
  for (const CurrencyView& counter : _currencyViews) counter.Draw(Economy::Get(counter.type));
  if (_powerText && PowerSource) _powerText->SetText(MFormat::SplitThousands(PowerSource(), true));
}

void CurrenciesView::Show() {
  // Placing the bar at the start first makes each call play the whole way from 200 to -50, even if
  // the bar was already down.
  if (auto* rt = Root()) rt->SetAnchoredPosition({rt->anchoredPosition().x, StartPositionY});
  DrawCurrencies();
  Slide(TargetPositionY);
}

void CurrenciesView::Hide() { Slide(StartPositionY); }

void CurrenciesView::Slide(float y) {
  engine::RectTransform* rt = Root();
  if (!rt) return;
  // Ends a slide still running, so that two tweens do not write y against each other when Hide
  // follows Show quickly.
  engine::tween::Kill(*rt);
  // Both lambdas hold this Ref and test it on each call, since the rectangle may be destroyed
  // while the tween still runs.
  engine::Ref<engine::RectTransform> target = rt;
  engine::tween::To([target] { return target ? target->anchoredPosition().y : 0.0f; },
                    [target](float value) {
                      if (target) target->SetAnchoredPosition({target->anchoredPosition().x, value});
                    },
                    y, MoveDuration)
      ->SetTarget(*rt);
}

void CurrenciesView::Paint(EItemType type, engine::Color text, engine::Color background) {
  for (const CurrencyView& counter : _currencyViews) {
    if (counter.type != type) continue;
    if (counter.text) counter.text->SetColor(text);
    if (auto* image = counter.BackgroundImage()) image->SetColor(background);
    return;
  }
}

void CurrenciesView::CurrencyToNotEnoughColors(EItemType type) {
  Paint(type, _notEnoughTextColor, _notEnoughBackgroundColor);
}

void CurrenciesView::CurrencyToIdleColors(EItemType type) { Paint(type, _idleTextColor, _idleBackgroundColor); }

void CurrenciesView::AllCurrenciesToIdleColors() {
  for (const CurrencyView& counter : _currencyViews) CurrencyToIdleColors(counter.type);
}

void CurrenciesView::OnEnable() {
  // The economy's event outlives the bar, also a world dropped without destroying it one by one: the
  // handler reaches the bar only while it exists.
  if (token_ == 0)
    token_ = Economy::OnCurrencyEvent.Subscribe([self = engine::Ref<CurrenciesView>(this)](const CurrencyEvent& e) {
      if (self) self->OnCurrency(e);
    });
}

void CurrenciesView::OnDisable() {
  if (token_ != 0) Economy::OnCurrencyEvent.Unsubscribe(token_);
  // Zero stands for "not subscribed"; OnEnable subscribes only when it finds it.
  token_ = 0;
}

void CurrenciesView::OnCurrency(const CurrencyEvent& e) {
  // With draw off the counter keeps its old amount until a later drawn event or a call of
  // DrawCurrencies.
  if (!e.draw) return;
  for (const CurrencyView& counter : _currencyViews) {
    if (counter.type != e.before.type) continue;
    counter.Draw(e.after);
    if (!counter.text) continue;
    engine::RectTransform& rt = counter.text->rectTransform();
    // Completing the running punch puts the scale back to rest first; otherwise quick changes
    // would start a punch from a half-scaled text and its size could drift.
    engine::tween::Kill(rt, true);
    engine::tween::DOPunchScale(rt, {PunchScaleForce, PunchScaleForce, PunchScaleForce}, PunchAnimationDuration,
                                PunchVibrato, 1);
  }
}
