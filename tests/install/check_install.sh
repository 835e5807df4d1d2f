#!/usr/bin/env bash
# Installs vornekal into a fresh prefix and runs the installed programs from
# an empty folder: they must find their data beside their bin folder, with
# neither the source tree nor the build tree to fall back on.
#
#   check_install.sh [BUILD_DIR]
#
# With BUILD_DIR (a configured and built tree, as ctest passes it) that tree
# is installed as it is; without, a build of the two programs is configured
# in a temporary folder first.
set -euo pipefail

source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/vornekal-install.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# A build for another CPU runs its programs through the emulator named in
# VORNEKAL_LAUNCHER (as ctest sets it), this script natively.
read -r -a launch <<<"${VORNEKAL_LAUNCHER:-}"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

if [ $# -ge 1 ]; then
  build_dir="$(cd "$1" && pwd)"
else
  build_dir="$work/build"
  cmake -S "$source_dir" -B "$build_dir" -DVORNEKAL_TESTS=OFF >/dev/null
  cmake --build "$build_dir" -j"$(nproc)" >/dev/null
fi

cmake --install "$build_dir" --prefix "$work/first" >/dev/null
# A copy moved elsewhere after its install must work just as well.
mv "$work/first" "$work/prefix"
prefix="$work/prefix"
bin="$prefix/bin"
empty="$work/empty"
mkdir "$empty"
cd "$empty"

# What the install puts in place; the data files byte for byte (CR LF).
for f in bin/vornekal bin/vornekal-snap share/man/man1/vornekal.1.gz \
  share/man/man1/vornekal-snap.1.gz share/doc/vornekal/copyright; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
# The data notes once, in the doc folder (share/doc/vornekal/data-files.md).
[ ! -e "$prefix/share/vornekal/README.md" ] || fail "share/vornekal/README.md was installed"
# The manual pages compressed, and nothing else under their names.
for page in vornekal.1 vornekal-snap.1; do
  [ ! -e "$prefix/share/man/man1/$page" ] || fail "share/man/man1/$page installed uncompressed"
  gzip -dc "$prefix/share/man/man1/$page.gz" | cmp -s - "$source_dir/man/$page" ||
    fail "share/man/man1/$page.gz is not man/$page"
done
# The notes a reader of the package wants, as the repo holds them.
cmp -s "$source_dir/docs/formulas.md" "$prefix/share/doc/vornekal/formulas.md" ||
  fail "share/doc/vornekal/formulas.md differs from docs/formulas.md"
cmp -s "$source_dir/data/README.md" "$prefix/share/doc/vornekal/data-files.md" ||
  fail "share/doc/vornekal/data-files.md differs from data/README.md"
for f in tscrset.chr TWIRE.LIB IONPOTA.LIB IONPOTC.LIB LC.LIB; do
  cmp -s "$source_dir/data/$f" "$prefix/share/vornekal/$f" || fail "share/vornekal/$f differs from data/$f"
done
[ ! -e "$prefix/share/vornekal/.gitattributes" ] || fail "data/.gitattributes was installed"

# vornekal-snap KEYS PATTERN WHAT: the text screen where the run stops
# must hold a line that matches PATTERN.
snap_shows() {
  local status=0
  "${launch[@]}" "$bin/vornekal-snap" --keys "$1" --text "$work/screen.txt" >/dev/null 2>"$work/err" || status=$?
  if [ "$status" -ne 0 ]; then
    fail "vornekal-snap --keys '$1' exited with $status: $(cat "$work/err")"
  elif ! grep -Eq "$2" "$work/screen.txt"; then
    fail "$3"
  fi
}

# Wire data library (entry 15): gauge 12 from TWIRE.LIB.
snap_shows '15\r12\r' '^ +12 +80\.81 +6530 +1\.588 +19\.77 *$' "entry 15, gauge 12: no wire data line"
# LC product table (entry 17): 1000 kc from LC.LIB.
snap_shows '17\r1000\r' '^ +300 +║ +1,000,000\.00 +║ +0\.02533000 *$' "entry 17, 1000 kc: no LC line"
# The installed folder is the one read: without its LC.LIB the look-up stops
# in the error screen, though the source tree still holds the file.
mv "$prefix/share/vornekal/LC.LIB" "$work/LC.LIB"
snap_shows '17\r1000\r' 'File not found' "entry 17 without LC.LIB: no \"File not found\""
mv "$work/LC.LIB" "$prefix/share/vornekal/LC.LIB"

# vornekal ARGS...: exit status, standard output and standard error kept.
run() {
  status=0
  "${launch[@]}" "$bin/vornekal" "$@" </dev/null >"$work/out" 2>"$work/err" || status=$?
}

run --help
[ "$status" -eq 0 ] || fail "--help exited with $status"
grep -q '^Usage: vornekal' "$work/out" || fail "--help: no usage on standard output"
[ ! -s "$work/err" ] || fail "--help wrote to standard error"

run --version
[ "$status" -eq 0 ] || fail "--version exited with $status"
version="$(cat "$work/out")"
[[ "$version" =~ ^vornekal\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$version'"
# The manual pages name the version they describe.
for page in vornekal.1 vornekal-snap.1; do
  gzip -dc "$prefix/share/man/man1/$page.gz" | grep -q "^\.TH .* \"$version\" " ||
    fail "$page does not name \"$version\""
done

run --bogus
[ "$status" -eq 2 ] || fail "--bogus exited with $status, not 2"
[ ! -s "$work/out" ] || fail "--bogus wrote to standard output"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "--bogus: not one line on standard error"

for option in --help --version; do
  "${launch[@]}" "$bin/vornekal-snap" "$option" >"$work/out" 2>&1 || fail "vornekal-snap $option exited with $?"
  grep -q 'vornekal-snap' "$work/out" || fail "vornekal-snap $option: no output"
done

# The window is a program beside vornekal, reached through --window: where
# the build has one it is installed, and without a display it is the window
# program that says so, not vornekal failing to find it.
if [ -x "$build_dir/vornekal-window" ]; then
  [ -x "$bin/vornekal-window" ] || fail "not installed: bin/vornekal-window"
  gzip -dc "$prefix/share/man/man1/vornekal-window.1.gz" | cmp -s - "$source_dir/man/vornekal-window.1" ||
    fail "share/man/man1/vornekal-window.1.gz is not man/vornekal-window.1"
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "${launch[@]}" "$bin/vornekal" --window </dev/null \
    >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "--window without a display exited with $status, not 1"
  grep -q '^vornekal: no window: ' "$work/err" && ! grep -q 'cannot run' "$work/err" ||
    fail "--window without a display: $(cat "$work/err")"
  # Left to choose its own way, with no display nor runtime folder: the
  # program's one line and nothing from the libraries it tried.
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "${launch[@]}" "$bin/vornekal" --window \
    </dev/null >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] && [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q '^vornekal: no window: ' "$work/err" ||
    fail "--window with no display nor runtime folder: status $status, '$(cat "$work/err")'"
fi

# Plain-pipe mode: the wavelength of 1 MHz, n at the repeat prompt, entry
# 11, and a key at the exit screen.
status=0
printf '1\n1E6\nn11\n ' | "${launch[@]}" "$bin/vornekal" >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 0 ] || fail "pipe mode exited with $status"
grep -q '300 meters' "$work/out" || fail "pipe mode: no \"300 meters\""
[ ! -s "$work/err" ] || fail "pipe mode wrote to standard error"
# Screens are split by a line of one form feed: as many screens as
# separators plus one, each of 25 lines.
screens="$(awk -v RS='\f\n' 'END { print NR }' "$work/out")"
separators="$(grep -c $'^\f$' "$work/out")"
[ "$screens" -eq $((separators + 1)) ] && [ "$separators" -gt 5 ] ||
  fail "pipe mode: $screens screens for $separators separators"
[ "$(($(wc -l <"$work/out") - separators))" -eq $((25 * screens)) ] ||
  fail "pipe mode: screens are not 25 lines each"

# --last: the one screen at the end of input, the result on it.
status=0
printf '1\n3.5E6\n' | "${launch[@]}" "$bin/vornekal" --last >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 0 ] || fail "--last exited with $status"
[ "$(wc -l <"$work/out")" -eq 25 ] || fail "--last: not one screen of 25 lines"
[ "$(awk '/ meters /{print $1}' "$work/out")" = 85.71429 ] || fail "--last: no \"85.71429 meters\""

# The error trap ends with status 0 and names the error on standard error.
status=0
printf '1\n1E400\n' | "${launch[@]}" "$bin/vornekal" >/dev/null 2>"$work/err" || status=$?
[ "$status" -eq 0 ] || fail "pipe mode, error trap: exited with $status"
[ "$(cat "$work/err")" = "vornekal: Overflow (error 6)" ] ||
  fail "pipe mode, error trap: standard error holds '$(cat "$work/err")'"
# vornekal-snap writes the same line, and says on standard output how the
# run ended.
status=0
"${launch[@]}" "$bin/vornekal-snap" --keys '1\r1E400\r' >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 0 ] && [ "$(cat "$work/out")" = "ended 0" ] &&
  [ "$(cat "$work/err")" = "vornekal: Overflow (error 6)" ] ||
  fail "vornekal-snap, error trap: status $status, '$(cat "$work/out")', '$(cat "$work/err")'"

