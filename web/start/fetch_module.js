// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

// Asks for the program's module as soon as the page is read and compiles it
// while it downloads, from the page's first script, small enough to arrive
// with the style sheet. A server that does not call the module
// application/wasm only costs the compiling as it downloads. Why the module
// could not be had goes to the start's watcher.
globalThis.cxxprotoModule = (async () => {
  const file = 'cxxproto.wasm';
  try {
    const response = await fetch(file, { credentials: 'same-origin' });
    if (!response.ok) throw response;
    const streamable = response.headers.get('Content-Type')?.split(';')[0].trim() === 'application/wasm';
    return await (streamable ? WebAssembly.compileStreaming(response)
      : WebAssembly.compile(await response.arrayBuffer()));
  } catch (failure) {
    globalThis.cxxprotoStart.moduleFailed(file, failure);
    return new Promise(() => {});  // the program never starts: the notice says why
  }
})();
