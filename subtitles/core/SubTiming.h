#pragma once
// When subtitles come and go, free of widgets. One rule decides what is due:
// the entry that covers a frame (start <= frame < end; of several, the one
// started last), so an entry that starts inside another stays until its own
// end, the outer one returns when a nested one ends, and an entry that ends
// at or before its start is never due. Two fast ticks turn the main player's
// position into a frame number and look five frames ahead: one puts the entry
// that covers that frame on screen, one to five frames before its start frame,
// the other takes the subtitle away when nothing covers it, one to five frames
// before the end frame. A jump decides for the frame itself. A third, slow
// tick paints the current lines again.

#include <cstdint>
#include <optional>

class IMediaPlayer;
class TSubtitleStore;
struct ListRecordSub;

// How far ahead the ticks look, in frames.
inline constexpr int32_t kSubLookAhead = 5;

// Whether the show and hide ticks act: a movie is playing and "Show
// Subtitles" is checked.
bool ShowHideGuard(const IMediaPlayer& player, bool showSubChecked);
// Whether the refresh tick acts: a movie is loaded (playing, paused or
// stopped) and "Show Subtitles" is checked.
bool RefreshGuard(const IMediaPlayer& player, bool showSubChecked);

// The frame the player stands at: counted from the engine's exact position
// with the movie's exact frame rate, or with msPerFrame whole milliseconds per
// frame when the player knows no rate; none when neither is known (a movie
// without a picture).
std::optional<int32_t> SubFrameAt(const IMediaPlayer& player, int32_t msPerFrame);

// The entry of the paired file due on screen while the player stands at
// frame: the one that covers the frame five ahead; nullptr for none.
const ListRecordSub* DueSubAt(const TSubtitleStore& subs, int32_t frame);

// When an entry is due and its lines are not those on screen: copies them
// into the subtitle on screen (DataSub) and returns true, so that the caller
// paints them, once for each change. Of two entries with the same start, the
// one later in the file is taken. A start written with leading zeros is in the
// index but is never due, as entries are known by the decimal text of their
// start.
bool ShowSubAt(const IMediaPlayer& player, int32_t msPerFrame, TSubtitleStore& subs);

// Empties the lines of the subtitle on screen (DataSub).
void EmptySubOnScreen(TSubtitleStore& subs);

// When no entry is due and a subtitle is on screen: empties the subtitle on
// screen and returns true, so that the caller takes it off the screen at once.
bool HideSubAt(const IMediaPlayer& player, int32_t msPerFrame, TSubtitleStore& subs);

// Decides the subtitle on screen anew for the frame the player stands at,
// after a jump of the position: the lines of the entry that covers it (start
// <= frame < end; of several, the one started last), or none.
void ShowCoveringSub(const IMediaPlayer& player, int32_t msPerFrame, TSubtitleStore& subs);
