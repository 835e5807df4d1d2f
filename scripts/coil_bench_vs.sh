#!/usr/bin/env bash
# The coil solver's benchmark with an older commit's solver beside this
# tree's, in one binary, so that Google Benchmark interleaves the two at
# random in the same run (docs/coil-solver.md, "Speed").
#
#   scripts/coil_bench_vs.sh COMMIT [BENCHMARK FLAGS...]
#
# The older src/coil/ is taken from git into a folder outside the tree and
# compiled with its namespace renamed (vk -> vk_before); bench/coil/
# coil_bench.cpp, which uses the library's public calls alone, is compiled
# against each, the older copy's benchmarks registered as Before_<name>.
# This tree's library comes from build-bench/ (Release). The room's
# benchmarks (bench/coil/coil_room_bench.cpp) join them where the older
# solver has a ceiling (in its Scene, or in the Scene's Room). A solver older than the choice of what the
# refinement holds is built with VK_COIL_FREQUENCIES_ONLY.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 1 ] || { echo "usage: scripts/coil_bench_vs.sh COMMIT [BENCHMARK FLAGS...]" >&2; exit 2; }
commit="$1"
shift
root="$PWD"
work="$(mktemp -d "${TMPDIR:-/tmp}/coil-bench-vs.XXXXXX")"
trap 'rm -rf "$work"' EXIT

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVORNEKAL_TESTS=OFF >"$work/cmake.log" 2>&1 &&
  cmake --build build-bench -j6 --target vk_coil >>"$work/cmake.log" 2>&1 ||
  { cat "$work/cmake.log" >&2; exit 1; }

mkdir -p "$work/src"
git archive "$commit" src/coil | tar -x -C "$work/src"
cat >"$work/before_names.h" <<'HEADER'
#include <benchmark/benchmark.h>
#undef BENCHMARK
#define BENCHMARK(...)                                   \
  BENCHMARK_PRIVATE_DECLARE(_benchmark_) =               \
      (::benchmark::internal::RegisterBenchmarkInternal( \
          new ::benchmark::internal::FunctionBenchmark("Before_" #__VA_ARGS__, &__VA_ARGS__)))
HEADER

flags=(-O3 -DNDEBUG -std=c++20 -I/usr/include/eigen3)
before=(-Dvk=vk_before "-I$work/src/src")
# Before the choice of what the refinement holds, it held the frequencies.
if ! grep -q 'kFrequencies' "$work/src/src/coil/resonance.h"; then before+=(-DVK_COIL_FREQUENCIES_ONLY); fi
# The files the older tree's CMakeLists.txt builds with -fno-math-errno take
# it here too, as its own build took them.
no_errno="$(sed -n 's/^set_source_files_properties(\(.*\) PROPERTIES COMPILE_OPTIONS -fno-math-errno)$/\1/p' \
  "$work/src/src/coil/CMakeLists.txt" 2>/dev/null || true)"
# Six compilers at a time: the machine is shared.
export work no_errno
printf '%s\n' "$work"/src/src/coil/*.cpp | xargs -P 6 -I{} sh -c \
  'extra=; case " $no_errno " in *" $(basename "{}") "*) extra=-fno-math-errno ;; esac
   g++ "$@" $extra -c "{}" -o "$work/before_$(basename "{}" .cpp).o"' sh "${flags[@]}" "${before[@]}"
benches=(coil_bench)
if grep -q 'double ceiling' "$work/src/src/coil/scene.h"; then benches+=(coil_room_bench); fi
for bench in "${benches[@]}"; do
  g++ "${flags[@]}" "${before[@]}" -include "$work/before_names.h" \
    -c "bench/coil/$bench.cpp" -o "$work/${bench}_before.o"
  g++ "${flags[@]}" "-I$root/src" -c "bench/coil/$bench.cpp" -o "$work/${bench}_after.o"
done
g++ "$work"/*.o build-bench/src/coil/libvk_coil.a -lbenchmark -lbenchmark_main -lpthread \
  -o "$work/coil-bench-vs"
"$work/coil-bench-vs" --benchmark_filter='Coil' --benchmark_repetitions=9 \
  --benchmark_enable_random_interleaving=true --benchmark_min_time=0.1 \
  --benchmark_report_aggregates_only=true "$@"
