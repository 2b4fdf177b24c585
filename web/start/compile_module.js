// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

// Compiles the program's module, written into the page just after the form,
// at once: it is small, and a program ready before the page's first paint
// is one that no tap or keystroke waits for. The module is a string of one
// character per byte (U+0000 to U+00FF), which compresses nearly as well as
// the module itself. Why it could not be had goes to the start's watcher.
globalThis.cxxprotoModule = (() => {
  const text = '@MODULE_BYTES@';
  try {
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i += 1) bytes[i] = text.charCodeAt(i);
    return new WebAssembly.Module(bytes);
  } catch (failure) {
    globalThis.cxxprotoStart.moduleFailed(failure);
    return null;  // the program never starts: the notice says why
  }
})();
