#pragma once
// The length of a movie file as its own packets give it, for files whose
// header only lets a reader estimate it: a raw video stream (no container,
// so the length is guessed from the first bytes' bit rate) and an AVI file
// whose index is missing (a recording cut off before its end), whose header
// counts only the frames written when it was last updated. Read through
// FFmpeg's libavformat, the library the playback engine reads files with.

#include <QByteArray>
#include <atomic>
#include <optional>

namespace filelength {

// Whether the file's length is only an estimate, and then its real length:
// from its first picture (its first packet without one) to the end of its
// last packet, in seconds. Nothing when the header's length stands, when the file
// cannot be read, or when `cancel` was set meanwhile (checked between reads,
// and inside blocked ones). Reads the whole file in the estimated case.
std::optional<double> MeasureEstimatedLength(const QByteArray& path, const std::atomic<bool>& cancel);

}  // namespace filelength
