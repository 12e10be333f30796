/*
 * Decides from the player's current frame when subtitle lines appear and disappear. ShowSubAt
 * copies a due entry's lines into the store's on-screen record and calls drawSub, while HideSubAt
 * empties that same record and has the picture repainted. Both search a short window of frames
 * ahead, so a call need not land exactly on a start or end.
 */
#include "subtitles/SubTiming.h"

#include <QRect>

#include "app/PlayerState.h"
#include "platform/FrameMath.h"
#include "platform/MediaPlayerInterface.h"
#include "subtitles/SubtitleStore.h"

bool ShowHideGuard(const IMediaPlayer& player, bool showSubChecked) {
  return showSubChecked && IsPlaying(player);
}

bool RefreshGuard(const IMediaPlayer& player, bool showSubChecked) {
  return showSubChecked && HasMovie(player);
}

std::optional<int32_t> SubFrameAt(const IMediaPlayer& player, int32_t msPerFrame) {
  const int32_t position = player.Position();
  const double rate = player.FrameRate();
  // The player's frame rate comes first; without one, whole division serves: 1000 ms at 40 ms per
  // frame is frame 25.
  if (rate > 0) return static_cast<int32_t>(frames::FrameOfMs(position, rate));
  if (msPerFrame > 0) return position / msPerFrame;
  return std::nullopt;
}

void ShowSubAt(const IMediaPlayer& player, int32_t msPerFrame, TSubtitleStore& subs,
               const std::function<void()>& drawSub) {
  const std::optional<int32_t> now = SubFrameAt(player, msPerFrame);
  if (!now) return;
  const TSubIndex& index = subs.Index();
  // The window begins one frame after the current one. If several starts fall inside it, each is
  // drawn in turn and the last one stays.
  for (int32_t f = *now + 1; f <= *now + kSubLookAhead; ++f) {
    if (!FindSubStart(index, index.SubCount, f)) continue;
    const ListRecordSub* node = FindSub(subs.SubList(), subs.CurSubFile(), QString::number(f));
    if (!node) continue;
    const SubRecordView entry = node->Data();
    DataRecordSub& onScreen = subs.DataSub();
    onScreen.Line1 = entry.Line1.toString();
    onScreen.Line2 = entry.Line2.toString();
    onScreen.Line3 = entry.Line3.toString();
    drawSub();
  }
}

bool HideSubAt(IMediaPlayer& player, int32_t msPerFrame, TSubtitleStore& subs, QSize displaySize,
               bool onScreen) {
  const std::optional<int32_t> now = SubFrameAt(player, msPerFrame);
  if (!now) return false;
  const TSubIndex& index = subs.Index();
  bool found = false;
  for (int32_t f = *now + 1; f <= *now + kSubLookAhead; ++f) {
    if (!FindSubEnd(index, index.SubCount, f)) continue;
    found = true;
    DataRecordSub& lines = subs.DataSub();
    // The lines must be checked before they are cleared, since text in them also means the picture
    // needs repainting.
    onScreen = onScreen || !lines.Line1.isEmpty() || !lines.Line2.isEmpty() || !lines.Line3.isEmpty();
    lines.Line1.clear();
    lines.Line2.clear();
    lines.Line3.clear();
    // Moving the picture by one pixel and back paints it anew, over the text.
    // Once nothing is left over the picture, moving it again would only cost
    // two more renderings of the frame on every tick.
    if (onScreen && !displaySize.isEmpty()) {
      player.SetDisplayRect(QRect(QPoint(1, 0), displaySize));
      player.SetDisplayRect(QRect(QPoint(0, 0), displaySize));
      onScreen = false;
    }
  }
  // True means an end fell inside the window, even if the picture was not moved.
  return found;
}
