#include "ui/ModalPopupController.h"

#include <fmt/format.h>

#include <utility>

#include "engine/Log.h"

engine::Task<bool> ModalPopupController::ShowModal(ModalPopupParams data, EModalViewMode mode,
                                                   EModalPopupSize size) {
  Request request{Shown{std::move(data), mode, size}, {}};
  auto answer = request.answer.Task();
  _queue.push_back(std::move(request));
  if (_queue.size() == 1) ShowHead();
  return answer;
}

const ModalPopupController::Shown* ModalPopupController::Current() const {
  return _queue.empty() ? nullptr : &_queue.front().shown;
}

void ModalPopupController::ShowHead() {
  if (_queue.empty()) return;
  const auto& shown = _queue.front().shown;
  const std::string& text =
      shown.params.DescriptionText.empty() ? shown.params.DescriptionKey : shown.params.DescriptionText;
  engine::Log::Info(fmt::format("[ModalPopup] show ({}, {}): {}", engine::Enum::ToString(shown.mode),
                                engine::Enum::ToString(shown.size), text));
}

bool ModalPopupController::Press(bool confirm) {
  if (_queue.empty()) return false;
  if (!confirm && _queue.front().shown.mode == EModalViewMode::OnlyConfirmMode) return false;
  auto answer = _queue.front().answer;
  _queue.pop_front();
  // The next request shows before the answer's continuations run, so a re-shown popup queues behind it.
  ShowHead();
  answer.TrySetResult(confirm);
  return true;
}

bool ModalPopupController::TapLink(const std::string& linkId) {
  if (_queue.empty() || !_queue.front().shown.params.linkAction) return false;
  auto action = _queue.front().shown.params.linkAction;
  action(linkId);
  return true;
}
