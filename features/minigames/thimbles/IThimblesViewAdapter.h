#pragma once

#include "engine/task/TaskFwd.h"

namespace Thimbles_MiniGame {

class IThimblesGameView;
class INoBidGameView;
class ThimbleBidGameChoiseView;
class ThimblesMainUiView;

// The four thimbles views, loaded once from the content for both games.
class IThimblesViewAdapter {
 public:
  virtual ~IThimblesViewAdapter() = default;
  // Each empty until loaded.
  virtual IThimblesGameView* BidGameView() const = 0;
  virtual INoBidGameView* NoBidGameView() const = 0;
  virtual ThimbleBidGameChoiseView* BidChoiceView() const = 0;
  virtual ThimblesMainUiView* MainUiView() const = 0;
  // Ends when the loading has run; a view the content cannot give leaves it and the later ones empty.
  virtual engine::Task<> EnsureLoadedAsync() = 0;
};

}  // namespace Thimbles_MiniGame
