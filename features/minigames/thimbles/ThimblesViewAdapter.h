#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/AsyncSemaphore.h"
#include "features/minigames/thimbles/IThimblesViewAdapter.h"

class IViewProvider;

namespace Thimbles_MiniGame {

class IThimbleIconProvider;
class ThimbleGameView3D;
class ThimbleNoBidView3D;

// Preloads the icons, then asks the view provider for the bid scene, the free scene, the bid screen and the
// overlay in turn, one caller at a time; stops at the first view that does not come. The views stay
// for the life of the app.
class ThimblesViewAdapter final : public IThimblesViewAdapter {
 public:
  using Inject = engine::di::Deps<IViewProvider, IThimbleIconProvider>;
  using Interfaces = engine::di::Implements<IThimblesViewAdapter>;

  ThimblesViewAdapter(std::shared_ptr<IViewProvider> viewProvider, std::shared_ptr<IThimbleIconProvider> iconProvider);

  IThimblesGameView* BidGameView() const override;
  INoBidGameView* NoBidGameView() const override;
  ThimbleBidGameChoiseView* BidChoiceView() const override;
  ThimblesMainUiView* MainUiView() const override;
  engine::Task<> EnsureLoadedAsync() override;

 private:
  bool Complete() const;
  engine::Task<> Load();

  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IThimbleIconProvider> _iconProvider;
  engine::AsyncSemaphore _loadGate{1};
  engine::Ref<ThimbleGameView3D> _bidGameView;
  engine::Ref<ThimbleNoBidView3D> _noBidGameView;
  engine::Ref<ThimbleBidGameChoiseView> _bidChoiceView;
  engine::Ref<ThimblesMainUiView> _mainUiView;
};

}  // namespace Thimbles_MiniGame
