#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in a build directory of their own and runs each
# for the given time. Not part of CI.
#
# Usage: scripts/fuzz.sh [seconds-per-target] [target...]
#   seconds-per-target  default 60
#   target              fuzz_tsqltranslator fuzz_inidocument fuzz_settingscipher
#                       fuzz_tutaryazi fuzz_displayformat (default: all)
# Environment: PS_FUZZ_BUILD (default <root>/build-fuzz), PS_FUZZ_NICE (default 19).
# Corpora grow in $PS_FUZZ_BUILD/corpus/<target> (seeded from fuzz/seeds/<target>),
# crashing inputs land in $PS_FUZZ_BUILD/artifacts/<target>/, logs in
# $PS_FUZZ_BUILD/logs/<target>.log. Inputs under fuzz/regressions/<target>/ are
# run once before fuzzing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${PS_FUZZ_BUILD:-$root/build-fuzz}"
seconds="${1:-60}"
shift || true
targets=("$@")
((${#targets[@]})) || targets=(fuzz_tsqltranslator fuzz_inidocument fuzz_settingscipher fuzz_tutaryazi fuzz_displayformat)
nice_level="${PS_FUZZ_NICE:-19}"

"$root/scripts/install-packages.sh" "$root/scripts/fuzz-deps.txt"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPS_BUILD_FUZZ=ON -DPS_BUILD_TESTS=OFF -DPS_BUILD_BENCH=OFF >/dev/null
nice -n "$nice_level" cmake --build "$build" --target "${targets[@]}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen
status=0
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  artifacts="$build/artifacts/$t"
  mkdir -p "$corpus" "$artifacts" "$build/logs"
  [ -d "$root/fuzz/seeds/$t" ] && cp -n "$root/fuzz/seeds/$t"/* "$corpus"/ 2>/dev/null || true
  if [ -d "$root/fuzz/regressions/$t" ] && compgen -G "$root/fuzz/regressions/$t/*" >/dev/null; then
    echo "== $t: known regressions"
    "$build/fuzz/$t" "$root/fuzz/regressions/$t"/* >"$build/logs/$t.regressions.log" 2>&1 ||
      { echo "   a regression input fails again (see $build/logs/$t.regressions.log)"; status=1; }
  fi
  echo "== $t: fuzzing for ${seconds}s"
  if nice -n "$nice_level" "$build/fuzz/$t" -max_total_time="$seconds" -print_final_stats=1 \
       -artifact_prefix="$artifacts/" -rss_limit_mb=2048 "$corpus" >"$build/logs/$t.log" 2>&1; then
    echo "   no finding"
  else
    echo "   FINDING: see $build/logs/$t.log and $artifacts/"
    status=1
  fi
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|cov: ' "$build/logs/$t.log" | tail -3 | sed 's/^/   /'
done
exit $status
