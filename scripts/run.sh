#!/usr/bin/env bash
# Builds the programs (build-run/vornekal, vornekal-snap and vornekal-coil,
# with their manual pages in build-run/man/, without the tests) and starts
# the calculator on the shipped data files; any arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
dir=build-run
log="$dir/build.log"
# The programs the README's examples call by name once build-run/ is on the
# PATH (tests/readme/check_readme.py holds them to this list).
programs=(vornekal vornekal-snap vornekal-coil)
first=
[ -e "$dir/CMakeCache.txt" ] || first=" (a first build takes about half a minute)"
mkdir -p "$dir"
# Standard output belongs to the program (its screens in plain-pipe mode),
# so the news goes to standard error.
echo "run.sh: building ${programs[*]} in $dir/$first ..." >&2
failed() {
  # What went wrong, without the progress lines.
  grep -v -E '^(\[ *[0-9]+%\]|-- )' "$log" >&2 || true
  echo "run.sh: the build failed; its whole output is in $log" >&2
  exit 1
}
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORNEKAL_TESTS=OFF >"$log" 2>&1 || failed
# The coil solver builds only where its header-only libraries are found;
# deps.sh installs them where it may.
if grep -q '^-- Coil command line: left out' "$log"; then
  echo "run.sh: vornekal-coil left out: it needs Eigen and nlohmann/json" \
    "(libeigen3-dev nlohmann-json3-dev)" >&2
  programs=("${programs[@]/vornekal-coil/}")
fi
cmake --build "$dir" -j"$(nproc)" --target ${programs[*]} vk_man_pages >>"$log" 2>&1 || failed
exec "$dir/vornekal" "$@"
