#!/usr/bin/env bash
# Fails when a file of the core, of the host interface or of the pure picture
# composition includes a platform or front-end header. Those files do no I/O:
# they may include the standard library (less its I/O, clock, thread and file
# system parts), each other, and the host interface.
set -euo pipefail
cd "$(dirname "$0")/.."

# The core folders, and the pure files of src/host and src/host/raster (the
# libraries vk_host and vk_raster of CMakeLists.txt).
files=$(ls src/{base,format,datafile,screen,console,calc,tables,shell}/*.{h,cpp} \
  src/host/{host.h,keys.cpp,cp437.*,utf8.*,text_utf8.*} \
  src/host/raster/{psf_font,cell_font,render_display,rgb_image}.* 2>/dev/null)

own='(base|format|datafile|screen|console|calc|tables|shell)/[a-z0-9_]+\.h|host/(host|cp437|utf8|text_utf8)\.h|host/raster/(psf_font|cell_font|render_display|rgb_image)\.h'
# C and POSIX headers (any <name.h>, <sys/...>), and the standard headers that
# reach the world.
refused='<[^>]*\.h>|<(iostream|istream|ostream|fstream|filesystem|thread|mutex|future|ctime|csignal)>'

status=0
while IFS= read -r line; do
  file=${line%%:*}
  header=$(sed -E 's/^[^:]*:[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*//' <<<"$line")
  if [[ $header == \"* ]]; then
    name=${header#\"}
    name=${name%%\"*}
    [[ $name =~ ^($own)$ ]] && continue
  elif ! [[ $header =~ ^($refused) ]]; then
    continue
  fi
  echo "$line: a platform or front-end header in a pure file" >&2
  status=1
done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' $files)
exit $status
