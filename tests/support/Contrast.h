// Contrast between colours as readers see it (the WCAG ratio, from 1 to 21),
// and of what is drawn in a part of a grabbed picture.

#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <map>

namespace contrast {

inline double Luminance(const QColor& c) {
  const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

inline double Ratio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// In a rectangle of the image (in its pixels), the most frequent colour is the
// ground and the colour farthest from it what is drawn: their ratio. Alpha is
// left out.
inline double OfDrawingIn(const QImage& image, const QRect& rect) {
  std::map<QRgb, int> counts;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
  }
  const QColor ground(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                        return a.second < b.second;
                      })->first);
  double best = 1;
  for (const auto& [rgb, count] : counts) best = std::max(best, Ratio(QColor(rgb), ground));
  return best;
}

}  // namespace contrast
