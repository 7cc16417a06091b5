#pragma once

// Whether the pass button's tooltip and tutorial may show now.
class IDromakPassUIConditionsChecker {
 public:
  virtual ~IDromakPassUIConditionsChecker() = default;
  virtual bool CanShowButtonTooltip() const = 0;
  virtual bool CanShowTutorial() const = 0;
};
