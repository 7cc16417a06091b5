#pragma once

#include <functional>
#include <memory>

#include "engine/rx/Disposable.h"

class ILockableWidget;
class IReadinessSource;
class ObservedButton;

// Binds the readiness of what a HUD control opens to the control: the control follows the source now and on
// every change of it, until the returned handle is disposed.
class HudButtonGate {
 public:
  // Calls `applyReady` with the source's readiness at once and again on every change; disposing the handle
  // detaches it. The handle keeps the source alive.
  static engine::rx::Disposable Bind(std::shared_ptr<IReadinessSource> source,
                                     std::function<void(bool ready)> applyReady);
  // Locks the widget exactly while the source is not ready. A widget that is a scene object is left alone
  // once it is destroyed.
  static engine::rx::Disposable GateBy(ILockableWidget& widget, std::shared_ptr<IReadinessSource> source);
  // The button takes taps exactly while the source is ready; left alone once it is destroyed.
  static engine::rx::Disposable GateBy(ObservedButton& button, std::shared_ptr<IReadinessSource> source);
  // A button whose controller its container left unbound (the game binds every one; a HUD test's container
  // binds a part of the game) has nothing to open: it is hidden and takes no taps, so it never takes a dead one.
  static void HideUnbound(ObservedButton& button);
};
