// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include "web/form1.h"
#include "web/offline.h"

namespace {

// Calls StartPage once the page has been read to its end, in a task of its
// own: the module's set-up and the form's start each stay a short task, so
// that a tap or a keystroke in between is never held up for long.
EM_JS(void, StartWhenPageIsRead, (), {
  const startSoon = () => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => _StartPage();
    channel.port2.postMessage(null);
  };
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', startSoon);
  else startSoon();
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void StartPage() {
  static Form1 form;
  KeepForOffline();
}

// The page lives on after main returns: the form stays, and so do the
// listeners that lead to it. The script runs as soon as it arrives, and the
// module may be ready before the page has been read to its end.
int main() {
  StartWhenPageIsRead();
  return 0;
}
