/*
 * Builds frames with the monitor on top and remembers the one last shown, so an unchanged frame
 * can be skipped; the order is ComposeFrame, RedrawNeeded, then KeepShown once drawn.
 */
#include "engine/backend/Backend.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/render/SceneRenderer.h"

namespace engine {

void Backend::ScreenshotAtQuit(Player& player, std::string path) {
  if (path.empty()) return;
  // The handler keeps a bare pointer to this backend, which must therefore still exist when the
  // quit event fires.
  player.applicationQuit.Add([this, path = std::move(path)] { SaveScreenshot(path); });
}

void Backend::HandleMonitorKeys() {
  const bool ctrl = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
  if (ctrl && Input::GetKeyDown(KeyCode::G)) monitor_.Cycle();
}

DrawList Backend::ComposeFrame(int width, int height) {
  SceneRenderer::Stats stats;
  DrawList list = SceneRenderer::Compose(width, height, &stats);
  // Counted before the monitor draws, so its own overlay is left out of the triangle figure.
  monitor_.RecordDraws(stats.cameras, stats.renderers, list.TriangleCount());
  monitor_.Draw(list);
  list.DropHidden();
  return list;
}

bool Backend::RedrawNeeded(const DrawList& list) {
  ++composed_;
  return shown_.Changed(list);
}

void Backend::KeepShown(DrawList list, bool overdrawn, bool drawn) {
  if (drawn) ++drawn_;
  if (overdrawn)
    shown_.Invalidate();
  else
    shown_.Keep(std::move(list));
}

}  // namespace engine
