#!/usr/bin/env bash
# Installs every Debian package the project needs. Idempotent and silent when all is present.
#   tools/install-deps.sh [--fuzz]   --fuzz adds clang and its runtimes, which only the fuzzers need
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev
  libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libglm-dev nlohmann-json3-dev libstb-dev libbullet-dev libfreetype-dev libharfbuzz-dev fonts-quicksand
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
)
if [[ "${1:-}" == "--fuzz" ]]; then
  packages+=(clang libclang-rt-dev)
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
