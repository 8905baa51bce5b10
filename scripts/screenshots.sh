#!/usr/bin/env bash
# Writes docs/screenshot-dark.png and docs/screenshot-light.png: the editor at
# its first-start size (1200 x 800) on docs/sample.md, under a private X server.
# The editor's caret is kept out of the picture and the pointer is parked, so a
# re-run gives the same pictures.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-deps.sh
make build

scratch=$(mktemp -d)
pids=()
# shellcheck source=private-x.sh
. scripts/private-x.sh
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  stop_private_x
  rm -rf "$scratch"
}
trap cleanup EXIT
start_private_x "$scratch" -screen 0 1200x800x24

# A home of its own: no running Lumenpad to hand the file to, nothing recovered.
mkdir -p "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime
export XDG_CONFIG_HOME=$scratch/home/.config XDG_STATE_HOME=$scratch/home/.local/state
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
# The README's pictures show the English interface, whatever the desktop speaks.
unset LANGUAGE
export LC_ALL=C.UTF-8

./build/lumenpad "$PWD/docs/sample.md" >/dev/null 2>&1 &
app_pid=$!
pids+=("$app_pid")
window=$(timeout 60 xdotool search --sync --onlyvisible --class Lumenpad | head -n 1)
# No window manager here: give the window the keyboard as one would.
xdotool windowfocus --sync "$window"
# A click in the preview takes the keyboard from the editor, so no blinking
# caret makes two runs differ; the pointer then rests there.
xdotool mousemove 1100 780 click 1
# The preview renders off the UI thread and fonts load lazily: give both time.
sleep 3

shoot() {
  import -window root "$scratch/shot.png"
  # No time stamps or other metadata, so identical pixels give identical files.
  convert "$scratch/shot.png" -strip -define png:exclude-chunks=date,time "$1"
  echo "wrote $1"
}
shoot docs/screenshot-dark.png
xdotool key ctrl+shift+d
sleep 2
shoot docs/screenshot-light.png
xdotool key ctrl+q
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.2; done
