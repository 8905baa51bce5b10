# Sourced by scripts and tests that need an X server of their own.
#
# start_private_x DIR [XVFB OPTION...] starts Xvfb on a display number the
# server chooses itself (-displayfd) and exports DISPLAY for it; the server's
# pid is in private_x_pid. A guessed free number (xvfb-run -a) can be taken by
# another server starting at the same moment, and then whatever runs next
# talks to a display that is not there. DIR is a scratch folder of the
# caller's. stop_private_x ends the server.

private_x_pid=

start_private_x() {
  local dir=$1
  shift
  local answer=$dir/private-x-display
  : > "$answer"
  # The server writes the number once it accepts connections, not before.
  Xvfb -displayfd 3 -nolisten tcp "$@" 3>"$answer" >"$dir/private-x.log" 2>&1 &
  private_x_pid=$!
  local i
  for i in $(seq 300); do
    if grep -q '^[0-9][0-9]*$' "$answer"; then
      export DISPLAY=":$(head -n 1 "$answer")"
      return 0
    fi
    kill -0 "$private_x_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "Xvfb did not start: $(tail -n 5 "$dir/private-x.log")" >&2
  stop_private_x
  return 1
}

stop_private_x() {
  if [ -n "$private_x_pid" ]; then
    kill "$private_x_pid" 2>/dev/null || true
    wait "$private_x_pid" 2>/dev/null || true
    private_x_pid=
  fi
}
