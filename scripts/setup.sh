#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Safe to run again and again; runs apt only when something is absent.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  # The level files of the stage rooms are JSON, written by a Python script.
  nlohmann-json3-dev python3
  # The art is drawn at build time by a Python script with pycairo (tools/art);
  # Loma writes Thai's own name on its language button.
  python3-cairo fonts-tlwg-loma-otf
  # The sounds and music are synthesised at build time with numpy (tools/audio),
  # the music encoded to OGG by oggenc.
  python3-numpy vorbis-tools
  libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format libclang-rt-14-dev
  # The window backend: SDL2 with its mixer, text and image libraries, GL
  # headers, a virtual display with Mesa's software GL for the renderer tests,
  # the fonts the text sets are made from and hb-subset to cut them down.
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev libgles-dev
  # libpng: the renderer reads large sprite strips from their files row by row.
  libpng-dev
  xvfb xauth libgl1-mesa-dri fonts-dejavu-core fonts-noto-cjk libharfbuzz-bin
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "setup: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
echo "setup: installing ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
