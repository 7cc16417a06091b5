#pragma once

#include "engine/codec/Bytes.h"

namespace engine {

// A gzip stream (RFC 1952) of the bytes, at zlib's best-ratio level.
Bytes GzipCompress(ByteView bytes);

// Every member of a gzip stream, concatenated, up to the end of the input. Anything that is not one or
// more complete members (empty input, bad header or checksum, truncation, trailing bytes) raises
// InvalidData.
Bytes GzipDecompress(ByteView gzip);

// Whether the bytes start with the gzip magic 1F 8B.
bool IsGzip(ByteView bytes);

}  // namespace engine
