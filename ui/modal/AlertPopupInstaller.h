#pragma once

#include "engine/di/Installer.h"
#include "engine/scene/Template.h"

// The modal popup service: its view, made from `_modalPopupView` under a new "ModalPopupView" object that
// survives scene loads and draws above every other canvas, and its controller behind every interface.
class AlertPopupInstaller final : public engine::di::Installer {
 public:
  AlertPopupInstaller();
  explicit AlertPopupInstaller(engine::Template modalPopupView) : _modalPopupView(std::move(modalPopupView)) {}
  void InstallBindings(engine::di::Container& container) override;

 private:
  engine::Template _modalPopupView;
};
