/*
 * A countdown in Update decides when the followed object's position is copied; losing that object
 * stops the copying until Start runs again.
 */
#include "worldmap/scene/PositionSynchronizer.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void PositionSynchronizer::Start() {
  if (!objectA) {
    engine::Log::Error(
        "[PositionSynchronizer] " + gameObject().name() + " has nothing to follow: switched off.", this);
    SetEnabled(false);
    return;
  }
  following_ = true;
  wait_ = 0;
}

void PositionSynchronizer::Update() {
  if (!following_) return;
  wait_ -= engine::Time::deltaTime();
  if (wait_ > 0) return;
  // The wait restarts in full, dropping any overshoot: with 0.1 s and 0.04 s frames a copy happens
  // on every third frame, 0.12 s apart.
  wait_ = syncInterval;
  if (!objectA) {
    engine::Log::Warning("[PositionSynchronizer] " + gameObject().name() +
                         " lost the object it follows and stops.");
    following_ = false;
    return;
  }
  const engine::Vector3 target = objectA->position();
  const engine::Vector3 own = transform().position();
  transform().SetPosition({target.x, own.y, target.z});
}
