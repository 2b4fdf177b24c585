// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include <emscripten/emscripten.h>

#include "web/program/form1.h"
#include "web/program/offline.h"

// In lifecycle.js.
extern "C" void cxxproto_start_when_page_is_read();

extern "C" EMSCRIPTEN_KEEPALIVE void cxxproto_start_page() {
  static Form1 form;
  KeepForOffline();
}

// The page lives on after main returns: the form stays, and so do the
// listeners that lead to it. The script runs as soon as it arrives, and the
// module may be ready before the page has been read to its end.
int main() {
  cxxproto_start_when_page_is_read();
  return 0;
}