# A screen that cannot be written is a failure, with or without --last.
if [ -w /dev/full ]; then
  for option in "" --last; do
    status=0
    "${launch[@]}" "$bin/vornekal" $option </dev/null >/dev/full 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] || fail "pipe mode $option to /dev/full exited with $status, not 1"
    [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q '^vornekal: ' "$work/err" ||
      fail "pipe mode $option to /dev/full: not one line on standard error"
  done
fi

# A reader that stops after one byte of a long stream (about 2 MB of
# screens, far beyond a pipe's buffer, so the program is sure to write
# again after the reader has gone): SIGPIPE ends the program, as it ends a
# filter, without a word; started with SIGPIPE ignored, the closed pipe is a
# write that failed, with its line and status 1.
{
  printf '1\n'
  for _ in $(seq 200); do printf '1E6\ny'; done
} >"$work/keys"
# into_head COMMAND...: its status when its reader takes one byte and goes.
into_head() {
  set +e
  "$@" <"$work/keys" 2>"$work/err" | head -c1 >/dev/null
  status="${PIPESTATUS[0]}"
  set -e
}
into_head "${launch[@]}" "$bin/vornekal"
[ "$status" -eq 141 ] && [ ! -s "$work/err" ] ||
  fail "pipe mode into head: status $status (not 141, SIGPIPE), '$(cat "$work/err")'"
into_head bash -c 'trap "" PIPE && exec "$@"' - "${launch[@]}" "$bin/vornekal"
[ "$status" -eq 1 ] && [ "$(cat "$work/err")" = "vornekal: cannot write the screen: Broken pipe" ] ||
  fail "pipe mode into head, SIGPIPE ignored: status $status, '$(cat "$work/err")'"

# Only a program run from its build tree reads the source tree's data: a
# copy of the program on its own, and an install whose share/vornekal is
# gone, find no settings file and stop in the trap, whose line vornekal-snap
# writes as the other front ends do.
mkdir "$work/alone"
cp "$bin/vornekal-snap" "$work/alone/"
mv "$prefix/share/vornekal" "$work/data-moved"
for program in "$work/alone/vornekal-snap" "$bin/vornekal-snap"; do
  status=0
  "${launch[@]}" "$program" --text "$work/screen.txt" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 0 ] && [ "$(cat "$work/out")" = "ended 0" ] &&
    [ "$(cat "$work/err")" = "vornekal: File not found (error 53)" ] ||
    fail "$program without data: status $status, '$(cat "$work/out")', '$(cat "$work/err")'"
