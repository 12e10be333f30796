#pragma once
// Helpers for tests that drive a real media player on the generated clips.

#include <QString>
#include <functional>
#include <memory>

#include "platform/MediaPlayer.h"

// A player as the program's main window makes one, but silent.
std::unique_ptr<TMediaPlayer> MakeTestPlayer();

// Sets the file name and opens it.
void OpenClip(TMediaPlayer& player, const QString& path);

// Runs the Qt event loop until the condition holds or the time is up.
bool WaitFor(const std::function<bool()>& condition, int milliseconds);

// What ffprobe reports of a clip's first video stream (zeros without video).
struct ProbeFacts {
  double durationSeconds = 0;
  double frameRate = 0;
  int width = 0;
  int height = 0;
  int frames = 0;  // the video frames it decodes
};
ProbeFacts Probe(const QString& path);
