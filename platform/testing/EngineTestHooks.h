#pragma once
// The playback engine's seams for tests: states a test cannot bring about
// from outside (a seek or a load out of time, a load the engine refuses, a
// movie the engine drops by itself, an engine that cannot start) and readers
// of every container format. Only tests include this header; the program has
// no way to these.

#include <QByteArray>
#include <utility>
#include <vector>

#include "platform/MediaEngine.h"
#include "platform/MpvHandle.h"

class EngineTestHooks {
 public:
  // How long a load of engine may take before it is given up.
  static void SetOpenDeadline(MediaEngine& engine, double seconds) { engine.openDeadlineSeconds_ = seconds; }

  // The engine's handle: another one once a stuck engine was left behind.
  static const void* Handle(const MediaEngine& engine) { return engine.handle_.get(); }

  // How long a seek of engine may take before it is given up.
  static void SetSeekDeadline(MediaEngine& engine, double seconds) { engine.seekDeadlineSeconds_ = seconds; }

  // Arguments added after the file name of every load command of engine (the
  // engine takes flags there and refuses unknown ones).
  static void SetLoadArguments(MediaEngine& engine, std::vector<QByteArray> arguments) {
    engine.loadArguments_ = std::move(arguments);
  }

  // Makes engine give the open movie up on its own, as it does when it loses
  // the file or its output: what follows is the program's own path.
  static void DropMovie(MediaEngine& engine) { engine.Command({"stop"}); }

  // Engines started from now on read every container format FFmpeg knows,
  // also those that open the inputs a file names (to reach what such an
  // input does to an engine); false restores the program's list.
  static void AllowEveryFormat(bool allow) { MediaEngine::AllowEveryFormat(allow); }

  // After `starts` more engines have started, every further one fails as an
  // engine that cannot be created does. A negative count lets every engine
  // start again.
  static void FailStarts(int starts) { MpvHandle::FailStarts(starts); }
};
