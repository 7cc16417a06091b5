#pragma once

#include "board/JailData.h"

// The jail rules' row.
class IJailDataProvider {
 public:
  virtual ~IJailDataProvider() = default;
  // The table's first row; all zeros when the table had none.
  virtual const JailData& GetData() const = 0;
};
