/*
 * Brings one playback engine from creation through its options to initialisation, in that order,
 * and ends it in the destructor. A failure at any step throws, so a constructed object holds a
 * running engine.
 */
#include "platform/MpvHandle.h"

#include "platform/core/Errors.h"

namespace {
// With 2, two starts count down to 0 and later ones get null; a negative count is left alone.
int startsBeforeFailure = -1;

mpv_handle* Create() {
  if (startsBeforeFailure == 0) return nullptr;
  if (startsBeforeFailure > 0) --startsBeforeFailure;
  return mpv_create();
}
}  // namespace

void MpvHandle::FailStarts(int starts) { startsBeforeFailure = starts; }

MpvHandle::MpvHandle(const Options& options) {
  handle_ = Create();
  if (!handle_) {
    // The engine refuses a process whose numeric locale is not "C".
    throw EMCIDeviceError(QStringLiteral("The playback engine could not be started"));
  }
  for (const auto& [name, value] : options) {
    const int rc = mpv_set_option_string(handle_, name, value.toUtf8().constData());
    if (rc < 0) {
      // A destructor does not run for a constructor that throws, so the handle is released here
      // first.
      mpv_terminate_destroy(handle_);
      handle_ = nullptr;
      throw EMCIDeviceError(QStringLiteral("The playback engine refused the option %1=%2: %3")
                                .arg(QString::fromLatin1(name), value, MpvErrorText(rc)));
    }
  }
  const int rc = mpv_initialize(handle_);
  if (rc < 0) {
    mpv_terminate_destroy(handle_);
    handle_ = nullptr;
    throw EMCIDeviceError(
        QStringLiteral("The playback engine could not be started: %1").arg(MpvErrorText(rc)));
  }
}

MpvHandle::~MpvHandle() {
  if (handle_) mpv_terminate_destroy(handle_);
}

QString MpvErrorText(int code) { return QString::fromUtf8(mpv_error_string(code)); }
