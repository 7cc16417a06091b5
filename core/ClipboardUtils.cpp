/*
 * Passes non-empty text to the engine's clipboard; empty text is refused.
 */
#include "core/ClipboardUtils.h"

#include "engine/Application.h"

bool ClipboardUtils::Copy(std::string_view text) {
  if (text.empty()) return false;
  engine::Application::SetClipboardText(text);
  return true;
}
