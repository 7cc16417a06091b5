#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// The QA listing of what is on screen: every clickable control with its test id, caption, localization
// key, adb centre, rectangle, state, hit test and path, then the free texts, each sorted from the top of the
// screen. Written as "[QAUI] ..." lines while the QA trace is on; the console's "qa_ui" and "qa_ui_find"
// run it. Main thread only; the buffers serve one call at a time.
class QaUiDump {
 public:
  static constexpr int MaxElements = 80;
  static constexpr int MaxTexts = 60;
  // The names of the written lines: the heading, a control, a free text.
  static constexpr const char* HeadingLine = "ui";
  static constexpr const char* ControlLine = "ui_el";
  static constexpr const char* TextLine = "ui_text";
  // The name of the debug console's object, whose elements are never listed.
  static constexpr const char* ConsoleName = "DebugConsole";

  struct Entry {
    std::string Line;
    float Y = 0;
  };

  // Switch-only. Lists the controls and texts whose name, test id or caption holds `filter` (any case; an
  // empty filter lists all): a heading "controls=<written>/<found> texts=<written>/<found>" (with
  // " filter=<filter>" when given), then at most MaxElements controls and MaxTexts texts.
  static void Dump(const std::string& filter = {});
  // The entries Dump writes, before the caps, each list sorted by Y (top first).
  static void Collect(std::string_view filter, std::vector<Entry>& controls, std::vector<Entry>& texts);

  // Switch-only. While the QA trace is on, notes a tap on the object as the latest input, the cause of the
  // next screen change: "tap:" and the object's test id, else its name.
  static void NoteTap(const engine::GameObject& object);
  // The test id: the MButton's id when it has one, else the QaId tag when it has one, else none.
  static std::optional<std::string> QaIdOf(const engine::GameObject& object);
  // Rich-text tags removed, line feeds to blanks, double quotes to single ones, trimmed, at most 40 characters.
  static std::string Clean(std::string_view text);

 private:
  // The element's screen rectangle in engine pixels (origin bottom left), when it is on screen.
  static bool TryScreenRect(const engine::GameObject& object, engine::Vector2& min, engine::Vector2& max);
  static std::string Label(const engine::GameObject& object);
  static bool Matches(std::string_view filter, std::string_view value);
  static std::optional<std::string> LocKey(const engine::GameObject& object, bool& missing);
  static void AppendRect(std::string& out, engine::Vector2 min, engine::Vector2 max);
  static bool Interactable(const engine::GameObject& object);
  static void AppendHit(std::string& out, const engine::GameObject& object, engine::Vector2 centre);
  static void AppendPath(std::string& out, const engine::GameObject& object);
  static bool InsideControl(const engine::GameObject& object, const std::vector<const engine::GameObject*>& controls);

  static inline std::array<engine::Vector3, 4> Corners{};
  static inline std::vector<engine::ui::RaycastResult> Hits;
  static inline std::string Sb;
};
