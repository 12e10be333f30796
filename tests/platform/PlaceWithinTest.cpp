// Where a window's frame goes on a screen's available area: its own place when
// that fits, else the least move that brings it inside, shrunk only when it is
// larger than the area.

#include <gtest/gtest.h>

#include <QRect>

#include "platform/ScreenPlacement.h"

namespace {

struct PlaceCase {
  const char* what;
  QRect frame, area, expected;
};

TEST(PlaceWithin, TableOfFramesAndAreas) {
  const QRect screen(0, 0, 1366, 768);
  const PlaceCase cases[] = {
      {"fits: unchanged", QRect(539, 153, 466, 535), screen, QRect(539, 153, 466, 535)},
      {"fits exactly", QRect(0, 0, 1366, 768), screen, QRect(0, 0, 1366, 768)},
      {"one pixel above the top", QRect(0, -1, 787, 476), screen, QRect(0, 0, 787, 476)},
      {"below the bottom: up only", QRect(243, 476, 293, 210), QRect(0, 0, 960, 540),
       QRect(243, 330, 293, 210)},
      {"beyond the right and bottom", QRect(539, 153, 466, 535), QRect(0, 0, 960, 540),
       QRect(494, 5, 466, 535)},
      {"left of the area's start", QRect(-50, 100, 200, 100), QRect(100, 30, 800, 600),
       QRect(100, 100, 200, 100)},
      {"area with a panel on top", QRect(10, 0, 200, 100), QRect(0, 28, 1024, 740), QRect(10, 28, 200, 100)},
      {"taller than the area: shrunk to it", QRect(539, 153, 466, 600), QRect(0, 0, 960, 540),
       QRect(494, 0, 466, 540)},
      {"larger both ways", QRect(5, 5, 2000, 1000), QRect(0, 0, 960, 540), QRect(0, 0, 960, 540)},
      {"second screen right of the first", QRect(2500, 200, 400, 300), QRect(1920, 0, 1366, 768),
       QRect(2500, 200, 400, 300)},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PlaceWithin(c.frame, c.area), c.expected);
  }
}

// The main window and the video window's subtitle rows (the lowest third of
// its frame at 0, 0, 787 x 476).
TEST(PlaceClearOf, TableOfFramesAreasAndSubtitleRows) {
  const QRect zone = SubtitleZoneOf(QRect(0, 0, 787, 476));
  EXPECT_EQ(zone, QRect(0, 317, 787, 159));
  const PlaceCase cases[] = {
      {"below the rows already: unchanged", QRect(243, 476, 293, 210), QRect(0, 0, 1024, 768),
       QRect(243, 476, 293, 210)},
      {"200 % on 1920x1080: above the rows, not over them", QRect(243, 476, 293, 210), QRect(0, 0, 960, 540),
       QRect(243, 107, 293, 210)},
      {"room beside the rows nearer than above", QRect(700, 400, 293, 100), QRect(0, 0, 1366, 540),
       QRect(787, 400, 293, 100)},
      {"no room anywhere: within the area as before", QRect(243, 476, 293, 400), QRect(0, 0, 800, 480),
       QRect(243, 80, 293, 400)},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PlaceClearOf(c.frame, c.area, zone), c.expected);
  }
}

}  // namespace
