#pragma once
// Where the main player shows its picture.

class IMediaPlayer;

// Points the player at the full-screen window, scaled to the whole screen, or
// at the normal video window, scaled to the area of it that shows the picture.
void ShowPictureIn(IMediaPlayer& player, bool fullScreen);
