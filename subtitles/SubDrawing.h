#pragma once
// Painting the subtitle on screen over the picture of the video window that
// the player shows its movie in.

#include "subtitles/core/SubPicture.h"

class IMediaPlayer;
class TColorDialog;
class TFontDialog;
class TSubtitleLayer;
struct DataRecordSub;

// Paints the three lines of `lines` into the subtitle layer of the player's
// display window in the style that the dialogs and the transparency flag
// hold: up to three rows stacked upward from the bottom of the client area,
// each line centred by its own width, on a band of the background colour as
// large as its text cell unless transparent. Only the typeface and the size
// of the font are taken. The layer shows these lines in place of what it
// showed: nothing when all lines are empty. Nothing happens when the player
// shows its picture in no such window.
void DrawSub(const IMediaPlayer& player, const TFontDialog& fd, const TColorDialog& cd,
             const TColorDialog& cdBk, bool transparent, const DataRecordSub& lines);

// The same into a given layer with a given style.
void DrawSubLines(TSubtitleLayer& layer, const TSubStyle& style, const DataRecordSub& lines);
