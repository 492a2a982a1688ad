# Window helpers for the real-display tests (sourced): xdotool on an X display.

# Waits up to $2 seconds (15 by default) for a visible window whose name
# matches $1; prints the newest one's id.
wait_window() {
  local name=$1 tenths=$(( ${2:-15} * 10 )) id=""
  for _ in $(seq 1 "$tenths"); do
    id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | tail -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits up to 15 s until the number of visible windows named $1 differs from $2.
wait_count() {
  local name=$1 before=$2
  for _ in $(seq 1 150); do
    [ "$(xdotool search --onlyvisible --name "$name" 2>/dev/null | wc -l)" != "$before" ] && return 0
    sleep 0.1
  done
  return 1
}
