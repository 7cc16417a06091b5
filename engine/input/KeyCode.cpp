/*
 * Turns a key code into its name by using the enum's numeric value as an index into a fixed table.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace engine {

std::string_view KeyCodeName(KeyCode key) {
  // Names must stand in the order of the enum's values. The size comes from KeyCode::Count, so a
  // surplus name fails to compile, but a missing one compiles and leaves an empty view at the end.
  static constexpr std::array<std::string_view, static_cast<int>(KeyCode::Count)> kNames = {
      "None",      "Backspace", "Tab",    "Return",    "Escape",     "Space",       "Delete",
      "BackQuote", "Minus",     "Equals", "Alpha0",    "Alpha1",     "Alpha2",      "Alpha3",
      "Alpha4",    "Alpha5",    "Alpha6", "Alpha7",    "Alpha8",     "Alpha9",      "A",
      "B",         "C",         "D",      "E",         "F",          "G",           "H",
      "I",         "J",         "K",      "L",         "M",          "N",           "O",
      "P",         "Q",         "R",      "S",         "T",          "U",           "V",
      "W",         "X",         "Y",      "Z",         "UpArrow",    "DownArrow",   "RightArrow",
      "LeftArrow", "Home",      "End",    "PageUp",    "PageDown",   "F1",          "F2",
      "F3",        "F4",        "F5",     "F6",        "F7",         "F8",          "F9",
      "F10",       "F11",       "F12",    "LeftShift", "RightShift", "LeftControl", "RightControl",
      "LeftAlt",   "RightAlt",
  };
  const int i = static_cast<int>(key);
  // Values outside the table, KeyCode::Count included, read as "None".
  return i >= 0 && i < static_cast<int>(kNames.size()) ? kNames[i] : kNames[0];
}

}  // namespace engine
