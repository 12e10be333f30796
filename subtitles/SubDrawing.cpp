/*
 * Shows three subtitle lines in a layer by laying them out for its resolution and size, or clears
 * the layer when all three are empty.
 */
#include "subtitles/SubDrawing.h"

#include "subtitles/core/SubLayout.h"
#include "subtitles/core/SubList.h"
#include "windows/SubtitleLayer.h"

void DrawSubLines(TSubtitleLayer& layer, const TSubStyle& style, const DataRecordSub& lines) {
  if (lines.Line1.isEmpty() && lines.Line2.isEmpty() && lines.Line3.isEmpty()) {
    layer.Clear();
    return;
  }
  TSubPicture picture = StyledPicture(style, layer.logicalDpiY());
  LayoutSubLines(picture, lines.Line1, lines.Line2, lines.Line3, layer.size(), style.Points);
  layer.Paint(picture);
}
