#pragma once
// When subtitles come and go, free of widgets. Two fast ticks turn the main
// player's position into a frame number and look five frames ahead in the
// subtitle index: one puts an entry on screen one to five frames before its
// start frame, the other takes it away one to five frames before its end
// frame. A third, slow tick paints the current lines again.

#include <cstdint>
#include <functional>
#include <optional>

class IMediaPlayer;
class TSubtitleStore;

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

// For each of the next five frames that an entry of the paired file starts
// at: copies that entry's lines into the subtitle on screen (DataSub) and
// calls drawSub. Of two entries with the same start, the one later in the
// file is taken. A start written with leading zeros is in the index but is
// never found, as entries are looked up by the frame's decimal text.
void ShowSubAt(const IMediaPlayer& player, int32_t msPerFrame, TSubtitleStore& subs,
               const std::function<void()>& drawSub);

// Empties the lines of the subtitle on screen (DataSub).
void EmptySubOnScreen(TSubtitleStore& subs);

// When an entry of the paired file ends at one of the next five frames:
// empties the subtitle on screen and has wipe take it off the screen at once.
// Returns whether an end was found.
bool HideSubAt(const IMediaPlayer& player, int32_t msPerFrame, TSubtitleStore& subs,
               const std::function<void()>& wipe);

// Decides the subtitle on screen anew for the frame the player stands at,
// after a jump of the position: the lines of the entry that covers it (start
// <= frame < end; of several, the one started last), or none.
void ShowCoveringSub(const IMediaPlayer& player, int32_t msPerFrame, TSubtitleStore& subs);
