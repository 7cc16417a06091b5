#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"

// A row of the Dialogs table: one line of a character dialogue.
struct DialogsData {
  // The dialogue the line belongs to; a dialogue's lines play in table order.
  std::string DialogueID;
  // The line's number, kept on the line; the order is the rows' order, not this.
  std::int32_t Step = 0;
  // Who speaks: "player" is the hero, any other id a character of the speaker icon set.
  std::string CharacterID;
  // "None", "Left" or "Right" (or the side's number).
  std::string Side;
  // The text key, without its table prefix.
  std::string TextID;

  DROMAK_RECORD(DialogsData, DialogueID, Step, CharacterID, Side, TextID)

  friend bool operator==(const DialogsData&, const DialogsData&) = default;
};
