#!/usr/bin/env bash
# Sets up and builds everything, then starts the client on the embedded demo
# order database (created in the user's data folder on first start).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh" "$build"
exec "$build/bin/ParcaSiparis" "$@"
