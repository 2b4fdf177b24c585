// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#pragma once

// The words in which a front end's event dispatch reports an error that
// abandoned a handler.

#include <exception>
#include <string>
#include <string_view>

// ErrorReport()
//
// What to tell the user of `error`: the message of a standard exception
// (the overflow of the parameter scan says "Dépassement de capacité : …"),
// "Mémoire insuffisante." when memory ran out, "Erreur inattendue." for
// anything else. Meant for a catch (...) clause, with
// std::current_exception().
std::u16string ErrorReport(std::exception_ptr error);

// FromUtf8()
//
// `text`, in UTF-8, as UTF-16; every byte that does not belong to a
// well-formed character becomes U+FFFD. "é" gives u"é".
std::u16string FromUtf8(std::string_view text);
