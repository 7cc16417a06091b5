#pragma once

// The Pass page's view. The PvP pass makes it: the PvP screen's template builds the template registered
// under PvpScreenView::PassTabTemplate (when one is) into a node of its Pass page, and that builder hands its
// view to the screen with PvpScreenView::SetPassTab (the node's parents lead to the screen's root, so
// `node.GetComponentInParent<PvpScreenView>(true)` finds it during the build).
class PvpPassTabView;

// The PvP pass's page of the PvP screen. The screen controller attaches the screen's pass page view once the
// screen is loaded, asks for a redraw whenever the Pass tab is selected and detaches the view when it is
// disposed. While nothing is attached (no pass page view, or no controller bound) the Pass tab stays locked.
class IPvpPassTabUIController {
 public:
  virtual ~IPvpPassTabUIController() = default;
  virtual void Attach(PvpPassTabView* view) = 0;
  virtual void Detach() = 0;
  virtual void Redraw() = 0;
};
