/*
 * Logs what a press lands on. Each frame Update looks for a new press, raycasts into the reused
 * _hits list and hands it to Line, which assembles the text in the member buffer _sb through the
 * Append helpers. Those helpers append to whatever _sb holds, so they rely on Line having cleared
 * it first.
 */
#include "ui/qa/UiTapTracer.h"

#include <string_view>

#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"

namespace ui_tap_tracer {

constexpr int kPathDepth = 3;
constexpr std::size_t kLineCapacity = 256;

// Toward zero, as the line's pixels are written.
std::string Whole(float value) { return std::to_string(static_cast<long long>(value)); }

// The size test must come first: with a shorter text the subtraction would wrap and substr would
// throw.
bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace ui_tap_tracer

// The instance pointer is the guard against a second tracer; once OnDestroy clears it, Install can
// create a new one.
void UiTapTracer::Install() {
  if (_instance) return;
  auto& object = engine::GameObject::Create(ObjectName);
  engine::Object::DontDestroyOnLoad(object);
  _instance = &object.AddComponent<UiTapTracer>();
  _instance->_sb.reserve(ui_tap_tracer::kLineCapacity);
}

UiTapTracer* UiTapTracer::Instance() { return _instance; }

void UiTapTracer::OnDestroy() {
  // Another instance going away must not clear the pointer to the installed one.
  if (_instance == this) _instance = nullptr;
}

void UiTapTracer::Update() {
  // Nothing to do in frames without a new press.
  if (!engine::Input::GetMouseButtonDown(0) || !engine::ui::EventSystem::current()) return;
  const engine::Vector3 pointer = engine::Input::mousePosition();
  const engine::Vector2 at{pointer.x, pointer.y};
  engine::ui::EventSystem::RaycastAll(at, _hits);
  engine::Log::Info(Line(at, _hits));
}

// Coordinates lose their fraction, so a press at 512.9, 300.2 reads "tap 512,300". An empty list
// and a first hit without an object both end the line early. The Russian wording says "nothing
// (outside the UI)", "path" and "EATEN by blocker".
std::string UiTapTracer::Line(engine::Vector2 screen, const std::vector<engine::ui::RaycastResult>& hits) {
  using ui_tap_tracer::Whole;
  _sb.clear();
  _sb += Prefix;
  _sb += " tap ";
  _sb += Whole(screen.x);
  _sb += ',';
  _sb += Whole(screen.y);
  const engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject;
  if (!top) {
    _sb += " -> ничего (мимо UI)";
    return _sb;
  }
  _sb += " -> '";
  _sb += top->name();
  _sb += '\'';
  AppendRect(*top);
  _sb += " путь=";
  AppendPath(*top);
  if (const engine::GameObject* blocker = FindBlockerAbove(*top)) {
    _sb += " СЪЕДЕН блокером '";
    _sb += blocker->name();
    _sb += '\'';
  }
  return _sb;
}

// Writes the world corners with y growing upward; an object without a RectTransform adds nothing.
void UiTapTracer::AppendRect(const engine::GameObject& object) {
  const engine::RectTransform* rect = object.rectTransform();
  if (!rect) return;
  using ui_tap_tracer::Whole;
  _corners = rect->GetWorldCorners();
  // Bottom left first, top right third.
  const engine::Vector3& min = _corners[0];
  const engine::Vector3& max = _corners[2];
  _sb += " rect x[";
  _sb += Whole(min.x);
  _sb += "..";
  _sb += Whole(max.x);
  _sb += "] y[";
  _sb += Whole(min.y);
  _sb += "..";
  _sb += Whole(max.y);
  _sb += ']';
}

void UiTapTracer::AppendPath(const engine::GameObject& object) {
  const engine::Transform* chain[ui_tap_tracer::kPathDepth + 1] = {};
  int count = 0;
  // The bound matches the array size: the object and kPathDepth parents.
  for (const engine::Transform* t = &object.transform(); t && count <= ui_tap_tracer::kPathDepth; t = t->parent())
    chain[count++] = t;
  for (int i = count - 1; i >= 0; --i) {
    _sb += chain[i]->gameObject().name();
    if (i > 0) _sb += '/';
  }
}

// The search includes the object itself and is case-sensitive: "ShopBlock" matches, "Blocker" and
// "block" do not.
const engine::GameObject* UiTapTracer::FindBlockerAbove(const engine::GameObject& object) {
  for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
    const std::string& name = t->gameObject().name();
    if (name.find("InvertedMask") != std::string::npos || ui_tap_tracer::EndsWith(name, "Block")) return &t->gameObject();
  }
  return nullptr;
}
