// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include "prototype/error_report.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "prototype/parameters.h"
#include "test_text.h"

namespace {

// Returns what `raise` throws, or null when it returns normally, which ErrorReport reports as
// "Erreur inattendue.".
std::exception_ptr Raised(void (*raise)()) {
  try {
    raise();
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

// What the dispatch of both front ends says of an error that abandoned a
// handler.
TEST(ErrorReport, NamesTheError) {
  // The rows cover each branch of ErrorReport: a std::exception's what(), bad_alloc, and a thrown
  // int that derives from nothing.
  const struct {
    const char* name;
    void (*raise)();
    std::u16string report;
  } kCases[] = {
      {"overflow",
       [] {
         PrototypeState state;
         // 32767 characters is one over the 32766 the message allows; the report puts a no-break
         // space before the colon and narrow no-break spaces in the numbers.
         BuildParameterList(state, std::u16string(32767, u'x'));
       },
       u"Dépassement de capacité\u00A0: le texte des paramètres compte 32\u202F767 caractères, 32\u202F766 "
       u"au "
       u"plus."},
      {"outOfMemory", [] { throw std::bad_alloc(); }, u"Mémoire insuffisante."},
      {"standardError", [] { throw std::runtime_error("Dépassement"); }, u"Dépassement"},
      {"anythingElse", [] { throw 42; }, u"Erreur inattendue."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ErrorReport(Raised(c.raise)), c.report);
  }
}

// Each malformed byte counts alone: the overlong pair gives two U+FFFD, the cut-short E2 80 two,
// and the surrogate coded in UTF-8, ED A0 80, three.
TEST(FromUtf8, DecodesWellFormedTextAndReplacesTheRest) {
  const struct {
    const char* name;
    std::string utf8;
    std::u16string utf16;
  } kCases[] = {
      {"ascii", "int a", u"int a"},
      {"twoBytes", "caract\xC3\xA8res", u"caractères"},
      {"threeBytes", "\xE2\x80\xAF", u"\u202F"},
      {"fourBytesSurrogatePair", "f\xF0\x9F\x98\x80", u"f\U0001F600"},
      {"loneContinuation",
       "a\x80"
       "b",
       u"a\uFFFDb"},
      {"overlong", "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"cutShort", "a\xE2\x80", u"a\uFFFD\uFFFD"},
      {"surrogateCodedInUtf8", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FromUtf8(c.utf8), c.utf16);
  }
}

}  // namespace
