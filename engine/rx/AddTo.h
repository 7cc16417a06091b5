#pragma once

#include "engine/rx/Disposable.h"

namespace engine {
class GameObject;
class Component;
}  // namespace engine

namespace engine::rx {

// When a subscription bound to a scene object ends.
enum class Until { Destroy, Disable };

// Disposes `disposable` when the object is destroyed (or, with Until::Disable, when it stops being active
// in the hierarchy). An object already destroyed, or inactive for Until::Disable, disposes it at once.
// Answers the disposable, so the call can end a Subscribe chain.
Disposable AddTo(Disposable disposable, GameObject& owner, Until until = Until::Destroy);
Disposable AddTo(Disposable disposable, Component& owner, Until until = Until::Destroy);

}  // namespace engine::rx
