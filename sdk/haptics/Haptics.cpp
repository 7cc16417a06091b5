#include "sdk/haptics/Haptics.h"

namespace sdk::haptics {

const char* PulseName(Pulse kind) {
  switch (kind) {
    case Pulse::Light:
      return "Light";
    case Pulse::Medium:
      return "Medium";
    case Pulse::Heavy:
      return "Heavy";
  }
  return "?";
}

void LocalHaptics::Pulse(haptics::Pulse kind) {
  CountingHaptics::Pulse(kind);
  log_.Debug(PulseName(kind));
}

}  // namespace sdk::haptics
