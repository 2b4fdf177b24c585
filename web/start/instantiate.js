// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

// The program runs on the module start.js asked for and compiled; where
// start.js could not be had, it asks for the module itself.
Module['instantiateWasm'] = (imports, receiveInstance) => {
  const module = globalThis.cxxprotoModule ?? WebAssembly.compileStreaming(fetch('cxxproto.wasm'));
  module.then((compiled) => WebAssembly.instantiate(compiled, imports)
    .then((instance) => receiveInstance(instance, compiled)));
  return {};
};
