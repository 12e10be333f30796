#pragma once
// The subtitle layer to assistive technology: a status bar of the video
// window whose text is the subtitle on screen, one line a line, with one
// child, a notification of the same text (inside a status bar a screen reader
// speaks a notification's text alone, without its role; the status bar also
// reads the current subtitle on request). Each subtitle that comes on screen is announced once: the
// standard text-changed event, and the notification showing, which a screen
// reader speaks as it appears; its going is one text-changed event. What the layers show is compared with
// what was last announced once the handler that painted or wiped is done, so a subtitle drawn and wiped
// within one handler, drawn again with the same text, or moved into another video window (full screen) is not
// announced again.

#include <QString>

class TSubtitleLayer;

// The lines the layer shows, top to bottom, one a line.
QString SubtitleLayerText(const TSubtitleLayer& layer);

// The subtitle on screen is now what layer shows: announced, when it differs
// from what was announced last, once control returns to the event loop.
void AnnounceSubtitleText(TSubtitleLayer* layer);
