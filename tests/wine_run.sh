#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The cxxproto developers
# SPDX-License-Identifier: MIT
# Runs a Windows program of the build under Wine, for CTest. Wine keeps
# this environment's QT_ variables from Windows programs and gives them the
# WINEQT_ ones under the QT_ names instead, so the tests' QT_ settings are
# passed on that way. Without a console, a Qt Test program would write its
# results to the debugger's log: it is told to write them out. A Wine
# prefix is made on first use, its background programs started away from
# the output, which CTest reads to its end. Windows programs end their
# lines with CR LF; CTest reads them (the GoogleTest list, say) as a Linux
# program's.
set -euo pipefail
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export QT_FORCE_STDERR_LOGGING=1
for name in $(compgen -e); do
  if [[ $name == QT_* ]]; then export "WINE$name=${!name}"; fi
done
# A new prefix may be given a screen scale (WINE_LOGPIXELS: 120 for 125 %,
# 144 for 150 %) and a virtual desktop of its own size (WINE_DESKTOP, as
# 1366x720), as a small laptop's screen.
if [ -n "${WINEPREFIX:-}" ] && [ ! -d "$WINEPREFIX" ]; then
  wineboot --init >/dev/null 2>&1
  if [ -n "${WINE_LOGPIXELS:-}" ]; then
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$WINE_LOGPIXELS" /f >/dev/null 2>&1
  fi
  if [ -n "${WINE_DESKTOP:-}" ]; then
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$WINE_DESKTOP" /f >/dev/null 2>&1
  fi
  wineserver -w
fi
wine "$@" 2> >(tr -d '\r' >&2) | tr -d '\r'
exit "${PIPESTATUS[0]}"
