#!/usr/bin/env bash
# Fresh machine to running editor: system packages, build, launch.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh
make build
exec ./build/lumenpad "$@"
