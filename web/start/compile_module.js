// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

// Compiles the program's module, written into the page just after the form,
// while the glue that follows it is still arriving. The module is a string
// of one character per byte (U+0000 to U+00FF), which compresses nearly as
// well as the module itself. Why it could not be had goes to the start's
// watcher.
globalThis.cxxprotoModule = (async () => {
  const bytes = '@MODULE_BYTES@';
  try {
    return await WebAssembly.compile(Uint8Array.from(bytes, (byte) => byte.charCodeAt(0)));
  } catch (failure) {
    globalThis.cxxprotoStart.moduleFailed(failure);
    return new Promise(() => {});  // the program never starts: the notice says why
  }
})();
