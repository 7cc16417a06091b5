#pragma once

#include "engine/Event.h"
#include "engine/scene/Component.h"

// Reports the app going to the background and the app quitting, as the engine tells its scene objects.
class AppLifecycleNotifier final : public engine::Component {
 public:
  engine::Event<> OnPaused;
  engine::Event<> OnQuitting;

 protected:
  // A resume (false) is not reported.
  void OnApplicationPause(bool paused) override {
    if (paused) OnPaused.Raise();
  }
  void OnApplicationQuit() override { OnQuitting.Raise(); }
};
