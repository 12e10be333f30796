#pragma once
// Which listed subtitle file pairs with the selected movie.

#include <QStringList>

// The entries of a play-list box (file names) and its one selected entry.
struct TFileListState {
  QStringList Items;
  int Selected = -1;  // -1: none
};

// The subtitle entry that pairs with the selected movie: the last one, in list
// order, whose name less its extension equals the movie's name less its
// extension exactly (case counts); -1 when none does.
int PairedSubEntry(const TFileListState& movies, const QStringList& subtitles);
