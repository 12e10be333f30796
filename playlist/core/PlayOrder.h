#pragma once
// Which play-list entry comes next or before: pure logic over the entries of the
// Video Files list (file names, in list order), the file name of the loaded
// movie and the shuffle flag. The caller turns the chosen entry into a path
// (through the movie list) and selects it in the box.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TRunTimeRandom;

// Tells whether an entry of the list has a movie record to play. An empty
// function counts every entry as playable.
using EntryHasRecord = std::function<bool(const QString& entry)>;

// The entry's text for a player file name: the name without its folder.
QString CurrentEntryName(const QString& playerFileName);

// The index to select and play after the loaded movie, or none.
//
// Shuffle: one draw over every entry (range = the number of entries); the draw
// may give the loaded movie again. Otherwise the walk goes through all entries;
// at each entry equal to `current` the target is the entry after it, or the
// first entry when the last entry equals `current`. The last target that has a
// record wins. No entry equal to `current` (or no record) gives none.
std::optional<int> PickNext(const QStringList& entries, const QString& current, bool shuffle,
                            TRunTimeRandom& random, const EntryHasRecord& hasRecord = {});

// As PickNext in the other direction: the entry before, or the last entry when
// the first entry equals `current`.
std::optional<int> PickPrevious(const QStringList& entries, const QString& current, bool shuffle,
                                TRunTimeRandom& random, const EntryHasRecord& hasRecord = {});
