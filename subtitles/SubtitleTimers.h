#pragma once
// Starting the play-list window's subtitle timers. The refresh timer runs
// from the start; the two 1-millisecond timers run only while their guard can
// pass (a movie playing and "Show Subtitles" checked), so that the program
// sleeps while no subtitle can come or go. They are started and stopped
// whenever the player state or the check mark changes.

// Needs the main window and the play-list window; does nothing without them.
void StartSubtitleTimers();
