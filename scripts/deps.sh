#!/usr/bin/env bash
# Installs the Debian packages a task needs, when any is missing and we may
# install (root, or sudo without a password). Safe to run every time.
#
#   scripts/deps.sh [run|test|web|web-test|aarch64]
#
# run (the default): what building and starting the program needs, for
#   scripts/run.sh.
# test: that, and what the tests, the fuzzers and the benchmarks need, for
#   scripts/test.sh.
# web: what the browser version needs, for scripts/web.sh; web-test: that,
#   and what the tests need, for scripts/web.sh --test.
# aarch64: the cross compiler, the emulator and the arm64 libraries (through
#   multiarch) that scripts/test.sh --target aarch64 builds and runs with.
set -euo pipefail

task=${1:-run}
# Building the program: compiler, CMake, zlib (PNG pictures, gzip fonts).
required=(cmake g++ make pkg-config zlib1g-dev)
# The window front end and its console fonts; the build leaves the window
# out without them.
optional=(libsdl2-dev console-setup-linux)
# The coil solver (Eigen) and its command line's JSON (nlohmann/json), both
# header-only; the build leaves vornekal-coil out without them.
optional+=(libeigen3-dev nlohmann-json3-dev)
case "$task" in
  run) ;;
  test)
    # GoogleTest, the checks written in Python, Google Benchmark, and clang
    # with its sanitizer runtimes for the fuzzers.
    required+=(libgtest-dev python3 libbenchmark-dev clang libclang-rt-dev)
    # The coil solver's tests and its command line's; FreeFEM solves the
    # scenes that have no exact answer (rooms, dielectrics) by finite
    # elements, the independent reference the panels are checked against.
    required+=(libeigen3-dev nlohmann-json3-dev freefem++)
    ;;
  web | web-test)
    # Emscripten with its prebuilt libraries, and the console fonts that go
    # into the page's bundle.
    required+=(emscripten console-setup-linux python3)
    # GoogleTest's sources (built for Node), the browser and the driver's
    # websocket module.
    if [ "$task" = web-test ]; then
      required+=(googletest chromium python3-websocket)
      # Node and npm for the page's audit (Lighthouse and axe-core from npm,
      # pinned in tests/web/audit/); a Node of another source brings its own
      # npm.
      required+=(nodejs)
      command -v npm >/dev/null || required+=(npm)
    fi
    ;;
  aarch64)
    # The libraries' :arm64 packages need the architecture added to dpkg.
    foreign_arch=arm64
    required=(g++-aarch64-linux-gnu qemu-user dpkg-dev zlib1g-dev:arm64 libgtest-dev:arm64)
    optional=(libbenchmark-dev:arm64)
    ;;
  *)
    echo "usage: scripts/deps.sh [run|test|web|web-test|aarch64]" >&2
    exit 2
    ;;
esac

missing() {
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}
# Without dpkg (not Debian) there is nothing to ask: the build says what
# it lacks.
command -v dpkg-query >/dev/null || exit 0
need=($(missing "${required[@]}"))
want=($(missing "${optional[@]}"))
[ ${#need[@]} -eq 0 ] && [ ${#want[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
  sudo=(sudo -n)
else
  [ ${#need[@]} -eq 0 ] && exit 0
  echo "Please install these packages, then run again: ${need[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
echo "deps.sh: installing ${need[*]} ${want[*]}" >&2
if [ -n "${foreign_arch:-}" ] && ! dpkg --print-foreign-architectures | grep -qx "$foreign_arch"; then
  "${sudo[@]}" dpkg --add-architecture "$foreign_arch"
fi
"${sudo[@]}" apt-get update -qq
if [ ${#need[@]} -gt 0 ]; then "${sudo[@]}" apt-get install -y -qq "${need[@]}" >/dev/null; fi
if [ ${#want[@]} -gt 0 ]; then
  "${sudo[@]}" apt-get install -y -qq "${want[@]}" >/dev/null ||
    echo "Optional packages not installed: ${want[*]}" >&2
fi
