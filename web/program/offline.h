// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#pragma once

// KeepForOffline()
//
// Has the browser keep the page's files for use without a network, through
// the service worker sw.js next to the page, and offer to install it as an
// app, through the web app manifest next to it. Does nothing where the page
// was opened from disk, with no site around it; keeps nothing where there
// are no service workers (an old browser).
void KeepForOffline();
