/*
 * Scans the subtitle list, comparing names stripped of their extensions.
 */
#include "subtitles/core/SubPairing.h"

#include "platform/core/StripExt.h"

int PairedSubEntry(const TFileListState& movies, const QStringList& subtitles) {
  // Items.at needs an index within the list, so -1 ends here too.
  if (movies.Selected < 0 || movies.Selected >= movies.Items.size()) return -1;
  const QString movie = StripExt(movies.Items.at(movies.Selected));
  int paired = -1;
  for (int i = 0; i < subtitles.size(); ++i) {
    if (StripExt(subtitles.at(i)) == movie) paired = i;
  }
  return paired;
}
