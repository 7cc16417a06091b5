#pragma once

#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/task/Task.h"

// Additive loading and unloading of the app's scenes; the fight and raid scenes, once loaded, are kept
// and shown or hidden through their root objects.
class IScenesController {
 public:
  virtual ~IScenesController() = default;

  engine::Event<> OnFightSceneActivated;
  engine::Event<> OnFightSceneDeactivated;
  engine::Event<> OnRaidSceneActivated;
  engine::Event<> OnRaidSceneDeactivated;

  virtual bool IsFightSceneActive() const = 0;
  virtual bool IsRaidSceneActive() const = 0;
  virtual bool IsSceneLoaded(const std::string& sceneName) const = 0;
  // Runs on by itself; `OnFightSceneActivated` tells when the scene is shown.
  virtual void SetFightSceneActive() = 0;
  virtual void SetFightSceneInactive() = 0;
  virtual engine::Task<> PreloadFightSceneAsync() = 0;
  virtual engine::Task<> SetRaidSceneActive() = 0;
  virtual void SetRaidSceneInactive() = 0;
  virtual engine::Task<> LoadGameScene() = 0;
  virtual engine::Task<> LoadSceneAdditiveAsync(std::string sceneName,
                                                std::function<void()> callback = {}) = 0;
  virtual engine::Task<> UnLoadSceneAsync(std::string sceneName, std::function<void()> callback = {}) = 0;
};
