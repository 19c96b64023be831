#!/usr/bin/env bash
# Serves the web page (build/web/site, made by `cmake --build --preset web`)
# on this machine only: open http://127.0.0.1:8080/ (or the port given).
set -euo pipefail
cd "$(dirname "$0")/.."
site=build/web/site
[ -f "$site/index.html" ] || { echo "web-serve: no page in $site; build it: cmake --preset web && cmake --build --preset web" >&2; exit 1; }
port=${1:-8080}
echo "web-serve: http://127.0.0.1:$port/"
exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
