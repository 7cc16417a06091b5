#pragma once

#include <cstddef>

#include "engine/Exception.h"
#include "engine/codec/Bytes.h"

namespace engine {

// A gzip stream that inflates past the size its reader allows.
DROMAK_ENGINE_EXCEPTION_OF(GzipTooLarge, InvalidData, "InvalidDataException",
                           "The decompressed data is larger than allowed.");

// A gzip stream (RFC 1952) of the bytes, at zlib's best-ratio level.
Bytes GzipCompress(ByteView bytes);

// Every member of a gzip stream, concatenated, up to the end of the input. Anything that is not one or
// more complete members (empty input, bad header or checksum, truncation, trailing bytes) raises
// InvalidData.
Bytes GzipDecompress(ByteView gzip);
// The same, but decompression stops with GzipTooLarge as soon as the output would pass `maxBytes`, so a
// small stream that inflates to gigabytes costs no more than the limit.
Bytes GzipDecompress(ByteView gzip, std::size_t maxBytes);

// Whether the bytes start with the gzip magic 1F 8B.
bool IsGzip(ByteView bytes);

}  // namespace engine
