// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include "colour.h"

Colour AccessColor(std::u16string_view access) {
  if (access == u"private:") return kRed;
  if (access == u"protected:") return kOrange;
  return kGreen;
}
