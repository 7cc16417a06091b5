#include "ui/UserDialogs.h"

#include <utility>

UserDialogs::UserDialogs(std::shared_ptr<IModalPopupController> popups) : popups_(std::move(popups)) {}

engine::Task<bool> UserDialogs::Show(std::string text, EModalViewMode mode) {
  ModalPopupParams params;
  params.DescriptionText = std::move(text);
  return popups_->ShowModal(std::move(params), mode, EModalPopupSize::OnlyDescription);
}

engine::Task<> UserDialogs::ShowMessage(std::string text) {
  engine::Task<bool> shown = Show(std::move(text), EModalViewMode::OnlyConfirmMode);
  co_await shown;
}

void UserDialogs::ShowSuccess(std::string text) {
  Show(std::move(text), EModalViewMode::OnlyConfirmMode).Forget();
}

void UserDialogs::ShowFailure(std::string text) {
  Show(std::move(text), EModalViewMode::OnlyConfirmMode).Forget();
}

engine::Task<bool> UserDialogs::Ask(std::string question) {
  return Show(std::move(question), EModalViewMode::HaveChoiceMode);
}
