/*
 * Runs the player without a window: a poll turns a noted termination signal into a queued quit
 * before it samples input, and a present only advances a counter. A picture is composed and
 * rasterised here only when a screenshot is asked for, and the scene tree can be written out as
 * text. The signal handler and the poll share one flag, so the logging and the quit happen in the
 * frame loop and not inside the handler.
 */
#include "engine/backend/HeadlessBackend.h"

#include <fmt/format.h>

#include <csignal>
#include <typeinfo>

#include "engine/Log.h"
#include "engine/camera/Screen.h"
#include "engine/di/TypeName.h"
#include "engine/input/Input.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneWorld.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// The signal that asked the run to end, 0 while none did; written by the handler only.
volatile std::sig_atomic_t terminationSignal = 0;

// Only stores a number: formatting, logging or allocating here could deadlock or corrupt state, as
// a signal can interrupt any code.
extern "C" void NoteTerminationSignal(int signal) {
  terminationSignal = signal;
}

}  // namespace

HeadlessBackend::HeadlessBackend() = default;

void HeadlessBackend::QuitOnTerminationSignals() {
  struct sigaction action {};
  action.sa_handler = NoteTerminationSignal;
  sigemptyset(&action.sa_mask);
  // The first signal is noted; the handler is reset by it, so a second one acts as it would without us.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

void HeadlessBackend::PollEvents() {
  if (const int signal = terminationSignal) {
    // Cleared once read, so that one signal queues one quit and not another at each later poll.
    terminationSignal = 0;
    Log::Info(fmt::format("[HeadlessBackend] {} received: saving and quitting as a closed window does.",
                          signal == SIGINT ? "SIGINT" : "SIGTERM"));
    if (auto* player = Player::Current()) player->QueueQuit();
  }
  Input::Sample();
  HandleMonitorKeys();
}

void HeadlessBackend::Present() {
  ++presented_;
}

bool HeadlessBackend::SaveScreenshot(const std::string& path) {
  // Composed afresh at the current screen size; the monitor is added last and so lies over the
  // scene.
  DrawList list = SceneRenderer::Compose(Screen::width(), Screen::height());
  monitor_.Draw(list);
  std::string error;
  if (!SavePngFile(path, SoftwareRasterizer::Render(list), &error)) {
    Log::Error("[HeadlessBackend] Can't write the screenshot " + path + ": " + error);
    return false;
  }
  Log::Info("[HeadlessBackend] Screenshot saved to " + path);
  return true;
}

namespace {

void DumpObject(const GameObject& go, int depth, std::string& out) {
  if (HasFlag(go.hideFlags, HideFlags::HideInHierarchy)) return;
  // Two spaces per level: roots come in at depth 1, so a root's child, at depth 2, starts after
  // four.
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
  out += go.name();
  if (!go.activeInHierarchy()) out += " (inactive)";
  out += " [";
  bool first = true;
  for (const Component* c : go.GetAllComponents()) {
    if (!first) out += ", ";
    first = false;
    // The dereference matters: typeid then gives the component's own class, where the pointer
    // would give the base's for each.
    out += di::SimpleTypeName(typeid(*c));
    if (c != &go.transform() && !c->enabled()) out += " (disabled)";
  }
  const Vector3 p = go.transform().position();
  out += fmt::format("] at ({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z);
  // UI: the world rect (screen pixels on an overlay canvas), texts and whether controls take input.
  if (const auto* rt = go.rectTransform()) {
    // Corners 0 and 2 are opposite, so their difference is the size: (10, 20) and (110, 70) print
    // as (10.0, 20.0, 100.0, 50.0).
    const auto corners = rt->GetWorldCorners();
    out += fmt::format(" rect ({:.1f}, {:.1f}, {:.1f}, {:.1f})", corners[0].x, corners[0].y,
                       corners[2].x - corners[0].x, corners[2].y - corners[0].y);
  }
  if (const auto* text = go.GetComponent<ui::Text>()) out += " text \"" + text->text() + "\"";
  if (const auto* sel = go.GetComponent<ui::Selectable>())
    out += sel->IsInteractable() ? " interactable" : " not-interactable";
  out += "\n";
  for (const Transform* child : go.transform().children()) DumpObject(child->gameObject(), depth + 1, out);
}

}  // namespace

std::string HeadlessBackend::DumpScenes() {
  std::string out;
  auto* world = SceneWorld::TryCurrent();
  if (!world) return out;
  for (auto* scene : world->AllScenes()) {
    out += "Scene " + scene->name + (scene->handle == world->ActiveScene() ? " (active)" : "") + "\n";
    for (const GameObject* root : scene->Roots()) DumpObject(*root, 1, out);
  }
  return out;
}

}  // namespace engine
