// The few zlib calls the raster I/O and its tests make, for the web build:
// the web toolchain has no zlib without a download, and Node, which runs
// the web build's tools and tests, has its own. Deflating and inflating go
// to Node's zlib module; in a browser they fail (its fonts come unpacked).
#pragma once

#include <cstddef>

typedef unsigned char Bytef;
typedef unsigned int uInt;
typedef unsigned long uLong;
typedef uLong uLongf;
typedef struct gzFile_s* gzFile;

#define Z_OK 0
#define Z_DATA_ERROR (-3)
#define Z_BUF_ERROR (-5)
#define Z_BEST_COMPRESSION 9

extern "C" {
uLong crc32(uLong crc, const Bytef* buf, uInt len);
uLong compressBound(uLong source_len);
int compress2(Bytef* dest, uLongf* dest_len, const Bytef* source, uLong source_len, int level);
int uncompress(Bytef* dest, uLongf* dest_len, const Bytef* source, uLong source_len);
// "rb" reads a file, gzip-compressed or not; "wb" writes one compressed.
gzFile gzopen(const char* path, const char* mode);
int gzread(gzFile file, void* buf, unsigned len);
int gzwrite(gzFile file, const void* buf, unsigned len);
int gzclose(gzFile file);
}
