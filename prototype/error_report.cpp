// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include "error_report.h"

#include <new>

namespace {

// U+FFFD, the Unicode replacement character, stands for each byte that starts no well-formed UTF-8
// sequence.
constexpr char32_t kReplacement = U'\uFFFD';

// The character that starts at `text[at]`, and how many bytes it takes;
// one replacement character for a byte that starts none well formed.
std::pair<char32_t, std::size_t> DecodeOne(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(at);
  if (lead < 0x80) return {lead, 1};
  std::size_t length;
  char32_t code;
  char32_t least;
  // The lead ranges leave out 0xC0 and 0xC1, which can only start overlong two-byte forms, and
  // 0xF5 to 0xFF, which would pass U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07, least = 0x10000;
  } else {
    return {kReplacement, 1};
  }
  // On any failure only the lead byte is consumed, so each continuation byte after it becomes a
  // U+FFFD of its own: "\xC0\xAF" gives two.
  if (at + length > text.size()) return {kReplacement, 1};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return {kReplacement, 1};
    code = code << 6 | (byte(at + i) & 0x3F);
  }
  // `least` rejects overlong forms such as E0 80 80, which decodes to 0, under 0x800; UTF-16
  // surrogates and values past U+10FFFF are no characters.
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {kReplacement, 1};
  return {code, length};
}

}  // namespace

std::u16string FromUtf8(std::string_view text) {
  std::u16string converted;
  converted.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto [code, length] = DecodeOne(text, at);
    at += length;
    // Above U+FFFF a surrogate pair: U+1F600 less 0x10000 is 0xF600, giving 0xD83D then 0xDE00.
    if (code < 0x10000) {
      converted += static_cast<char16_t>(code);
    } else {
      converted += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
      converted += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    }
  }
  return converted;
}

// std::bad_alloc derives from std::exception, so its handler must come first; a null `error` skips
// the rethrow and ends at "Erreur inattendue.".
std::u16string ErrorReport(std::exception_ptr error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    return u"Mémoire insuffisante.";
  } catch (const std::exception& caught) {
    // what() is read as UTF-8.
    return FromUtf8(caught.what());
  } catch (...) {
  }
  return u"Erreur inattendue.";
}
