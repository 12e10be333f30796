#pragma once
// Which files of the play list go together: a subtitle file pairs with the
// movie of the same base name (the name less its extension, case counting),
// so "Matrix.sub" and "Matrix.txt" go with "Matrix.mpg", "matrix.sub" does not.

#include <QString>
#include <QStringList>

// The entries of a play-list box (file names) and its one selected entry.
struct TFileListState {
  QStringList Items;
  int Selected = -1;  // -1: none
};

// Whether two file names (or paths) pair: equal less their extensions, exactly.
bool SameBaseName(const QString& a, const QString& b);

// The last entry of names, in list order, that pairs with name; -1 when none does.
int PairedEntry(const QStringList& names, const QString& name);

// The subtitle entry that pairs with the selected movie; -1 when none does or
// no movie is selected.
int PairedSubEntry(const TFileListState& movies, const QStringList& subtitles);

// A subtitle file by its extension key (".SUB" or ".TXT", so ".subx" is one
// as well); anything else the play list takes for a movie.
bool IsSubtitleName(const QString& path);
