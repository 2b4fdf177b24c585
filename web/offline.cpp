// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include "web/offline.h"

#include <emscripten/em_js.h>

namespace {

// The page requires Trusted Types: the worker's address is the one script
// address its policy lets through. Without a worker the page works as
// before, only not offline: a refusal (no storage allowed, say) is not an
// error of the page.
EM_JS(void, RegisterWorker, (), {
  const workers = navigator.serviceWorker;
  if (!workers) return;
  const worker = 'sw.js';
  const policy = globalThis.trustedTypes?.createPolicy('cxxproto', {
    createScriptURL: (address) => {
      if (address !== worker) throw new TypeError('script address refused: ' + address);
      return address;
    },
  });
  workers.register(policy ? policy.createScriptURL(worker) : worker).catch(() => {});
});

}  // namespace

void KeepForOffline() {
  if constexpr (CXXPROTO_HAS_WORKER) RegisterWorker();
}
