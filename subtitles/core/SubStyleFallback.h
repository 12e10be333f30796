#pragma once
// Styled text in a script that the style's face lacks. The font system finds
// another face for such letters, but not always one in the run's style: no
// italic face on this system may hold Arabic letters, and a run asked in
// italic would then be drawn as empty boxes. Such letters keep what they can
// of their style and are drawn upright, never left out.

#include <QFont>
#include <QString>
#include <vector>

#include "subtitles/core/SubTags.h"

// The runs of text as they can be drawn in font: each run split into pieces
// of one script, and a piece that its style's face cannot draw gives up
// italic, then bold, while that draws more of its letters. Underlining
// always holds. A text all plain keeps no runs.
std::vector<TStyledRun> DrawableRuns(const QString& text, const std::vector<TStyledRun>& runs,
                                     const QFont& font);
