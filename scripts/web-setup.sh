#!/usr/bin/env bash
# Sets up the web build: installs what it needs from Debian (emscripten, the
# browser and its driver for the tests, the font subsetter, the source package
# tools) and builds the libraries the game links for WebAssembly from Debian's
# own source packages into build/web-deps/prefix. Nothing is downloaded while
# building: Emscripten's ports are never used. Safe to run again: a library
# already built is left alone, and with everything there it does nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
deps="$root/build/web-deps"
prefix="$deps/prefix"
jobs=$(nproc)

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

packages=(emscripten chromium chromium-driver python3-selenium fonttools dpkg-dev cmake make)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "web-setup: installing ${missing[*]}"
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The libraries are the source packages of the suite the machine runs: when no
# deb-src entry is configured, one is added beside each deb entry of Debian's
# own source lists.
have_sources() {
  grep -qs '^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list ||
    grep -qs '^Types:.*deb-src' /etc/apt/sources.list.d/*.sources
}
add_sources() {
  local list=/etc/apt/sources.list.d/pelorix-web-src
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $sudo tee "$list.sources" >/dev/null
  fi
  if grep -qs '^deb ' /etc/apt/sources.list; then
    sed -n -e 's/^deb /deb-src /p' /etc/apt/sources.list | $sudo tee "$list.list" >/dev/null
  fi
  $sudo apt-get update -qq
}

# Each library: its source package and how it is built. A stamp in the prefix
# says it is done.
libraries=(zlib libpng1.6 freetype harfbuzz libsdl2 libsdl2-ttf nlohmann-json3 openssl)
todo=()
for lib in "${libraries[@]}"; do
  [ -f "$prefix/.built-$lib" ] || todo+=("$lib")
done
if [ ${#todo[@]} -eq 0 ]; then
  exit 0
fi
have_sources || add_sources

export NODE_PATH=/usr/share/nodejs
mkdir -p "$deps/src" "$prefix"

# Unpacks one source package into build/web-deps/src/PACKAGE and prints its folder.
unpack() {
  local pkg=$1 dir="$deps/src/$1"
  rm -rf "$dir"
  mkdir -p "$dir"
  (cd "$dir" && apt-get source -qq "$pkg" >/dev/null 2>&1) ||
    (cd "$dir" && apt-get source "$pkg" >&2)
  find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

cmake_lib() {
  local src=$1
  shift
  emcmake cmake -S "$src" -B "$src/web-build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" &&
    cmake --build "$src/web-build" -j "$jobs" &&
    cmake --install "$src/web-build"
}

# Builds and installs one library; false when it fails.
build() {
  local lib=$1 src
  src=$(unpack "$lib") || return 1
  case "$lib" in
    zlib)
      # The CMake build wants a file the Debian source leaves out.
      (cd "$src" && emconfigure ./configure --static --prefix="$prefix" &&
        emmake make -j "$jobs" libz.a && emmake make install)
      ;;
    libpng1.6)
      cmake_lib "$src" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
        -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$prefix" ;;
    freetype)
      cmake_lib "$src" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON ;;
    harfbuzz)
      cmake_lib "$src" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_HAVE_GLIB=OFF \
        -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF ;;
    libsdl2)
      cmake_lib "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF ;;
    libsdl2-ttf)
      cmake_lib "$src" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF ;;
    nlohmann-json3)
      cmake_lib "$src" -DJSON_BuildTests=OFF ;;
    openssl)
      # Only libcrypto, without assembly, threads, engines or sockets. emconfigure
      # sets a cross prefix that Configure would put before emcc once more.
      (cd "$src" && CROSS_COMPILE="" emconfigure ./Configure linux-generic32 no-asm no-threads \
        no-shared no-dso no-engine no-sock no-tests --prefix="$prefix" --libdir=lib &&
        sed -i -e 's/^CROSS_COMPILE=.*/CROSS_COMPILE=/' Makefile &&
        emmake make -j "$jobs" build_libs && emmake make install_dev)
      ;;
  esac || return 1
  touch "$prefix/.built-$lib"
}

for lib in "${todo[@]}"; do
  echo "web-setup: building $lib for WebAssembly"
  log="$deps/$lib.log"
  if ! build "$lib" >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "web-setup: $lib did not build; its whole log is $log" >&2
    exit 1
  fi
done
echo "web-setup: the web libraries are in $prefix"
