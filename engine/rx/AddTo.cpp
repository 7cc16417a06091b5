/*
 * Ties a subscription's end to a scene object: Until::Disable handles collect in one helper
 * component per object, while Until::Destroy handles hang on the object's destroy token.
 */
#include "engine/rx/AddTo.h"

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Cancellation.h"

namespace engine::rx {

namespace {

// Ends the subscriptions bound to its object at the object's next deactivation.
class DisposeOnDisable final : public Component {
 public:
  void Add(Disposable d) { held_.push_back(std::move(d)); }

 protected:
  void OnDisable() override { DisposeAll(); }
  void OnDestroy() override { DisposeAll(); }

 private:
  void DisposeAll() {
    // Taken into a local first, so a Dispose that calls Add or comes back here cannot disturb the
    // loop.
    auto held = std::move(held_);
    held_.clear();
    for (auto& d : held)
      if (d) d->Dispose();
  }
  // Handles disposed early stay here until the next deactivation and then get a second Dispose,
  // which they must tolerate.
  std::vector<Disposable> held_;
};

}  // namespace

Disposable AddTo(Disposable disposable, GameObject& owner, Until until) {
  if (!disposable) return disposable;
  if (!owner.IsAlive() || (until == Until::Disable && !owner.activeInHierarchy())) {
    disposable->Dispose();
    return disposable;
  }
  if (until == Until::Disable) {
    auto* trigger = owner.GetComponent<DisposeOnDisable>();
    if (!trigger) trigger = &owner.AddComponent<DisposeOnDisable>();
    trigger->Add(disposable);
  } else {
    // The callback's copy keeps the handle alive even when the caller drops the returned one.
    owner.TokenOnDestroy().Register([disposable] { disposable->Dispose(); });
  }
  return disposable;
}

Disposable AddTo(Disposable disposable, Component& owner, Until until) {
  return AddTo(std::move(disposable), owner.gameObject(), until);
}

}  // namespace engine::rx
