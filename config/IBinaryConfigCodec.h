#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigDataType.h"
#include "engine/Exception.h"
#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"
#include "engine/serialization/Codecs.h"

// Writes and reads the rows of one row type in the binary snapshot format.
class IBinaryConfigCodec {
 public:
  virtual ~IBinaryConfigCodec() = default;
  // The exact type of GetData<T> this codec handles.
  virtual const ConfigDataType& DataType() const = 0;
  virtual std::int32_t SchemaVersion() const = 0;
  // `data` points at a `DataType().Type`.
  virtual void Write(engine::BinaryWriter& writer, const void* data) const = 0;
  virtual std::shared_ptr<const void> Read(engine::BinaryReader& reader) const = 0;
};

// A codec of a list of rows: the row count as a signed 32-bit integer, then each row's fields.
template <class Row>
class BinaryListCodec : public IBinaryConfigCodec {
 public:
  using Data = std::vector<Row>;

  const ConfigDataType& DataType() const override { return ConfigDataTypeOf<Data>(); }
  std::int32_t SchemaVersion() const override { return 1; }

  void Write(engine::BinaryWriter& writer, const void* data) const override {
    const auto& rows = *static_cast<const Data*>(data);
    writer.WriteInt32(static_cast<std::int32_t>(rows.size()));
    for (const Row& row : rows) WriteRow(writer, row);
  }

  std::shared_ptr<const void> Read(engine::BinaryReader& reader) const override {
    const std::int32_t count = reader.ReadInt32();
    if (count < 0) throw engine::FormatError("Negative row count " + std::to_string(count) + ".");
    auto rows = std::make_shared<Data>();
    // A damaged count must not reserve more rows than the bytes left could hold.
    rows->reserve(std::min<std::size_t>(static_cast<std::size_t>(count), reader.Remaining()));
    for (std::int32_t i = 0; i < count; ++i) rows->push_back(ReadRow(reader));
    return rows;
  }

 protected:
  virtual void WriteRow(engine::BinaryWriter& writer, const Row& row) const = 0;
  virtual Row ReadRow(engine::BinaryReader& reader) const = 0;
};
