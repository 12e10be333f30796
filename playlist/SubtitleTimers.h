#pragma once
// Starting the play-list window's subtitle timers. The refresh timer runs
// from the start. The two 1-millisecond timers wake the program only when a
// tick can find something new: while their guard can pass (a movie playing and
// "Show Subtitles" checked) and the player has reported a new position since
// their last tick. What they do is the subtitle display's
// (subtitles/SubtitleDisplay.h), made here from what the windows hold.

// Needs the main window and the play-list window; does nothing without them.
void StartSubtitleTimers();

// Playback has just started: shows an entry at the movie's very first frames
// before the engine moves on. Runs by itself when the player state changes;
// a movie loaded while another played leaves the state as it was, and its
// loading calls this.
void ShowSubsAtPlaybackStart();

// The position jumped (a seek, a new movie): shows the entry that covers it,
// or nothing, while "Show Subtitles" is checked; also while paused.
void ShowSubsAfterJump();
