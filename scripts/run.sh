#!/usr/bin/env bash
# Installs what is missing, builds Varnello and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec "${VARNELLO_BUILD_DIR:-build}/bin/varnello" "$@"
