#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "ui/screens/IAvatarScreenController.h"

class AvatarScreen;
class IViewProvider;

// Gets the avatar screen the first time it is asked to show, keeps it for the app's life and forwards
// show and hide to it; without a view nothing happens.
class AvatarScreenController final : public IAvatarScreenController,
                                     public std::enable_shared_from_this<AvatarScreenController> {
 public:
  using Interfaces = engine::di::Implements<IAvatarScreenController>;
  using Inject = engine::di::Deps<engine::di::Optional<IViewProvider>>;

  explicit AvatarScreenController(std::shared_ptr<IViewProvider> viewProvider);

  bool IsVisible() const override;
  engine::Task<> ShowAsync() override;
  void Hide() override;

  AvatarScreen* View() const { return _view.get(); }

 private:
  std::shared_ptr<IViewProvider> _viewProvider;
  engine::Ref<AvatarScreen> _view;
};
