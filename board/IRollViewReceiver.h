#pragma once

class IDiceRollView;

// A roll state that works on a view: it keeps the view when it is of its kind, else none.
class IRollViewReceiver {
 public:
  virtual ~IRollViewReceiver() = default;
  virtual void SetView(IDiceRollView* view) = 0;
};
