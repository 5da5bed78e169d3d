#!/usr/bin/env bash
# Installs what is missing, builds Varnello and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
# The program appears in the desktop's application menu too.
scripts/install-desktop-entry.sh >/dev/null || echo "run: desktop entry not installed" >&2
exec "${VARNELLO_BUILD_DIR:-build}/bin/varnello" "$@"
