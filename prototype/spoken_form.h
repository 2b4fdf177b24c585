// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#pragma once

// The declaration as a screen reader reads it out.

#include <string>
#include <string_view>

// SpokenForm()
//
// `text` on one line: every run of white space (spaces of every kind, the
// no-break space among them, tabs, line and paragraph breaks) becomes one
// space, and none is left at either end. u"public:\r\n   void toto(void) ;"
// gives u"public: void toto(void) ;".
std::u16string SpokenForm(std::u16string_view text);
