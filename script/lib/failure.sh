# SPDX-FileCopyrightText: 2026 The cxxproto developers
# SPDX-License-Identifier: MIT

# Sourced first, just after `set -euo pipefail`, by every script that CI
# runs. When such a script ends with a failure, its last line, on standard
# error, says so: the script, the line and the command that failed, and the
# command's exit status. A script stops at its first failing command, so
# that one is the cause; a failure inside a subshell or a command
# substitution is told where it happens too, as the subshell's report does
# not reach its parent.
#
# Scripts give their clean-up to on_exit, not to `trap ... EXIT`, so that
# the report still comes after whatever the clean-up prints; the clean-ups
# run in the reverse order of their registration.
set -E
failure_script=${0#"$PWD/"}
failure_where=''
failure_actions=()

on_exit() { failure_actions+=("$1"); }

# Where the function that failed or exited was called from, up to the
# script's body: ", called from FILE line N" for each call. Frame 2 of this
# function's stack is that function: frame 1 is note_failure or
# report_failure.
callers() {
  local i
  for ((i = 2; i < ${#FUNCNAME[@]} - 1; i++)); do
    printf ', called from %s line %s' "${BASH_SOURCE[i + 1]#"$PWD/"}" "${BASH_LINENO[i]}"
  done
}

note_failure() {
  local status=$1 file=$2 line=$3 command=$4
  # Without errexit (a command substitution), a failure does not stop the
  # script: it is not the cause of anything.
  [[ $- == *e* ]] || return 0
  failure_where="$file line $line: $command (exit status $status)$(callers)"
  # A subshell's own report would be lost with it: say it now.
  if [ "$BASH_SUBSHELL" -gt 0 ]; then
    echo "$failure_script: failed in a subshell at $failure_where" >&2
  fi
}

report_failure() {
  local status=$? i
  trap - ERR
  # An explicit `exit N` leaves no failing command behind: the exit is told.
  [ "$status" -eq 0 ] || [ -n "$failure_where" ] || failure_where="\`$BASH_COMMAND\`$(callers)"
  # Last registered, first run: what was set up last is taken down first.
  for ((i = ${#failure_actions[@]} - 1; i >= 0; i--)); do
    eval "${failure_actions[$i]}" || true
  done
  if [ "$status" -ne 0 ]; then
    echo "$failure_script: FAILED, exit status $status${failure_where:+, at $failure_where}" >&2
  fi
  exit "$status"
}

trap 'note_failure $? "${BASH_SOURCE[0]#"$PWD/"}" "$LINENO" "$BASH_COMMAND"' ERR
trap report_failure EXIT