done
mv "$work/data-moved" "$prefix/share/vornekal"
rm -f "$work/screen.txt"

# Failures are not successes: keys that cannot be read (a folder as the
# input), and output that cannot be written, whatever the program writes.
status=0
"${launch[@]}" "$bin/vornekal" <"$work" >/dev/null 2>"$work/err" || status=$?
[ "$status" -eq 1 ] && [ "$(cat "$work/err")" = "vornekal: cannot read the keys: Is a directory" ] ||
  fail "a folder as the input: status $status, '$(cat "$work/err")'"
if [ -w /dev/full ]; then
  for command in "vornekal --version" "vornekal --help" "vornekal-snap --version" \
    "vornekal-snap --help" "vornekal-snap --keys 1"; do
    status=0
    # shellcheck disable=SC2086 # the command's words
    "${launch[@]}" "$bin/"$command </dev/null >/dev/full 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] && [ "$(wc -l <"$work/err")" -eq 1 ] &&
      grep -q '^vornekal\(-snap\)\?: cannot write the output: ' "$work/err" ||
      fail "$command to /dev/full: status $status, '$(cat "$work/err")'"
  done
fi

# The manual pages format without warnings, where groff is at hand.
if command -v groff >/dev/null; then
  for page in vornekal.1 vornekal-snap.1 vornekal-window.1; do
    [ -f "$prefix/share/man/man1/$page.gz" ] || continue
    warnings="$(gzip -dc "$prefix/share/man/man1/$page.gz" | groff -man -ww -z 2>&1)"
    [ -z "$warnings" ] || fail "$page: $warnings"
  done
