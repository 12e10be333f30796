#pragma once
// Owner of one libmpv handle: creates it with the options that must precede
// initialisation, and destroys it. Nothing else in the program creates one.

#include <mpv/client.h>

#include <QString>
#include <utility>
#include <vector>

class MpvHandle {
 public:
  using Options = std::vector<std::pair<const char*, QString>>;

  // Creates and initialises the engine with these options (set in order before
  // initialisation). Raises EMCIDeviceError when the engine cannot start.
  explicit MpvHandle(const Options& options);
  ~MpvHandle();
  MpvHandle(const MpvHandle&) = delete;
  MpvHandle& operator=(const MpvHandle&) = delete;

  mpv_handle* get() const { return handle_; }

 private:
  // Tests make engines fail to start through it (platform/testing/EngineTestHooks.h).
  friend class EngineTestHooks;
  // After `starts` more engines have started, every further one fails as an
  // engine that cannot be created does. A negative count lets every engine
  // start again.
  static void FailStarts(int starts);

  mpv_handle* handle_ = nullptr;
};

// The engine's text for an error code.
QString MpvErrorText(int code);
