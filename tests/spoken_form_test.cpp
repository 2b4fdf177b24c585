// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include "prototype/spoken_form.h"

#include <gtest/gtest.h>

#include "test_text.h"

namespace {

// The window and the page read the same words out, whatever space a name
// was typed or pasted with.
TEST(SpokenForm, EveryRunOfWhiteSpaceIsOneSpace) {
  const struct {
    const char* name;
    std::u16string declaration, spoken;
  } kCases[] = {
      {"start", u"public:\r\n   void toto(void) ;", u"public: void toto(void) ;"},
      {"pureVirtual", u"public:\r\n   virtual void toto(void)  = 0 ;",
       u"public: virtual void toto(void) = 0 ;"},
      {"noBreakSpace", u"public:\r\n   void to\u00A0to(void) ;", u"public: void to to(void) ;"},
      {"narrowNoBreakSpace", u"public:\r\n   void to\u202Fto(void) ;", u"public: void to to(void) ;"},
      {"tabVerticalTabFormFeed", u"a\t\v\fb", u"a b"},
      {"lineAndParagraphSeparators", u"a\u2028b\u2029c", u"a b c"},
      {"nextLine", u"a\u0085b", u"a b"},
      {"ideographicSpace", u"a\u3000b", u"a b"},
      {"spacesAtBothEndsGo", u" \u00A0 public:\r\n", u"public:"},
      {"zeroWidthSpaceIsNoSpace", u"a\u200Bb", u"a\u200Bb"},
      {"onlySpaces", u" \r\n ", u""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SpokenForm(c.declaration), c.spoken);
  }
}

}  // namespace
