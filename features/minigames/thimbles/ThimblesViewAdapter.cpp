/*
 * Fills four view references and hands them out as plain pointers, null until their view has come.
 * EnsureLoadedAsync is to be awaited before the getters are used, but it also returns normally
 * when a view did not come, so the caller still has to check each pointer. Only a complete set
 * takes the early exit; after a partial load the next call runs Load again from the icons on.
 */
#include "features/minigames/thimbles/ThimblesViewAdapter.h"

#include <exception>
#include <utility>

#include "engine/task/Task.h"
#include "features/minigames/thimbles/IThimbleIconProvider.h"
#include "features/minigames/thimbles/ThimbleBidGameChoiseView.h"
#include "features/minigames/thimbles/ThimbleGameView3D.h"
#include "features/minigames/thimbles/ThimbleNoBidView3D.h"
#include "features/minigames/thimbles/ThimblesMainUiView.h"
#include "ui/IViewProvider.h"

namespace Thimbles_MiniGame {

ThimblesViewAdapter::ThimblesViewAdapter(std::shared_ptr<IViewProvider> viewProvider,
                                         std::shared_ptr<IThimbleIconProvider> iconProvider)
    : _viewProvider(std::move(viewProvider)), _iconProvider(std::move(iconProvider)) {}

IThimblesGameView* ThimblesViewAdapter::BidGameView() const { return _bidGameView.get(); }
INoBidGameView* ThimblesViewAdapter::NoBidGameView() const { return _noBidGameView.get(); }
ThimbleBidGameChoiseView* ThimblesViewAdapter::BidChoiceView() const { return _bidChoiceView.get(); }
ThimblesMainUiView* ThimblesViewAdapter::MainUiView() const { return _mainUiView.get(); }

bool ThimblesViewAdapter::Complete() const {
  return _bidGameView && _noBidGameView && _bidChoiceView && _mainUiView;
}

engine::Task<> ThimblesViewAdapter::EnsureLoadedAsync() {
  if (Complete()) co_return;
  engine::Task<> gate = _loadGate.WaitAsync();
  co_await gate;
  // Another caller may have loaded them while this one waited.
  if (Complete()) {
    _loadGate.Release();
    co_return;
  }
  // The exception is carried past the handler so that the gate is released before the rethrow. A
  // gate left taken would keep later callers waiting at WaitAsync.
  std::exception_ptr failure;
  try {
    engine::Task<> load = Load();
    co_await load;
  } catch (...) {
    failure = std::current_exception();
  }
  _loadGate.Release();
  if (failure) std::rethrow_exception(failure);
}

// Called with the gate held. Each view is stored before the next is requested, so a load that
// stops at the choice view leaves both scenes set while Complete stays false.
engine::Task<> ThimblesViewAdapter::Load() {
  if (_iconProvider) {
    engine::Task<> preload = _iconProvider->PreloadAsync();
    co_await preload;
  }
  if (!_viewProvider) co_return;
  engine::Task<ThimbleGameView3D*> bid = _viewProvider->GetAsync<ThimbleGameView3D>();
  _bidGameView = co_await bid;
  if (!_bidGameView) co_return;
  engine::Task<ThimbleNoBidView3D*> free = _viewProvider->GetAsync<ThimbleNoBidView3D>();
  _noBidGameView = co_await free;
  if (!_noBidGameView) co_return;
  engine::Task<ThimbleBidGameChoiseView*> choice = _viewProvider->GetAsync<ThimbleBidGameChoiseView>();
  _bidChoiceView = co_await choice;
  if (!_bidChoiceView) co_return;
  engine::Task<ThimblesMainUiView*> overlay = _viewProvider->GetAsync<ThimblesMainUiView>();
  _mainUiView = co_await overlay;
}

}  // namespace Thimbles_MiniGame
