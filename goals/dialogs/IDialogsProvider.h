#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "goals/dialogs/DialogsData.h"

// The rows of the Dialogs table.
class IDialogsProvider {
 public:
  virtual ~IDialogsProvider() = default;
  // Calls `visit` with each row of `dialogId`, in table order, as it walks the table.
  virtual void GetDialogsData(std::string_view dialogId, const std::function<void(const DialogsData&)>& visit) const = 0;
  // Every row, in table order; empty before the table is read or when none was delivered.
  virtual const std::vector<DialogsData>& GetDialogs() const = 0;
  // Whether a table was delivered at the last read.
  virtual bool HasTable() const = 0;
};
