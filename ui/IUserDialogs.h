#pragma once

#include <string>

#include "engine/task/Task.h"

// Simple dialogs over the overlay: a message, success and failure toasts, a yes-or-cancel question.
class IUserDialogs {
 public:
  virtual ~IUserDialogs() = default;
  // Completes when the player closes the message.
  virtual engine::Task<> ShowMessage(std::string text) = 0;
  virtual void ShowSuccess(std::string text) = 0;
  virtual void ShowFailure(std::string text) = 0;
  // True when the player answers yes.
  virtual engine::Task<bool> Ask(std::string question) = 0;
};
