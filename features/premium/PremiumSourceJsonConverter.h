#pragma once

#include "engine/json/JsonFwd.h"
#include "engine/serialization/Record.h"
#include "features/premium/EPremiumSource.h"

// Reads a stored premium source leniently: an unknown name or number, or a value of another kind, reads
// as Legacy so that the end date it came with is still honoured; a null reads as None. Writes the name.
class PremiumSourceJsonConverter {
 public:
  static EPremiumSource Read(const engine::Json& token);
  static void Write(EPremiumSource source, engine::json::Output& out);
};

template <>
struct engine::serialization::Codec<EPremiumSource> {
  static constexpr NullRead kNull = NullRead::Self;
  static void Write(EPremiumSource v, Output& out, WriteContext&) { PremiumSourceJsonConverter::Write(v, out); }
  static void Read(const Json& in, EPremiumSource& v, ReadContext&) { v = PremiumSourceJsonConverter::Read(in); }
};
