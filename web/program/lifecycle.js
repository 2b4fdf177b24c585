// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

// The program's own JavaScript beyond the DOM layer, linked into it as an
// Emscripten library: when the form starts, and what makes the site an
// app that works offline.

addToLibrary({
  // Calls StartPage once the page has been read to its end, in a task of
  // its own: the module's set-up and the form's start each stay a short
  // task, so that a tap or a keystroke in between is never held up for long.
  cxxproto_start_when_page_is_read__deps: ['cxxproto_start_page'],
  cxxproto_start_when_page_is_read: () => {
    const startSoon = () => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => _cxxproto_start_page();
      channel.port2.postMessage(null);
    };
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', startSoon);
    else startSoon();
  },

  // What the site offers beyond the page, which the same page opened from
  // disk has no server for: its web app manifest, for the browser to offer
  // to install it as an app, and its service worker, sw.js, the one script
  // address the page's Trusted Types policy lets through.
  cxxproto_offer_as_app: () => {
    if (!['http:', 'https:'].includes(location.protocol)) return;
    const manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    document.head.append(manifest);
    const workers = navigator.serviceWorker;
    if (!workers) return;
    const worker = 'sw.js';
    const policy = globalThis.trustedTypes?.createPolicy('cxxproto', {
      createScriptURL: (address) => {
        if (address !== worker) throw new TypeError(`script address refused: ${address}`);
        return address;
      },
    });
    workers.register(policy ? policy.createScriptURL(worker) : worker).catch(() => {});
  },
});
