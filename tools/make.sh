#!/usr/bin/env bash
# One entry point for a fresh machine: installs packages, configures, builds, then runs the game or the tests.
#   tools/make.sh run [game arguments...]
#   tools/make.sh test
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${DYE_BUILD_DIR:-$root/build}
command=${1:-}
[[ $# -gt 0 ]] && shift

bash "$root/tools/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${DYE_BUILD_TYPE:-RelWithDebInfo} ${DYE_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" --parallel "$(nproc)"

case "$command" in
  run)  exec "$build/dyeworks" "$@" ;;
  test) exec ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" ;;
  *)    echo "usage: tools/make.sh run [args...] | test" >&2; exit 2 ;;
esac
