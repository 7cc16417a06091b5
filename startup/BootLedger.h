#pragma once

#include <string_view>

// A switched-off hook for counting boot operations (label downloads, asset loads); it records nothing.
class BootLedger {
 public:
  static constexpr const char* KindLabel = "label";
  static constexpr const char* KindAsset = "asset";
  static constexpr bool Enabled = false;

  static int OpBegin(std::string_view kind, std::string_view key) {
    static_cast<void>(kind);
    static_cast<void>(key);
    return -1;
  }
  static void OpEnd(int id) { static_cast<void>(id); }
  static void NotePhase(std::string_view phase) { static_cast<void>(phase); }
};
