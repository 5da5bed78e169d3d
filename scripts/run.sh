#!/usr/bin/env bash
# Installs what building and running need, builds the program and the chart tool, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
scripts/build.sh run
# The program appears in the desktop's application menu too.
scripts/install-desktop-entry.sh >/dev/null || echo "run: desktop entry not installed" >&2
exec "${VARNELLO_BUILD_DIR:-build}/bin/varnello" "$@"
