// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include "web/program/offline.h"

// In lifecycle.js.
extern "C" void cxxproto_register_worker();

void KeepForOffline() {
  if constexpr (CXXPROTO_HAS_WORKER) cxxproto_register_worker();
}
