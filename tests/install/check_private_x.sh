#!/usr/bin/env bash
# check_private_x.sh SOURCE_DIR
# X servers started at the same moment through scripts/private-x.sh each get
# a display of their own that answers: none depends on a guessed number.
# Exit 77 means "skipped": Xvfb or xdpyinfo is not installed.
set -euo pipefail
source_dir=$1
for tool in Xvfb xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
servers=4
for i in $(seq "$servers"); do
  (
    # shellcheck source=../../scripts/private-x.sh
    . "$source_dir/scripts/private-x.sh"
    mkdir -p "$scratch/$i"
    trap stop_private_x EXIT
    start_private_x "$scratch/$i" -screen 0 640x480x24
    # Held until all have started, so that they run side by side.
    xdpyinfo >/dev/null
    echo "$DISPLAY" > "$scratch/$i/display"
    for _ in $(seq 50); do [ "$(ls "$scratch"/*/display 2>/dev/null | wc -l)" -ge "$servers" ] && break; sleep 0.1; done
    xdpyinfo >/dev/null
  ) &
done
failed=0
for job in $(jobs -p); do wait "$job" || failed=1; done
[ "$failed" -eq 0 ] || { echo "FAIL: a private X server did not start or did not answer" >&2; exit 1; }
displays=$(cat "$scratch"/*/display | sort -u | wc -l)
[ "$displays" -eq "$servers" ] || { echo "FAIL: $servers servers shared $displays displays" >&2; exit 1; }
echo "$servers private X servers on $(cat "$scratch"/*/display | tr '\n' ' ')"
