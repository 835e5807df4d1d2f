#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench/) and prints the table of
# docs/performance.md: every figure a ratio against its baseline, both
# measured side by side in this one run.
#
#   scripts/bench.sh [ROW...]
#
# Rows: startup memory formats title braille pipe terminal (all by default).
# Whole-process figures come from tools/bench/paired_runs.py (CPU from the
# kernel's accounting, A B A B ..., the median of the ratios; memory as
# VmHWM at the first wait); the others from vornekal-bench (Google
# Benchmark, repetitions interleaved at random, medians).
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build-bench
rows=("$@")
[ ${#rows[@]} -gt 0 ] || rows=(startup memory formats title braille pipe terminal)

mkdir -p "$dir"
if ! { cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DVORNEKAL_TESTS=OFF &&
  cmake --build "$dir" -j"$(nproc)" --target vornekal vornekal-hello vornekal-bench; } \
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

# bench_figure NAME [COUNTER]: the median CPU time (ns) of a benchmark, or
# a counter's value; empty when the benchmark is not there.
bench_figure() {
  python3 - "$bench_json" "$1" "${2:-}" <<'EOF'
import json, sys
path, name, counter = sys.argv[1:]
for b in json.load(open(path))["benchmarks"]:
    if b.get("run_name") == name and b.get("aggregate_name") == "median":
        value = b[counter] if counter else b["cpu_time"]
        print(f"{value:.6g}")
        break
EOF
}

# row WHAT FIGURE BASELINE_WHAT BASELINE GOAL COMMAND: one table row, the
# ratio FIGURE / BASELINE worked out here.
row() {
  local ratio=n/a
  if [ -n "$2" ] && [ -n "$4" ]; then
    ratio="$(python3 -c "print(f'{$2 / $4:.2f}x')")"
  fi
  printf '| %s | %s | %s | %s | %s | `%s` |\n' "$1" "$ratio" "$3" "${2:-n/a} / ${4:-n/a}" "$5" "$6"
}

# bench_row WHAT NAME BASELINE_WHAT BASELINE_NAME GOAL: a row of two
# benchmark times.
bench_row() {
  run_benchmarks
  row "$1" "$(bench_figure "$2")" "$3" "$(bench_figure "$4")" "$5" \
    "vornekal-bench --benchmark_filter='^($2|$4)\$'"
}

# bench_counter_row WHAT NAME COUNTER BASELINE_WHAT BASELINE_COUNTER GOAL:
# a row of two counters of one benchmark.
bench_counter_row() {
  run_benchmarks
  row "$1" "$(bench_figure "$2" "$3")" "$4" "$(bench_figure "$2" "$5")" "$6" \
    "vornekal-bench --benchmark_filter='^$2\$'"
}

# paired_row WHAT FIGURE A_CMD A_EXTRA BASELINE_WHAT B_CMD B_EXTRA GOAL
paired_row() {
  local out a b ratio command
  out="$(python3 "$paired" "$2" "$3" "$4" "$6" "$7")"
  a="${out#A=}" && a="${a%% *}"
  b="${out#* B=}" && b="${b%% *}"
  ratio="${out##*ratio=}"
  command="$(printf '%q ' "$paired" "$2" "$3" "$4" "$6" "$7")"
  printf '| %s | %.2fx | %s | %s / %s | %s | `%s` |\n' "$1" "$ratio" "$5" "$a" "$b" "$8" \
    "${command% }"
}

echo "| what | figure | its baseline | measured (figure / baseline) | goal | command |"
echo "|---|---|---|---|---|---|"
for r in "${rows[@]}"; do
  case "$r" in
    startup)
      paired_row 'whole process to the first wait, CPU (`vornekal </dev/null`), ms' cpu \
        "$dir/vornekal" /dev/null 'hello-world, same flags' "$dir/vornekal-hello" /dev/null \
        'at most 1.5x'
      ;;
    memory)
      paired_row 'resident memory at the menu (VmHWM), KiB' hwm \
        "$dir/vornekal" 'Desired Calculation?' 'hello-world at its wait' "$dir/vornekal-hello" \
        'Hello' 'at most 1.5x'
      ;;
    formats)
      bench_row '`FormatPlain`, 8 values, ns' BM_FormatPlain '`snprintf("%.7G")`' BM_SnprintfG \
        'at most 0.6x'
      bench_row '`FormatUsing("#,###.########")`, 8 values, ns' BM_FormatUsing \
        '`snprintf("%14.8f")`' BM_SnprintfF 'at most 0.6x'
      bench_row 'the digit source alone, `snprintf("%.15e")`, 8 values, ns' BM_SnprintfE \
        '`snprintf("%.7G")`' BM_SnprintfG '(what the formats took before)'
      ;;
    title)
      bench_row 'title picture (mode 8, 640 x 200), ns' BM_TitlePicture \
        '`memset` of the same surface' BM_MemsetTitleSurface 'at most 40x'
      ;;
    braille)
      bench_row 'braille composition of a whole menu, ns' BM_ComposeWholeMenu \
        '`memset` of the same surface' BM_MemsetMenuSurface 'at most 30x'
      ;;
    pipe)
      # 10,000 wavelength calculations, each answered y to do another.
      python3 -c "
import sys
keys = '1\n' + 'y'.join(f'{1000 + i}E3\n' for i in range(10000)) + 'n11\n '
sys.stdout.write(keys)" >"$dir/pipe-keys"
      "$dir/vornekal" <"$dir/pipe-keys" >"$dir/pipe-screens"
      paired_row 'pipe mode, 10,000 wavelength calculations, CPU ms' cpu \
        "$dir/vornekal" "$dir/pipe-keys" '`cat` of the same output bytes' \
        "$(command -v cat) $dir/pipe-screens" /dev/null 'at most 3x'
      ;;
    terminal)
      bench_counter_row 'terminal bytes, main menu to a calculation screen' \
        BM_MenuToCalculationScreen bytes 'a clear, the glyphs, colours and moves' least \
        'at most 1.3x'
      bench_counter_row 'terminal bytes, one typed key echoed' BM_KeystrokeAtPrompt bytes \
        'one byte' least 'at most 4 bytes'
      ;;
    *)
      echo "bench.sh: no row '$r' (rows: startup memory formats title braille pipe terminal)" >&2
      exit 2
      ;;
  esac
done
