#!/usr/bin/env bash
# The web page's tests, in headless Chromium at a phone's size with touch
# (tests/web/page_test.py says what they check), and the headless bot built
# for the web under node against the native one. Needs the page built
# (`cmake --preset web && cmake --build --preset web`, after
# scripts/web-setup.sh); builds the native programs it compares with when they
# are missing. --figures also prints the page's size, its time to the title
# and its idle cost.
set -euo pipefail
cd "$(dirname "$0")/.."
site=build/web/site
headless=build/web/app/pelorix/pelorix-headless.js
for f in "$site/index.html" "$site/pelorix.js" "$site/pelorix.wasm" "$site/pelorix.data" "$headless"; do
  [ -f "$f" ] || { echo "web-test: $f is missing; build the page: cmake --preset web && cmake --build --preset web" >&2; exit 2; }
done
native=build/default/app/pelorix/pelorix
save_tool=build/default/app/pelorix-save/pelorix-save
if [ ! -x "$native" ] || [ ! -x "$save_tool" ]; then
  cmake --preset default >/dev/null
  cmake --build --preset default -j "$(nproc)" --target pelorix_app pelorix-save >/dev/null
fi

figures=()
for arg in "$@"; do
  case "$arg" in
    --figures) figures=(--figures) ;;
    *) echo "web-test: unknown option \"$arg\" (only --figures)" >&2; exit 2 ;;
  esac
done
if [ ${#figures[@]} -gt 0 ]; then
  total=0
  for f in "$site"/*; do
    size=$(gzip -9c "$f" | wc -c)
    total=$((total + size))
    echo "web: figure - $(basename "$f"): $(stat -c %s "$f") bytes, $size with gzip -9"
  done
  echo "web: figure - the page's files: $total bytes with gzip -9"
fi

# The page is served on this machine only, on a port the system picks.
log=$(mktemp)
PYTHONUNBUFFERED=1 /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$site" 0 >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; rm -f "$log"' EXIT
port=""
for _ in $(seq 100); do
  port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$log" | head -n 1)
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "web-test: the page server did not start: $(cat "$log")" >&2; exit 1; }

/usr/bin/python3 tests/web/page_test.py "http://127.0.0.1:$port/" "$save_tool" "$native" "$headless" "${figures[@]}"
