/*
 * Turns the player's position into a frame, asks the store's index which entry covers it and
 * brings the lines kept in the store into step. The show and hide steps share one look-ahead
 * lookup and return true just when they changed those lines. The jump step looks up the exact
 * frame and reports nothing.
 */
#include "subtitles/core/SubTiming.h"

#include <QAnyStringView>

#include "platform/core/FrameMath.h"
#include "platform/core/MediaPlayerInterface.h"
#include "platform/core/PlayerState.h"
#include "subtitles/core/SubtitleStore.h"

bool ShowHideGuard(const IMediaPlayer& player, bool showSubChecked) {
  return showSubChecked && IsPlaying(player);
}

bool RefreshGuard(const IMediaPlayer& player, bool showSubChecked) {
  return showSubChecked && HasMovie(player);
}

std::optional<int32_t> SubFrameAt(const IMediaPlayer& player, int32_t msPerFrame) {
  const double rate = player.FrameRate();
  if (rate > 0) return static_cast<int32_t>(frames::FrameOfSeconds(player.PositionSeconds(), rate));
  // Whole division drops a part frame: 1019 ms at 40 ms per frame is frame 25.
  if (msPerFrame > 0) return player.Position() / msPerFrame;
  return std::nullopt;
}

namespace {

void CopyLines(const ListRecordSub& node, DataRecordSub& onScreen) {
  const SubRecordView entry = node.Data();
  onScreen.Line1 = entry.Line1.toString();
  onScreen.Line2 = entry.Line2.toString();
  onScreen.Line3 = entry.Line3.toString();
}

bool ShowsLinesOf(const DataRecordSub& onScreen, const ListRecordSub& node) {
  const SubRecordView entry = node.Data();
  return QAnyStringView::equal(onScreen.Line1, entry.Line1) &&
         QAnyStringView::equal(onScreen.Line2, entry.Line2) &&
         QAnyStringView::equal(onScreen.Line3, entry.Line3);
}

bool NothingOnScreen(const DataRecordSub& onScreen) {
  return onScreen.Line1.isEmpty() && onScreen.Line2.isEmpty() && onScreen.Line3.isEmpty();
}

}  // namespace

void EmptySubOnScreen(TSubtitleStore& subs) {
  DataRecordSub& onScreen = subs.DataSub();
  onScreen.Line1.clear();
  onScreen.Line2.clear();
  onScreen.Line3.clear();
}

const ListRecordSub* DueSubAt(const TSubtitleStore& subs, int32_t frame) {
  // With five frames of look-ahead, a lone entry over frames 100 to 150 is due from 95 through
  // 144.
  return subs.Index().Cover.Covering(frame + kSubLookAhead);
}

bool ShowSubAt(const IMediaPlayer& player, int32_t msPerFrame, TSubtitleStore& subs) {
  const std::optional<int32_t> now = SubFrameAt(player, msPerFrame);
  if (!now) return false;
  const ListRecordSub* due = DueSubAt(subs, *now);
  // Compares text, not entries, so a following entry with the same lines causes no second paint.
  if (!due || ShowsLinesOf(subs.DataSub(), *due)) return false;
  CopyLines(*due, subs.DataSub());
  return true;
}

bool HideSubAt(const IMediaPlayer& player, int32_t msPerFrame, TSubtitleStore& subs) {
  const std::optional<int32_t> now = SubFrameAt(player, msPerFrame);
  // While another entry is due the lines stay, as ShowSubAt overwrites them; the emptiness test
  // makes a repeated call return false.
  if (!now || DueSubAt(subs, *now) || NothingOnScreen(subs.DataSub())) return false;
  EmptySubOnScreen(subs);
  return true;
}

void ShowCoveringSub(const IMediaPlayer& player, int32_t msPerFrame, TSubtitleStore& subs) {
  const std::optional<int32_t> now = SubFrameAt(player, msPerFrame);
  // An unknown frame counts as uncovered and empties the lines, whereas both ticks then leave them
  // alone.
  const ListRecordSub* node = now ? subs.Index().Cover.Covering(*now) : nullptr;
  if (node) {
    CopyLines(*node, subs.DataSub());
  } else {
    EmptySubOnScreen(subs);
  }
}
