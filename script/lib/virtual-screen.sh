# SPDX-FileCopyrightText: 2026 The cxxproto developers
# SPDX-License-Identifier: MIT

# Sourced, after failure.sh, by the scripts whose programs draw on a screen
# that nobody looks at (Wine, WebKit). start_virtual_screen starts an Xvfb of
# the script's own and sets virtual_display to its display (":N") for the
# rest of the script; when the script ends, the screen is stopped.
#
# Unlike xvfb-run, this never changes how the script ends: xvfb-run turns a
# command that passed into a silent failure when its screen has ended first
# (its clean-up then fails to stop it). Here a screen that ended early is
# only told, with Xvfb's last words.
start_virtual_screen() {
  local size=$1 ready=0
  virtual_screen_log=$(mktemp)
  local number_file=$virtual_screen_log.display
  # Xvfb picks a display that no one on this machine uses, a root's
  # neighbours included, and writes its number once it takes connections.
  Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset 3>"$number_file" >"$virtual_screen_log" 2>&1 &
  virtual_screen=$!
  on_exit stop_virtual_screen
  while [ ! -s "$number_file" ] && [ "$ready" -lt 100 ] && kill -0 "$virtual_screen" 2>/dev/null; do
    sleep 0.1
    ready=$((ready + 1))
  done
  if [ ! -s "$number_file" ]; then
    echo "$failure_script: Xvfb did not start: $(tail -n 3 "$virtual_screen_log")" >&2
    return 1
  fi
  virtual_display=:$(cat "$number_file")
  rm -f "$number_file"
}

stop_virtual_screen() {
  local ended=0
  if kill "$virtual_screen" 2>/dev/null; then
    wait "$virtual_screen" 2>/dev/null || true
  else
    wait "$virtual_screen" 2>/dev/null || ended=$?
    echo "$failure_script: note: the virtual screen (Xvfb) had ended before the script, status $ended:" \
      "$(tail -n 3 "$virtual_screen_log")" >&2
  fi
  rm -f "$virtual_screen_log" "$virtual_screen_log.display"
}
