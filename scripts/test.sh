#!/usr/bin/env bash
# Fresh machine to test results: system packages, build, every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh
make build
export QT_QPA_PLATFORM=offscreen
# Qt WebEngine cannot use its sandbox when the tests run as root (CI does).
export QTWEBENGINE_DISABLE_SANDBOX=1
ctest --preset default -j2