fi

# The coil solver's program and page, where the build made them.
if [ -e "$build_dir/vornekal-coil" ]; then
  [ -x "$bin/vornekal-coil" ] || fail "not installed: bin/vornekal-coil"
  gzip -dc "$prefix/share/man/man1/vornekal-coil.1.gz" | cmp -s - "$source_dir/man/vornekal-coil.1" ||
    fail "share/man/man1/vornekal-coil.1.gz is not man/vornekal-coil.1"
  "${launch[@]}" "$bin/vornekal-coil" --turns 725 --diameter 58cm --length 160cm --wire awg12 \
    --base-height 15cm --json >"$work/out" 2>"$work/err" || fail "vornekal-coil exited with $?"
  grep -q '"frequency_hz"' "$work/out" || fail "vornekal-coil --json printed no frequency_hz"
fi

[ -z "$(ls -A "$empty")" ] || fail "the programs left files in the current directory"

# The Debian packages, split as Debian splits a program with a window:
# `vornekal` holds all but the window and needs none of its libraries, and
# suggests `vornekal-window`, which holds the window program and its page
# and needs `vornekal`. Both for the CPU the programs were built for.
if command -v cpack >/dev/null && command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null &&
  [ -f "$build_dir/CPackConfig.cmake" ]; then
  cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/packages" >"$work/cpack.log" 2>&1 ||
    fail "cpack -G DEB: $(tail -n 5 "$work/cpack.log")"
  case "$(LC_ALL=C readelf -h "$build_dir/vornekal" | sed -n 's/^ *Machine: *//p')" in
    AArch64) arch=arm64 ;;
    *X86-64) arch=amd64 ;;
    *) arch="$(dpkg --print-architecture)" ;;
  esac
  field() { dpkg-deb -f "$1" "$2"; }
  holds() { dpkg-deb -c "$1" | awk '{ print $6 }' | sed 's|^\./|/|'; }
  # The first file a pattern names, or nothing.
  first() { for f in "$@"; do if [ -e "$f" ]; then echo "$f"; fi; done | head -n 1; }
  main_deb="$(first "$work"/packages/vornekal_*_"$arch".deb)"
  if [ -z "$main_deb" ]; then
    fail "no vornekal_*_$arch.deb: $(ls "$work/packages")"
  else
    [ "$(field "$main_deb" Package)" = vornekal ] || fail "vornekal's .deb names $(field "$main_deb" Package)"
    [ "$(field "$main_deb" Architecture)" = "$arch" ] || fail "vornekal's .deb is not for $arch"
    if [ -x "$build_dir/vornekal-window" ]; then suggests=vornekal-window; else suggests=; fi
    [ "$(field "$main_deb" Suggests)" = "$suggests" ] || fail "vornekal suggests '$(field "$main_deb" Suggests)'"
    depends="$(field "$main_deb" Depends)"
    for lib in libc6 libstdc++6 zlib1g; do
      tr ',' '\n' <<<"$depends" | awk '{ print $1 }' | grep -qxF "$lib" ||
        fail "vornekal does not depend on $lib: $depends"
    done
    ! grep -Eqi 'sdl|libx11' <<<"$depends" || fail "vornekal depends on the window's libraries: $depends"
    contents="$(holds "$main_deb")"
    for f in /usr/bin/vornekal /usr/bin/vornekal-snap /usr/share/vornekal/tscrset.chr \
      /usr/share/vornekal/TWIRE.LIB /usr/share/vornekal/IONPOTA.LIB /usr/share/vornekal/IONPOTC.LIB \
      /usr/share/vornekal/LC.LIB /usr/share/man/man1/vornekal.1.gz /usr/share/man/man1/vornekal-snap.1.gz \
      /usr/share/doc/vornekal/copyright /usr/share/doc/vornekal/formulas.md \
      /usr/share/doc/vornekal/data-files.md; do
      grep -qxF "$f" <<<"$contents" || fail "vornekal's .deb does not hold $f"
    done
    # The coil solver goes with the calculator, where the build has it.
    if [ -e "$build_dir/vornekal-coil" ]; then
      for f in /usr/bin/vornekal-coil /usr/share/man/man1/vornekal-coil.1.gz \
        /usr/share/doc/vornekal/coil-solver.md; do
        grep -qxF "$f" <<<"$contents" || fail "vornekal's .deb does not hold $f"
      done
    fi
    # Each package says what it holds, under a summary line of its own.
    description="$(field "$main_deb" Description)"
    [ "$(head -n 1 <<<"$description")" = "Calculator and coil solver for Tesla coil builders" ] ||
      fail "vornekal's summary is '$(head -n 1 <<<"$description")'"
    for program in vornekal-snap vornekal-coil vornekal-window; do
      grep -qF "$program" <<<"$description" || fail "vornekal's description does not name $program"
    done
    ! grep -Eq 'vornekal-window|/share/vornekal/README\.md' <<<"$contents" ||
      fail "vornekal's .deb holds $(grep -E 'vornekal-window|README' <<<"$contents" | head -n 1)"
  fi
  window_deb="$(first "$work"/packages/vornekal-window_*_"$arch".deb)"
  if [ -x "$build_dir/vornekal-window" ]; then
    if [ -z "$window_deb" ]; then
      fail "no vornekal-window_*_$arch.deb: $(ls "$work/packages")"
    else
      version="$(field "$window_deb" Version)"
      depends="$(field "$window_deb" Depends)"
      grep -qF "vornekal (= $version)" <<<"$depends" || fail "vornekal-window does not need vornekal $version: $depends"
      grep -q 'libsdl2' <<<"$depends" || fail "vornekal-window does not depend on SDL2: $depends"
      summary="$(field "$window_deb" Description | head -n 1)"
      [ "$summary" = "Window front end of the vornekal calculator for Tesla coil builders" ] ||
        fail "vornekal-window's summary is '$summary'"
      files="$(holds "$window_deb" | grep -v '/$')"
      [ "$files" = "$(printf '%s\n' /usr/bin/vornekal-window /usr/share/doc/vornekal-window/copyright \
        /usr/share/man/man1/vornekal-window.1.gz)" ] || fail "vornekal-window's .deb holds: $files"
    fi
  else
    [ -z "$window_deb" ] || fail "a vornekal-window package from a build without the window"
  fi
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "install checks passed"
