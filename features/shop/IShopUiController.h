#pragma once

// The shop screen.
class IShopUiController {
 public:
  virtual ~IShopUiController() = default;
  virtual void Initialize() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool IsReady() const = 0;
  virtual bool IsVisible() const = 0;
};
