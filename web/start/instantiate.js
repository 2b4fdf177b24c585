// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

// The program runs on the module the page compiled just before the glue.
// Where that script was refused, nothing runs, and the watcher tells why.
Module['instantiateWasm'] = (imports, receiveInstance) => {
  const module = globalThis.cxxprotoModule;
  if (!module) return {};
  globalThis.cxxprotoStart.programArrived();
  module.then((compiled) => WebAssembly.instantiate(compiled, imports)
    .then((instance) => receiveInstance(instance, compiled)));
  return {};
};
