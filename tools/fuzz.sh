#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang in their own build directory and runs each in turn.
#   tools/fuzz.sh [seconds per target, default 60]
# Corpora grow in build-fuzz/corpus/<target>; anything that crashes is saved in build-fuzz/crashes/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${DYE_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-60}
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: tools/fuzz.sh [seconds per target]" >&2
  exit 2
fi
if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ not found; libFuzzer needs clang" >&2
  exit 1
fi

# Everything is instrumented for coverage, not just the fuzzer mains, so that the code under test guides them.
flags="-fsanitize=fuzzer-no-link -fno-sanitize-recover=undefined"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DDYE_BUILD_BENCH=OFF \
  -DDYE_SANITIZE=address,undefined -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" >/dev/null

targets=()
for source in "$root"/tests/fuzz/fuzz_*.cpp; do
  name=$(basename "$source" .cpp)
  targets+=("$name")
done
cmake --build "$build" --target "${targets[@]}" --parallel "${DYE_JOBS:-$(nproc)}"

failed=()
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus" "$build/crashes"
  echo "== $target for ${seconds}s"
  if ! "$build/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
      -dict="$root/tests/fuzz/json.dict" -artifact_prefix="$build/crashes/$target-" \
      "$corpus" "$root/tests/fuzz/seeds"; then
    failed+=("$target")
  fi
done
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzz.sh: failures in ${failed[*]}; inputs are in $build/crashes" >&2
  exit 1
fi
echo "fuzz.sh: ${#targets[@]} targets ran ${seconds}s each without a failure"
