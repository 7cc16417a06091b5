/*
 * Makes controls follow a readiness source. Both GateBy overloads wrap their control in a callback
 * and leave the rest to Bind, which applies the current state and then subscribes. The caller must
 * keep the returned handle, as it is what holds the source and ends the subscription.
 */
#include "hud/HudButtonGate.h"

#include <utility>

#include "engine/scene/Object.h"
#include "ui/ReadinessSource.h"
#include "ui/ObservedButton.h"
#include "ui/widgetslots/ILockableWidget.h"

engine::rx::Disposable HudButtonGate::Bind(std::shared_ptr<IReadinessSource> source,
                                           std::function<void(bool ready)> applyReady) {
  if (!source || !applyReady) return engine::rx::EmptyDisposable();
  applyReady(source->IsReady());
  IReadinessSource* raw = source.get();
  // The handler sits in the source's own event, so it takes a raw pointer; a shared one would make
  // the source keep itself alive.
  const engine::SubscriptionToken token =
      raw->OnReadyChanged().Subscribe([raw, apply = std::move(applyReady)] { apply(raw->IsReady()); });
  return engine::rx::CreateDisposable([source = std::move(source), token] { source->OnReadyChanged().Unsubscribe(token); });
}

engine::rx::Disposable HudButtonGate::GateBy(ILockableWidget& widget, std::shared_ptr<IReadinessSource> source) {
  // A widget living in the scene may be destroyed before its gate goes.
  engine::Ref<engine::Object> alive(dynamic_cast<engine::Object*>(&widget));
  // Tells a widget that was never a scene object, for which `alive` is empty from the start, from
  // one destroyed later.
  const bool tracked = static_cast<bool>(alive);
  return Bind(std::move(source), [target = &widget, alive, tracked](bool ready) {
    if (tracked && !alive) return;
    target->SetLocked(!ready);
  });
}

engine::rx::Disposable HudButtonGate::GateBy(ObservedButton& button, std::shared_ptr<IReadinessSource> source) {
  return Bind(std::move(source), [target = engine::Ref<ObservedButton>(&button)](bool ready) {
    if (target) target->SetInteractable(ready);
  });
}

void HudButtonGate::HideUnbound(ObservedButton& button) {
  button.SetInteractable(false);
  button.Hide();
}
