// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include "legibility.h"

#include <algorithm>
#include <cmath>

namespace {

// A colour's channels as fractions of full intensity.
struct Rgb {
  double red, green, blue;
};

Rgb Fractions(Colour colour) {
  const ColourChannels channels = ChannelsOf(colour);
  return {channels.red / 255.0, channels.green / 255.0, channels.blue / 255.0};
}

// Rounded to the 8 bits a channel shows on screen.
Colour FromFractions(const Rgb& rgb) {
  // lround maps half intensity, 0.5, to 128; FromChannels clamps any value the arithmetic pushes
  // past 0 or 255.
  const auto byte = [](double channel) { return static_cast<int>(std::lround(channel * 255)); };
  return FromChannels({byte(rgb.red), byte(rgb.green), byte(rgb.blue)});
}

// Hue (in turns, 0 to 1), saturation and lightness.
struct Hsl {
  double hue, saturation, lightness;
};

Hsl ToHsl(Colour colour) {
  const Rgb rgb = Fractions(colour);
  const double high = std::max({rgb.red, rgb.green, rgb.blue});
  const double low = std::min({rgb.red, rgb.green, rgb.blue});
  const double lightness = (high + low) / 2;
  const double chroma = high - low;
  // A grey has no hue; returning early also keeps the saturation below from dividing by zero,
  // since a chroma above 0 puts lightness strictly between 0 and 1.
  if (chroma == 0) return {0, 0, lightness};
  const double saturation = chroma / (1 - std::abs(2 * lightness - 1));
  double sextant;
  if (high == rgb.red) {
    // Adding 6 before fmod wraps a negative sextant into 5 to 6. Orange (1, 0.502, 0) gives chroma
    // 1, sextant 0.502, hue 0.084, saturation 1 and lightness 0.5.
    sextant = std::fmod((rgb.green - rgb.blue) / chroma + 6, 6);
  } else if (high == rgb.green) {
    sextant = (rgb.blue - rgb.red) / chroma + 2;
  } else {
    sextant = (rgb.red - rgb.green) / chroma + 4;
  }
  return {sextant / 6, saturation, lightness};
}

Colour FromHsl(const Hsl& hsl) {
  const double chroma = (1 - std::abs(2 * hsl.lightness - 1)) * hsl.saturation;
  const double sextant = hsl.hue * 6;
  const double second = chroma * (1 - std::abs(std::fmod(sextant, 2) - 1));
  const double base = hsl.lightness - chroma / 2;
  // One entry per sixth of the hue circle; the index is clamped because a hue of exactly 1 gives
  // sextant 6, red again. Orange back: chroma 1, second 0.502, base 0, entry 0 gives (1, 0.502,
  // 0).
  const Rgb sextants[] = {{chroma, second, 0}, {second, chroma, 0}, {0, chroma, second},
                          {0, second, chroma}, {second, 0, chroma}, {chroma, 0, second}};
  const Rgb& rgb = sextants[std::clamp(static_cast<int>(sextant), 0, 5)];
  return FromFractions({rgb.red + base, rgb.green + base, rgb.blue + base});
}

// The first colour along `path`, from path(start) to path(1), that reaches
// `minimumContrast` over `background`, contrast growing along the path;
// path(1) when none does. Halves the interval 16 times.
template <class Path>
Colour FirstLegible(const Path& path, double start, Colour background, double minimumContrast) {
  // The loop keeps path(legible) meeting the contrast and path(tooFaint) short of it; 16 halvings
  // leave them within 1/65536 of each other. If no midpoint passes, legible stays exactly 1.
  double tooFaint = start;
  double legible = 1.0;
  for (int step = 0; step < 16; ++step) {
    const double middle = (tooFaint + legible) / 2;
    (ContrastRatio(path(middle), background) >= minimumContrast ? legible : tooFaint) = middle;
  }
  return path(legible);
}

}  // namespace

double RelativeLuminance(Colour colour) {
  const auto linear = [](double intensity) {
    // The sRGB curve undone, then weighted as WCAG 2 does: green's 128/255 gives 0.2158, times
    // 0.7152 about 0.154, and 1.05 / (0.154 + 0.05) is the 5.14 of green on white.
    return intensity <= 0.04045 ? intensity / 12.92 : std::pow((intensity + 0.055) / 1.055, 2.4);
  };
  const Rgb rgb = Fractions(colour);
  return 0.2126 * linear(rgb.red) + 0.7152 * linear(rgb.green) + 0.0722 * linear(rgb.blue);
}

double ContrastRatio(Colour a, Colour b) {
  const double first = RelativeLuminance(a);
  const double second = RelativeLuminance(b);
  // Max over min makes the order of the arguments irrelevant; the 0.05 added to each bounds the
  // ratio at 21.
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

bool IsDarkBackground(Colour background) {
  // On a tie the background counts as light, and text is darkened.
  return ContrastRatio(kWhite, background) > ContrastRatio(kBlack, background);
}

Colour LegibleColour(Colour designed, Colour background, double minimumContrast) {
  if (ContrastRatio(designed, background) >= minimumContrast) return designed;
  // Lightness moves luminance steadily at a fixed hue and saturation: along
  // 0 to 1, from the designed lightness to white's or black's.
  const Hsl hsl = ToHsl(designed);
  // At along 1 lightness is 0 or 1, where chroma vanishes and the colour is pure black or white
  // whatever the hue.
  const double target = IsDarkBackground(background) ? 1.0 : 0.0;
  const auto withLightness = [&hsl, target](double along) {
    return FromHsl({hsl.hue, hsl.saturation, hsl.lightness + (target - hsl.lightness) * along});
  };
  return FirstLegible(withLightness, 0.0, background, minimumContrast);
}

Colour LegibleTowards(Colour start, Colour ink, Colour background, double minimumContrast) {
  if (ContrastRatio(start, background) >= minimumContrast) return start;
  const Rgb from = Fractions(start);
  const Rgb to = Fractions(ink);
  // Channels move in a straight line in 8-bit sRGB space, not in HSL, so the hue need not stay
  // that of `start`.
  const auto towardsInk = [&from, &to](double along) {
    const auto channel = [along](double a, double b) { return a + (b - a) * along; };
    return FromFractions(
        {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)});
  };
  return FirstLegible(towardsInk, 0.0, background, minimumContrast);
}
