#!/usr/bin/env bash
# Instructions per statement through the T-SQL translation layer and for the
# same statement in SQLite's words, counted by callgrind (independent of load).
set -euo pipefail
build="${BUILD_DIR:-$(cd "$(dirname "$0")/.." && pwd)/build}"
bin="$build/bench/bench_translation"
"$bin" --benchmark_filter='fixed/tsql' >/dev/null  # create the database outside the count
count() {
  local filter=$1 fn=$2 out
  out=$(mktemp)
  valgrind --tool=callgrind --callgrind-out-file="$out" "$bin" --benchmark_filter="$filter" >/dev/null 2>&1
  callgrind_annotate --inclusive=yes "$out" | grep -F "$fn" | head -1 | awk '{gsub(",","",$1); print $1/1000}'
  rm -f "$out"
}
tsql=$(count 'fixed/tsql' 'db::Database::execute(')
sqlite=$(count 'fixed/sqlite' 'EmbeddedEngine::executeNative(')
echo "instructions per statement: T-SQL through translation $tsql, SQLite words $sqlite"
awk -v a="$tsql" -v b="$sqlite" 'BEGIN { printf "translation adds %.2f %%\n", (a - b) * 100 / b }'
# Statements with "+": numbers added, texts concatenated; and the translation itself.
arithmetic=$(count 'fixed/arithmetic' 'db::Database::execute(')
concatenation=$(count 'fixed/concatenation' 'db::Database::execute(')
translate=$(count 'fixed/translate' 'orderdb::translateTSql(')
echo "instructions per statement: arithmetic $arithmetic, concatenation $concatenation; one uncached translation $translate"
