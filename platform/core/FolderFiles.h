#pragma once
// The files of a folder as the file lists show them, and the order of their
// names. Widget-free, so that it is tested without a window.

#include <QString>
#include <QStringList>

// Ascending with letter case ignored; names equal but for case keep a fixed
// order between them (the one with the lower code units first).
bool FileNameComesBefore(const QString& a, const QString& b);

// Sorts names into the order above, the same as std::sort with
// FileNameComesBefore, but comparing each name's case-folded form once made
// instead of folding both names in every comparison.
void SortFileNames(QStringList& names);

// The index of the last entry equal to `name` (case counting) in `names`
// sorted as above; -1 when none is. A binary search: a list of thousands of
// names is searched in a few comparisons.
qsizetype SortedLastIndexOf(const QStringList& names, const QString& name);
bool SortedContains(const QStringList& names, const QString& name);

// The regular files of `directory` (symbolic links followed; no folders, no
// hidden files, no devices, pipes or broken links) whose names match one of
// the wildcard `patterns` with letter case ignored, sorted as above. Read in
// one pass over the folder, asking the file system about an entry only when
// the folder does not say what it is.
//
// Names on disk that are not valid UTF-8 are listed under their decoded
// names (with replacement characters), so that the user sees them and opening
// one says why it cannot be done; a decoded name that is already another
// file's is left out, so an entry always opens the file it names.
QStringList FolderFiles(const QString& directory, const QStringList& patterns);

// How many folders FolderFiles has read since the program started (tests
// check that adding many files of one folder reads it once).
int FolderReads();
