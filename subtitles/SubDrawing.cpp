#include "subtitles/SubDrawing.h"

#include "platform/core/MediaPlayerInterface.h"
#include "subtitles/core/SubLayout.h"
#include "subtitles/core/SubList.h"
#include "subtitles/SubStyleDialogs.h"
#include "windows/SubtitleLayer.h"

void DrawSub(const IMediaPlayer& player, const TFontDialog& fd, const TColorDialog& cd,
             const TColorDialog& cdBk, bool transparent, const DataRecordSub& lines) {
  TSubtitleLayer* layer = TSubtitleLayer::Of(player.Display());
  if (!layer) return;
  DrawSubLines(*layer, SubStyleOf(fd, cd, cdBk, transparent), lines);
}

void DrawSubLines(TSubtitleLayer& layer, const TSubStyle& style, const DataRecordSub& lines) {
  if (lines.Line1.isEmpty() && lines.Line2.isEmpty() && lines.Line3.isEmpty()) {
    layer.Clear();
    return;
  }
  TSubPicture picture = StyledPicture(style, layer.logicalDpiY());
  LayoutSubLines(picture, lines.Line1, lines.Line2, lines.Line3, layer.size(), style.Points);
  layer.Paint(picture);
}
