/*
 * Chooses the index of the entry to play, by a random draw or as a neighbour of the loaded movie,
 * wrapping at the ends. PickNext and PickPrevious differ only in the direction they hand to Pick.
 */
#include "playlist/core/PlayOrder.h"

#include <QFileInfo>

#include "platform/core/RunTimeRandom.h"

namespace {

enum class Direction { Forward, Backward };

bool Playable(const EntryHasRecord& hasRecord, const QString& entry) {
  // Calling an empty std::function would throw, so it is tested first.
  return !hasRecord || hasRecord(entry);
}

std::optional<int> Pick(const QStringList& entries, const QString& current, bool shuffle,
                        TRunTimeRandom& random, const EntryHasRecord& hasRecord, Direction dir) {
  const int count = static_cast<int>(entries.size());
  if (count == 0) return std::nullopt;
  const int last = count - 1;

  if (shuffle) {
    // The result is used as an index unchecked, so Random must stay below count. A draw without a
    // record gives none, with no second draw.
    const int index = static_cast<int>(random.Random(static_cast<uint32_t>(count)));
    if (Playable(hasRecord, entries[index])) return index;
    return std::nullopt;
  }

  // Every match is visited (names may repeat); a later match replaces an earlier one.
  std::optional<int> chosen;
  for (int i = 0; i < count; ++i) {
    if (entries[i] != current) continue;
    int target;
    if (dir == Direction::Forward) {
      // Since the last entry is compared by name, i + 1 stays in range. In A, B, A, C with current
      // A the targets are 1 and 3, and 3 wins.
      target = entries[last] == current ? 0 : i + 1;
    } else {
      target = entries[0] == current ? last : i - 1;
    }
    if (Playable(hasRecord, entries[target])) chosen = target;
  }
  return chosen;
}

}  // namespace

QString CurrentEntryName(const QString& playerFileName) { return QFileInfo(playerFileName).fileName(); }

std::optional<int> PickNext(const QStringList& entries, const QString& current, bool shuffle,
                            TRunTimeRandom& random, const EntryHasRecord& hasRecord) {
  return Pick(entries, current, shuffle, random, hasRecord, Direction::Forward);
}

std::optional<int> PickPrevious(const QStringList& entries, const QString& current, bool shuffle,
                                TRunTimeRandom& random, const EntryHasRecord& hasRecord) {
  return Pick(entries, current, shuffle, random, hasRecord, Direction::Backward);
}
