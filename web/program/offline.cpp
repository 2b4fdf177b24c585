// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include "web/program/offline.h"

// In lifecycle.js.
extern "C" void cxxproto_offer_as_app();

void KeepForOffline() { cxxproto_offer_as_app(); }
