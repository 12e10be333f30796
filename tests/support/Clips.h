#pragma once
// The clips that the test suite makes with ffmpeg (support/make_clips.sh).

#include <QString>

namespace clips {

// Absolute path of a generated clip, for example clips::Path("m1_25fps.mpg").
QString Path(const QString& name);

// The folder that holds them.
QString Dir();

}  // namespace clips
