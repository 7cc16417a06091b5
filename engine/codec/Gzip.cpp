/*
 * Compresses and inflates gzip data in memory by driving zlib. Both directions run the same loop:
 * hand over more input once zlib has used up the last piece, grow the output by one chunk, run
 * zlib, then cut the output back to what was written.
 */
#include "engine/codec/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <string>

#include "engine/Exception.h"

namespace engine {
namespace {

constexpr int kGzipWindowBits = 15 + 16;  // 16: gzip wrapper instead of zlib's
constexpr std::size_t kChunk = 64 * 1024;

// zlib leaves msg null for some errors, so the general text for the code stands in.
std::string ZlibMessage(const z_stream& stream, int code) {
  return stream.msg ? stream.msg : zError(code);
}

// zlib counts in 32-bit units; larger inputs are fed in pieces.
uInt Piece(std::size_t left) {
  return static_cast<uInt>(std::min<std::size_t>(left, std::numeric_limits<uInt>::max()));
}

}  // namespace

Bytes GzipCompress(ByteView bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw InvalidOperation("gzip: the compressor could not be set up");
  }
  Bytes out;
  out.reserve(bytes.size() / 2 + 64);
  std::size_t fed = 0;
  int code = Z_OK;
  do {
    // fed counts the bytes handed to zlib, not those it has consumed; avail_in holds what is left
    // of the current piece.
    if (stream.avail_in == 0 && fed < bytes.size()) {
      stream.next_in = const_cast<Bytef*>(bytes.data() + fed);
      stream.avail_in = Piece(bytes.size() - fed);
      fed += stream.avail_in;
    }
    const std::size_t used = out.size();
    out.resize(used + kChunk);
    stream.next_out = out.data() + used;
    stream.avail_out = static_cast<uInt>(kChunk);
    // Once the last piece is handed over, every further call must pass Z_FINISH until zlib reports
    // Z_STREAM_END. Empty input gets it on the first call and still yields a complete gzip stream.
    code = deflate(&stream, fed == bytes.size() ? Z_FINISH : Z_NO_FLUSH);
    out.resize(used + kChunk - stream.avail_out);
  } while (code == Z_OK || code == Z_BUF_ERROR);
  deflateEnd(&stream);
  if (code != Z_STREAM_END) throw InvalidOperation("gzip: compression failed");
  return out;
}

Bytes GzipDecompress(ByteView gzip) {
  return GzipDecompress(gzip, std::numeric_limits<std::size_t>::max());
}

Bytes GzipDecompress(ByteView gzip, std::size_t maxBytes) {
  if (gzip.empty()) throw InvalidData("The gzip stream is empty.");
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK)
    throw InvalidOperation("gzip: the decompressor could not be set up");
  Bytes out;
  // Capped by maxBytes, so a large input with a small limit does not reserve more than the limit.
  out.reserve(std::min(gzip.size() * 3, maxBytes));
  std::size_t fed = 0;
  // Does not return: it frees the zlib state and throws, so the loop needs no break after it.
  const auto fail = [&](const std::string& message) {
    inflateEnd(&stream);
    throw InvalidData("The gzip stream is not valid: " + message);
  };
  for (;;) {
    if (stream.avail_in == 0 && fed < gzip.size()) {
      stream.next_in = const_cast<Bytef*>(gzip.data() + fed);
      stream.avail_in = Piece(gzip.size() - fed);
      fed += stream.avail_in;
    }
    const std::size_t used = out.size();
    out.resize(used + kChunk);
    stream.next_out = out.data() + used;
    stream.avail_out = static_cast<uInt>(kChunk);
    const int code = inflate(&stream, Z_NO_FLUSH);
    out.resize(used + kChunk - stream.avail_out);
    // Tested after each chunk, so the output overshoots by at most 64 KiB before this throws.
    // Output of exactly maxBytes passes.
    if (out.size() > maxBytes) {
      inflateEnd(&stream);
      throw GzipTooLarge("The gzip stream inflates past " + std::to_string(maxBytes) + " bytes.");
    }
    if (code == Z_STREAM_END) {
      if (stream.avail_in == 0 && fed == gzip.size()) break;
      // Another member follows.
      if (inflateReset(&stream) != Z_OK) fail("reset failed");
      continue;
    }
    // No progress with all input used means truncation. The call that takes the last bytes may
    // still return Z_OK, in which case the next pass ends here.
    if (code == Z_BUF_ERROR && stream.avail_in == 0 && fed == gzip.size()) fail("unexpected end of stream");
    if (code != Z_OK && code != Z_BUF_ERROR) fail(ZlibMessage(stream, code));
  }
  inflateEnd(&stream);
  return out;
}

bool IsGzip(ByteView bytes) {
  return bytes.size() >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B;
}

}  // namespace engine
