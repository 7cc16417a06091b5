#pragma once

#include <functional>
#include <optional>
#include <string>

// Simple dialogs over the overlay: an OK message, success and failure toasts, a yes-or-cancel question.
class IUserDialogs {
 public:
  virtual ~IUserDialogs() = default;
  virtual void Message(const std::string& message) = 0;
  // No text shows the default success text; an empty one shows an empty toast.
  virtual void Success(std::optional<std::string> text = std::nullopt) = 0;
  virtual void Failure(std::optional<std::string> text = std::nullopt) = 0;
  // Cancel first, then yes; only yes runs the callback. Both close the dialog.
  virtual void YesCancel(const std::string& text, std::function<void()> yesCallback) = 0;
};
