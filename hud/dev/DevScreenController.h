#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "engine/di/Container.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "ui/screens/IDevScreenController.h"

class DataScreen;
class DevScreen;
class GameConfigSO;
class IViewProvider;

// Loads the developer and district statistics screens on their first opening, keeps them and shows them.
class DevScreenController final : public IDevScreenController,
                                  public std::enable_shared_from_this<DevScreenController> {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<IViewProvider>, engine::di::Optional<GameConfigSO>>;
  using Interfaces = engine::di::Implements<IDevScreenController>;

  DevScreenController(std::shared_ptr<IViewProvider> viewProvider, std::shared_ptr<GameConfigSO> config);

  engine::Task<> ShowAsync() override;
  engine::Task<> ShowDataAsync() override;
  DevScreen* Screen() const { return _screen.get(); }
  DataScreen* Data() const { return _data.get(); }

  // Whether the screens open: only in a Dev or Stage build.
  bool Enabled() const { return _enabled; }

  // The templates, their content keys and the controller.
  static void Install(engine::di::Container& container);

 private:
  static engine::Task<> ShowBody(std::shared_ptr<DevScreenController> self);
  static engine::Task<> ShowDataBody(std::shared_ptr<DevScreenController> self);

  std::shared_ptr<IViewProvider> _viewProvider;
  bool _enabled = false;
  engine::Ref<DevScreen> _screen;
  engine::Ref<DataScreen> _data;
};
