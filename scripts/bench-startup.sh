#!/usr/bin/env bash
# Median start-up times over several runs, for each demo installation.
set -euo pipefail
build="${BUILD_DIR:-$(cd "$(dirname "$0")/.." && pwd)/build}"
runs="${RUNS:-7}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export PS_ORDERDB="${PS_ORDERDB:-$(mktemp -d)/siparis.db}"
"$build/bench/bench_startup" musteri >/dev/null  # creates the demo database once
for kind in musteri plasiyer destek; do
  out=$(mktemp)
  for _ in $(seq "$runs"); do "$build/bench/bench_startup" "$kind" 2>/dev/null; done > "$out"
  for key in login_window_ms login_to_ready_ms; do
    grep "^$key " "$out" | cut -d' ' -f2 | sort -n |
      awk -v kind="$kind" -v key="$key" '{ v[NR] = $1 }
        END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
              printf "%-8s %-18s median %.1f ms (min %.1f, max %.1f, %d runs)\n", kind, key, m, v[1], v[NR], NR }'
  done
  rm -f "$out"
done
