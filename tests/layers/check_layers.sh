#!/usr/bin/env bash
# The include check (.ci/check_includes.sh) passes this tree and fails each
# break of a layer, one at a time, in a copy of it: the layers it enforces
# are the ones the folders' CMakeLists.txt declare.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
check="$source_dir/.ci/check_includes.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

"$check" "$source_dir" || { echo "FAIL: the tree as it is breaks a layer" >&2; status=1; }

# file to change | line appended (or, for a CMakeLists.txt, a sed edit) | what the check must say
cases=(
  "src/coil/elliptic.cpp|#include \"setup.h\"|a program's header (programs/vornekal-coil/setup.h)"
  "src/shell/program.cpp|#include \"../../programs/vornekal-coil/setup.h\"|a header reached by a relative path"
  "src/host/keys.cpp|#include \"frontends/terminal/tty_session.h\"|a header of vk_terminal, which vk_host does not link"
  "src/raster/cell_font.cpp|#include \"raster_io/png_encoder.h\"|a header of vk_raster_io, which vk_raster does not link"
  "src/calc/circle_formulas.cpp|#include <unistd.h>|a platform header in the pure vk_calc"
  "src/console/console.h|#include <fstream>|a platform header in the pure vk_console"
  "src/tables/CMakeLists.txt|s/PUBLIC vk_console)/PUBLIC vk_console vk_system)/|the pure vk_tables links vk_system, which is not pure"
  "programs/vornekal-coil/main.cpp|#include \"../vornekal-snap/main.h\"|neither programs/vornekal-coil's own nor a library's"
)
for case in "${cases[@]}"; do
  IFS='|' read -r file change expected <<<"$case"
  rm -rf "$work/tree"
  mkdir "$work/tree"
  cp -r "$source_dir/src" "$source_dir/programs" "$work/tree/"
  if [[ $file == */CMakeLists.txt ]]; then
    sed -i "$change" "$work/tree/$file"
  else
    echo "$change" >>"$work/tree/$file"
  fi
  if "$check" "$work/tree" >"$work/out" 2>&1; then
    echo "FAIL: $file with '$change' passes the check" >&2
    status=1
  elif ! grep -qF -- "$expected" "$work/out"; then
    echo "FAIL: $file with '$change': expected \"$expected\", got:" >&2
    cat "$work/out" >&2
    status=1
  fi
done
[ $status = 0 ] && echo "check_layers: the tree passes, and each of ${#cases[@]} breaks fails"
exit $status
