#!/usr/bin/env bash
# One entry point for a fresh machine: installs packages, configures, builds, then acts.
#   tools/make.sh run [game arguments...]  builds the game alone and plays it; with no display and no
#                                          arguments, the bot plays one level headless and leaves a contact sheet
#   tools/make.sh test                     builds everything and runs the suite
#   tools/make.sh sanitize                 the suite under AddressSanitizer and UndefinedBehaviorSanitizer
#   tools/make.sh fuzz [SECONDS]           every fuzz target for SECONDS each (default 60), built with clang
# Settings: DYE_BUILD_DIR (default build/), DYE_BUILD_TYPE (default RelWithDebInfo), DYE_CMAKE_ARGS (more
# CMake arguments), DYE_JOBS (parallel build jobs, default one per CPU). sanitize builds in build-sanitize/ and fuzz in build-fuzz/, so neither disturbs build/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${DYE_BUILD_DIR:-$root/build}
command=${1:-}
[[ $# -gt 0 ]] && shift
jobs=${DYE_JOBS:-$(nproc)}

configure() {
  local dir=$1
  shift
  # DYE_CMAKE_ARGS is a list of words on purpose.
  # shellcheck disable=SC2086
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${DYE_BUILD_TYPE:-RelWithDebInfo}" "$@" ${DYE_CMAKE_ARGS:-} >/dev/null
}

# With no display there is nothing to play in: the bot plays level 0 at a fixed step and its moments
# are laid out in one picture. No ads are filled, so every picture shows the game.
demo() {
  local dir=$build/demo
  rm -rf "$dir"
  mkdir -p "$dir/shots"
  echo "make.sh run: no display (DISPLAY and WAYLAND_DISPLAY are unset); the bot plays level 0 headless instead"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/dyeworks" --headless --autoplay --seed 1 --ads none --frames 1800 \
    --data-dir "$dir/data" --screenshot-every 150 --screenshot-dir "$dir/shots"
  "$build/tools/contact_sheet/contact_sheet" "$dir/contact_sheet.png" "$dir"/shots/frame_*.png
  echo "make.sh run: played 1800 frames (30 s of game time); contact sheet of the level: $dir/contact_sheet.png"
}

case "$command" in
  run)
    bash "$root/tools/install-deps.sh"
    configure "$build"
    cmake --build "$build" --parallel "$jobs" --target dyeworks contact_sheet
    if [[ $# -eq 0 && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
      demo
    else
      exec "$build/dyeworks" "$@"
    fi
    ;;
  test)
    bash "$root/tools/install-deps.sh"
    configure "$build"
    cmake --build "$build" --parallel "$jobs"
    exec ctest --test-dir "$build" --output-on-failure --parallel "$jobs"
    ;;
  sanitize)
    bash "$root/tools/install-deps.sh"
    dir=$root/build-sanitize
    configure "$dir" -DDYE_SANITIZE=address,undefined -DDYE_BUILD_BENCH=OFF
    cmake --build "$dir" --parallel "$jobs"
    # Mesa unloads its EGL library and driver at exit, before LeakSanitizer looks, and their leaks would
    # then come from "<unknown module>". Preloading both (after the ASan runtime, which must come first)
    # keeps them mapped, so tools/lsan-mesa.supp can name Mesa's libraries and nothing else.
    asan=$(gcc -print-file-name=libasan.so)
    driver=$(ls /usr/lib/*/dri/swrast_dri.so | head -n 1)
    egl=$(ls /usr/lib/*/libEGL_mesa.so.0 | head -n 1)
    export LD_PRELOAD="$asan $driver $egl"
    export ASAN_OPTIONS=detect_leaks=1:strict_init_order=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS=suppressions=$root/tools/lsan-mesa.supp:print_suppressions=0
    exec ctest --test-dir "$dir" --output-on-failure --parallel "$jobs"
    ;;
  fuzz)
    bash "$root/tools/install-deps.sh" --fuzz
    exec bash "$root/tools/fuzz.sh" "$@"
    ;;
  *)
    echo "usage: tools/make.sh run [args...] | test | sanitize | fuzz [seconds]" >&2
    exit 2
    ;;
esac
