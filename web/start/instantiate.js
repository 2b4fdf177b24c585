// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

// The program runs at once on the module the page compiled just before the
// glue. Where that script was refused, or its module was not one, nothing
// runs, and the watcher tells why.
Module['instantiateWasm'] = (imports, receiveInstance) => {
  const module = globalThis.cxxprotoModule;
  if (!module) return {};
  globalThis.cxxprotoStart.programArrived();
  return receiveInstance(new WebAssembly.Instance(module, imports), module);
};
