#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "zlib.h"

namespace {

enum class Op { kDeflate = 0, kInflate = 1, kGzip = 2, kGunzip = 3 };

// The whole output in a buffer from malloc, or -1 (no Node, or bad data).
// The heap may grow in malloc, so the views are taken after it.
// clang-format off
EM_JS(int, vk_node_zlib, (int op, int level, const void* source, int source_len, void** out_ptr), {
  if (typeof require !== 'function') return -1;
  let zlib;
  try { zlib = require('zlib'); } catch (e) { return -1; }
  const input = HEAPU8.slice(source, source + source_len);
  let result;
  try {
    if (op === 0) result = zlib.deflateSync(input, {level: level});
    else if (op === 1) result = zlib.inflateSync(input);
    else if (op === 2) result = zlib.gzipSync(input, {level: level});
    else result = zlib.gunzipSync(input);
  } catch (e) {
    return -1;
  }
  const p = _malloc(Math.max(result.length, 1));
  HEAPU8.set(result, p);
  HEAP32[out_ptr >> 2] = p;
  return result.length;
});
// clang-format on

bool RunZlib(Op op, int level, const void* in, std::size_t in_len, std::string& out) {
  void* buffer = nullptr;
  const int n = vk_node_zlib(static_cast<int>(op), level, in, static_cast<int>(in_len), &buffer);
  if (n < 0) return false;
  out.assign(static_cast<const char*>(buffer), static_cast<std::size_t>(n));
  std::free(buffer);
  return true;
}

std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

}  // namespace

// A file read whole when opened, or written whole when closed.
struct gzFile_s {
  bool writing = false;
  std::string path;
  std::string bytes;
  std::size_t read_at = 0;
};

extern "C" {

uLong crc32(uLong crc, const Bytef* buf, uInt len) {
  static const std::array<std::uint32_t, 256> table = MakeCrcTable();
  if (buf == nullptr) return 0;
  std::uint32_t c = static_cast<std::uint32_t>(crc) ^ 0xFFFFFFFFu;
  for (uInt i = 0; i < len; ++i) c = table[(c ^ buf[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// zlib's own bound for its stream format.
uLong compressBound(uLong source_len) {
  return source_len + (source_len >> 12) + (source_len >> 14) + (source_len >> 25) + 13;
}

int compress2(Bytef* dest, uLongf* dest_len, const Bytef* source, uLong source_len, int level) {
  std::string out;
  if (!RunZlib(Op::kDeflate, level, source, source_len, out)) return Z_DATA_ERROR;
  if (out.size() > *dest_len) return Z_BUF_ERROR;
  std::memcpy(dest, out.data(), out.size());
  *dest_len = out.size();
  return Z_OK;
}

int uncompress(Bytef* dest, uLongf* dest_len, const Bytef* source, uLong source_len) {
  std::string out;
  if (!RunZlib(Op::kInflate, 0, source, source_len, out)) return Z_DATA_ERROR;
  if (out.size() > *dest_len) return Z_BUF_ERROR;
  std::memcpy(dest, out.data(), out.size());
  *dest_len = out.size();
  return Z_OK;
}

gzFile gzopen(const char* path, const char* mode) {
  auto* file = new gzFile_s;
  file->path = path;
  file->writing = std::strchr(mode, 'w') != nullptr;
  if (file->writing) return file;
  std::FILE* f = std::fopen(path, "rb");
  if (f == nullptr) {
    delete file;
    return nullptr;
  }
  std::array<char, 16384> buffer;
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0)
    file->bytes.append(buffer.data(), n);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  // Like zlib, a file that is not gzip-compressed reads as it is.
  const bool gzipped =
      file->bytes.size() >= 2 && file->bytes[0] == '\x1f' && file->bytes[1] == '\x8b';
  std::string unpacked;
  if (failed ||
      (gzipped && !RunZlib(Op::kGunzip, 0, file->bytes.data(), file->bytes.size(), unpacked))) {
    delete file;
    return nullptr;
  }
  if (gzipped) file->bytes = std::move(unpacked);
  return file;
}

int gzread(gzFile file, void* buf, unsigned len) {
  if (file->writing) return -1;
  const std::size_t n = std::min<std::size_t>(len, file->bytes.size() - file->read_at);
  std::memcpy(buf, file->bytes.data() + file->read_at, n);
  file->read_at += n;
  return static_cast<int>(n);
}

int gzwrite(gzFile file, const void* buf, unsigned len) {
  if (!file->writing) return 0;
  file->bytes.append(static_cast<const char*>(buf), len);
  return static_cast<int>(len);
}

int gzclose(gzFile file) {
  int status = Z_OK;
  if (file->writing) {
    std::string packed;
    std::FILE* f = nullptr;
    if (!RunZlib(Op::kGzip, 6, file->bytes.data(), file->bytes.size(), packed) ||
        (f = std::fopen(file->path.c_str(), "wb")) == nullptr) {
      status = -1;
    } else {
      if (std::fwrite(packed.data(), 1, packed.size(), f) != packed.size()) status = -1;
      if (std::fclose(f) != 0) status = -1;
    }
  }
  delete file;
  return status;
}

}  // extern "C"
