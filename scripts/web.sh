#!/usr/bin/env bash
# The browser version of Vornekal.
#
#   scripts/web.sh [--port N]  builds, then serves the site on
#                              http://127.0.0.1:8080/ (or port N) until Ctrl-C
#   scripts/web.sh --build     builds the site into build-web/site/, the
#                              Node build of the headless tool,
#                              build-web/vornekal-snap.js, and the coil
#                              solver's module, build-web/vornekal-coil-worker.js
#   scripts/web.sh --test      builds the tests for Node as well and runs them:
#                              the unit tests under Node, vornekal-snap.js
#                              and its numbers against the native
#                              vornekal-snap, the coil solver's module and
#                              worker against the native vornekal-coil, the
#                              local server, both pages in headless
#                              Chromium, and the audit
#   scripts/web.sh --audit     builds the site and audits both pages as
#                              served: Lighthouse (mobile and desktop),
#                              axe-core and the layout shift to the first
#                              answer
set -euo pipefail
cd "$(dirname "$0")/.."

mode=serve
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --build) mode=build ;;
    --test) mode=test ;;
    --audit) mode=audit ;;
    --port)
      [ $# -ge 2 ] || { echo "web.sh: --port takes a number" >&2; exit 2; }
      port=$2
      shift
      ;;
    -h | --help)
      sed -n '2,20p' "$0" | sed 's/^# \{0,1\}//'
      exit 0
      ;;
    *)
      echo "web.sh: unknown option $1 (try --help)" >&2
      exit 2
      ;;
  esac
  shift
done
case "$port" in '' | *[!0-9]*) echo "web.sh: --port takes a number" >&2; exit 2 ;; esac

case "$mode" in
  test | audit) scripts/deps.sh web-test ;;
  *) scripts/deps.sh web ;;
esac

# A node other than Debian's (NodeSource's) does not see Debian's acorn,
# which emscripten's optimizer needs.
if [ -d /usr/share/nodejs ]; then export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}; fi
node=$(command -v node)
tests=OFF
if [ "$mode" = test ]; then tests=ON; fi
# The emulator runs the Node programs for CTest; emcmake's own choice of
# flags makes a recent Node refuse to start.
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DVORNEKAL_TESTS=$tests \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=$node" \
  > /dev/null 2> >(grep -v '^configure: ' >&2)
if [ "$mode" = test ]; then
  cmake --build build-web -j"$(nproc)" >/dev/null
else
  cmake --build build-web -j"$(nproc)" --target vornekal-site vornekal-snap vornekal-coil-worker \
    >/dev/null
fi
echo "Built build-web/site/, build-web/vornekal-snap.js and build-web/vornekal-coil-worker.js"

# Lighthouse and axe-core (npm, at the versions of the lock file, with no
# browser of their own: Debian's chromium) against the site as served.
# With --test (and so in CI) the performance score may fall to 90: it is a
# simulation over the machine's own timings, which a busy or small machine
# slows; --audit asks for 100 in every category.
audit() {
  local floor=${1:-100}
  command -v npm >/dev/null || { echo "web.sh: the audit needs node and npm" >&2; return 1; }
  (cd tests/web/audit && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --silent) || return 1
  local log server port status=0
  log=$(mktemp)
  python3 -u web/site/serve_site.py build-web/site 0 >"$log" &
  server=$!
  for _ in $(seq 50); do
    port=$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$log")
    [ -n "$port" ] && break
    sleep 0.1
  done
  local page
  for page in "" coil.html; do
    echo "Audit of /$page"
    CHROME_PATH=${CHROME_PATH:-$(command -v chromium)} node tests/web/audit/audit.mjs \
      "http://127.0.0.1:$port/$page" --performance-floor "$floor" || status=1
  done
  kill "$server"
  wait "$server" 2>/dev/null || true
  rm -f "$log"
  return $status
}

case "$mode" in
  build) ;;
  audit) audit ;;
  serve)
    echo "Vornekal in a browser: http://127.0.0.1:$port/  (Ctrl-C stops the server)"
    exec python3 web/site/serve_site.py build-web/site "$port"
    ;;
  test)
    # Each part runs whatever the others found; the status says whether all
    # passed.
    failed=()
    # The unit tests, under Node: GoogleTest's, whose names hold a dot. The
    # others run native programs (on a pseudo-terminal, installed).
    ctest --test-dir build-web --output-on-failure -j"$(nproc)" -E '^[^.]*$' ||
      failed+=("unit tests")
    # The native tool to compare with.
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j"$(nproc)" --target vornekal-snap vornekal-coil >/dev/null
    python3 tests/web/node_snap_test.py build/vornekal-snap build-web/vornekal-snap.js ||
      failed+=("vornekal-snap.js under plain node")
    python3 tests/web/numbers_differential.py build/vornekal-snap build-web/vornekal-snap.js \
      --cases 100 --seed 20261224 || failed+=("numbers against the native program")
    python3 tests/web/coil_numbers_test.py build/vornekal-coil build-web/vornekal-coil-worker.js \
      --cases 200 --seed 20270103 || failed+=("the coil solver's module against the native one")
    node tests/web/coil_worker_test.js web/coil/coil_worker.js build-web/vornekal-coil-worker.js ||
      failed+=("the coil solver's worker")
    # Debian's python3-websocket is for Debian's python3.
    /usr/bin/python3 tests/web/server_test.py || failed+=("the local server")
    /usr/bin/python3 tests/web/page_test.py build-web/site build/vornekal-snap ||
      failed+=("the page in Chromium")
    /usr/bin/python3 tests/web/coil_page_test.py build-web/site build/vornekal-coil ||
      failed+=("the coil designer in Chromium")
    audit 90 || failed+=("the page's audit")
    if [ ${#failed[@]} -gt 0 ]; then
      echo "web.sh: failed: $(IFS=,; echo "${failed[*]}")" >&2
      exit 1
    fi
    ;;
esac
