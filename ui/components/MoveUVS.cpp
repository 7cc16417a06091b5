/*
 * Shifts a texture offset each frame for water, or in alternating steps for jitter, and writes it
 * to the renderer's material.
 */
#include "ui/components/MoveUVS.h"

#include "engine/Time.h"
#include "engine/render/Renderer.h"

void MoveUVS::Update() {
  const float dt = engine::Time::deltaTime();
  if (_isWater) {
    _uvOffset = _uvOffset + _waterVelocity * dt * waterSpeed;
    Write();
    return;
  }
  if (!(engine::Time::time() > _nextUpdateTime)) return;
  const bool wasSet = _set;
  _set = !_set;
  // Counted from now, so a long frame causes one step, not several.
  _nextUpdateTime = engine::Time::time() + _updateDelay;
  _uvOffset = wasSet ? _uvOffset - _offset * dt : _uvOffset + _offset * dt;
  Write();
}

void MoveUVS::Write() {
  if (!Rend) return;
  if (auto material = Rend->material()) material->SetTextureOffset("_MainTex", _uvOffset);
}
