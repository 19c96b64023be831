#!/usr/bin/env bash
# Installs the Debian packages Pelorix needs to build, test and run, if any are
# missing. Safe to run again: it does nothing when everything is present.
# --ci adds what only CI needs: the validators of the menu entry and the
# AppStream metainfo, which the install test runs, and clang with libFuzzer
# for the fuzz preset (scripts/fuzz.sh).
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libssl-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-ttf-dev libpng-dev
  fontconfig libfontconfig-dev fonts-mplus fonts-ipafont-gothic
)
for arg in "$@"; do
  case "$arg" in
    --ci) packages+=(desktop-file-utils appstream clang-16 libclang-rt-16-dev) ;;
    *) echo "setup: unknown option \"$arg\" (only --ci)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
