#pragma once

#include "config/IBinaryConfigCodec.h"
#include "goals/dialogs/DialogsData.h"

// The snapshot codec of the Dialogs table.
class DialogsBinaryCodec : public BinaryListCodec<DialogsData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const DialogsData& row) const override;
  DialogsData ReadRow(engine::BinaryReader& reader) const override;
};
