# The X display of every script and test that needs one (sourced).
#
# start_xvfb [SCREEN]: starts a private Xvfb (1024x768x24 by default) on a
# display number the server chooses itself (-displayfd: it skips numbers
# whose lock file or socket exists, and two runs started at once never take
# the same one), exports DISPLAY and XVFB_PID, and returns once the server
# takes clients; non-zero when it did not start. -noreset: a client
# connecting while the server resets after the last one left would fail.
start_xvfb() {
  local screen=${1:-1024x768x24} ready number=""
  ready=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$ready" >/dev/null 2>&1 &
  XVFB_PID=$!
  # The number is written, with its line end, once the server listens.
  for _ in $(seq 1 100); do
    read -r number <"$ready" && break
    number=""
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$ready"
  [ -n "$number" ] || return 1
  export DISPLAY=":$number"
  xdpyinfo >/dev/null 2>&1
}
