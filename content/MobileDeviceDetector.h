#pragma once

// Whether the device is a handheld one whose background loading should run at low priority. This build
// never lowers it, so the engine's default priority stays.
class MobileDeviceDetector {
 public:
  static bool IsHandheld() { return false; }
};
