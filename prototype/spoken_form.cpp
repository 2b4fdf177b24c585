// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include "spoken_form.h"

namespace {

// Unicode's white space: the control characters that break or space text,
// and every space separator, line separator and paragraph separator.
bool IsWhiteSpace(char16_t c) {
  return (c >= u'\t' && c <= u'\r') || c == u' ' || c == u'\u0085' || c == u'\u00A0' || c == u'\u1680' ||
         (c >= u'\u2000' && c <= u'\u200A') || c == u'\u2028' || c == u'\u2029' || c == u'\u202F' ||
         c == u'\u205F' || c == u'\u3000';
}

}  // namespace

std::u16string SpokenForm(std::u16string_view text) {
  std::u16string line;
  line.reserve(text.size());
  bool spaceDue = false;
  for (const char16_t c : text) {
    if (IsWhiteSpace(c)) {
      spaceDue = !line.empty();
      continue;
    }
    if (spaceDue) line += u' ';
    spaceDue = false;
    line += c;
  }
  return line;
}
