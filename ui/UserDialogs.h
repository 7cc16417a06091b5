#pragma once

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "ui/IUserDialogs.h"
#include "ui/ModalPopupController.h"

// The least form until the UI framework lands: every dialog is a modal popup with its text as the
// description; toasts are popups that nobody waits for.
class UserDialogs final : public IUserDialogs {
 public:
  using Inject = engine::di::Deps<IModalPopupController>;
  using Interfaces = engine::di::Implements<IUserDialogs>;

  explicit UserDialogs(std::shared_ptr<IModalPopupController> popups);

  engine::Task<> ShowMessage(std::string text) override;
  void ShowSuccess(std::string text) override;
  void ShowFailure(std::string text) override;
  engine::Task<bool> Ask(std::string question) override;

 private:
  engine::Task<bool> Show(std::string text, EModalViewMode mode);

  std::shared_ptr<IModalPopupController> popups_;
};
