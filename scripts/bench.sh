#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench/) and prints the table of
# docs/performance.md: every figure a ratio against its baseline, both
# measured side by side in this one run.
#
#   scripts/bench.sh [ROW...]
#
# Rows: startup memory formats drawing pipe soak terminal arithmetic (all by
# default).
# Whole-process figures come from tools/bench/paired_runs.py (CPU from the
# kernel's accounting, A B A B ..., the median of the ratios; memory as
# VmHWM at the first wait); the others from vornekal-bench (Google
# Benchmark, repetitions interleaved at random, medians).
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build-bench
rows=("$@")
[ ${#rows[@]} -gt 0 ] || rows=(startup memory formats drawing pipe soak terminal arithmetic)

mkdir -p "$dir"
if ! { cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DVORNEKAL_TESTS=OFF &&
  cmake --build "$dir" -j"$(nproc)" --target vornekal vornekal-hello vornekal-bench vornekal-soak; } \
  >"$dir/bench-build.log" 2>&1; then
  cat "$dir/bench-build.log" >&2
  exit 1
fi
paired=tools/bench/paired_runs.py

# One run of every benchmark, shared by the rows that read it.
bench_json="$dir/bench.json"
bench_ran=false
run_benchmarks() {
  $bench_ran && return
  "$dir/vornekal-bench" --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true \
    --benchmark_min_time=0.05 --benchmark_report_aggregates_only=true \
    --benchmark_format=json --benchmark_out="$bench_json" >/dev/null
  bench_ran=true
}

# bench_rows GROUP: the rows of one group of vornekal-bench's figures.
bench_rows() {
  run_benchmarks
  python3 tools/bench/benchmark_rows.py "$bench_json" "$1"
}

# paired_row WHAT FIGURE A_CMD A_EXTRA BASELINE_WHAT B_CMD B_EXTRA GOAL
paired_row() {
  local out a b ratio command
  out="$(python3 "$paired" "$2" "$3" "$4" "$6" "$7")"
  a="${out#A=}" && a="${a%% *}"
  b="${out#* B=}" && b="${b%% *}"
  ratio="${out##*ratio=}"
  command="$(printf '%q ' "$paired" "$2" "$3" "$4" "$6" "$7")"
  local unit="ms CPU"
  [ "$2" = hwm ] && unit="KiB"
  printf '| %s | %.2fx | %s | %s / %s %s | %s | `%s` |\n' "$1" "$ratio" "$5" "$a" "$b" "$unit" \
    "$8" "${command% }"
}

echo "| what | figure | its baseline | measured (figure / baseline) | goal | command |"
echo "|---|---|---|---|---|---|"
for r in "${rows[@]}"; do
  case "$r" in
    startup)
      paired_row 'whole process to the first wait, CPU (`vornekal </dev/null`)' cpu \
        "$dir/vornekal" /dev/null 'hello-world, same flags' "$dir/vornekal-hello" /dev/null \
        'at most 1.5x'
      ;;
    memory)
      paired_row 'resident memory at the menu (VmHWM)' hwm \
        "$dir/vornekal" 'Desired Calculation?' 'hello-world at its wait' "$dir/vornekal-hello" \
        'Hello' 'at most 1.5x'
      ;;
    formats | drawing | terminal | arithmetic)
      bench_rows "$r"
      ;;
    pipe)
      # 10,000 wavelength calculations, each answered y to do another.
      python3 -c "
import sys
keys = '1\n' + 'y'.join(f'{1000 + i}E3\n' for i in range(10000)) + 'n11\n '
sys.stdout.write(keys)" >"$dir/pipe-keys"
      "$dir/vornekal" <"$dir/pipe-keys" >"$dir/pipe-screens"
      paired_row 'pipe mode, 10,000 wavelength calculations, CPU' cpu \
        "$dir/vornekal" "$dir/pipe-keys" '`cat` of the same output bytes' \
        "$(command -v cat) $dir/pipe-screens" /dev/null 'at most 3x'
      ;;
    soak)
      # Its time per key beside pipe mode's per key: what the checks at
      # every wait cost on top of the program itself.
      [ -f "$dir/pipe-keys" ] || "$0" pipe >/dev/null
      out="$(python3 "$paired" cpu --runs 3 "$dir/vornekal-soak --keys 1000000" /dev/null \
        "$dir/vornekal" "$dir/pipe-keys")"
      keys=$(wc -c <"$dir/pipe-keys")
      python3 -c "
import sys
a, b, ratio = (float(f.split('=')[1]) for f in sys.argv[1].split())
keys = int(sys.argv[2])
print(f'| soak, per key (1,000,000 random keys, every wait checked) | {ratio * keys / 1e6:.2f}x '
      f'| pipe mode, per key (the {keys} keys of the pipe row) | {a / 1e3:.3f} / {b * 1e3 / keys:.3f} us CPU '
      f'| | \`{sys.argv[3]}\` |')" "$out" "$keys" "$dir/vornekal-soak --keys 1000000"
      ;;
    *)
      echo "bench.sh: no row '$r' (rows: startup memory formats drawing pipe soak terminal arithmetic)" >&2
      exit 2
      ;;
  esac
done
