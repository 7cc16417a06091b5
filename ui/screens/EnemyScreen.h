#pragma once

#include <functional>

#include "engine/scene/Object.h"
#include "ui/UIScreen.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine
class ProfileDrawer;
class UIEventsListener;
struct DromakProfileData;

// Shows an opponent's profile card and closes on any tap; the callback given with the card runs once, when
// the screen next hides.
class EnemyScreen : public UIScreen {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<UIEventsListener> clickListener;
  engine::Ref<ProfileDrawer> profileDrawer;
  std::function<void()> OnHideCallback;

  // Opens the screen with the card filled from `data`; `callback` runs on the next hide.
  void Draw(const DromakProfileData& data, std::function<void()> callback);

  // Builds the closed screen under `layer`: a dimmed full-screen tap area with the card in the middle.
  static EnemyScreen& Build(engine::Transform& layer);

 protected:
  void Init() override;
  void OnShow() override;
  void OnHide() override;
};
