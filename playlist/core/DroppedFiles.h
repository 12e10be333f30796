#pragma once
// Which of the addresses dropped onto the play list are added, and in what
// order: local files only (no folders, no remote addresses), each once, movies
// before subtitle files so that a subtitle file finds its movie listed. Also what an
// address given to the player to open (the desktop's OpenUri) stands for, and
// how the refusals of many dropped files are told at once.

#include <QList>
#include <QStringList>
#include <QUrl>
#include <functional>

// Whether a path names a regular file (a link to one counts).
bool IsRegularFile(const QString& path);

// `isFile` decides which paths are files (IsRegularFile unless told).
QStringList DroppedFiles(const QList<QUrl>& urls,
                         const std::function<bool(const QString&)>& isFile = IsRegularFile);

// The dropped files (as DroppedFiles gives them) in the order they are added:
// the movies first, then the subtitle files, and within each kind the files
// of one folder together, the folders in the order they first come, so that
// the navigator moves to each folder once for each kind.
QStringList InAddingOrder(const QStringList& files);

// A file of a kind the navigator lists: a movie (.avi, .asf, .mpeg, .mpg) or a
// subtitle file (.sub, .txt), whatever the case of its extension.
bool IsPlayListKind(const QString& path);

// What one box says of the files of a drop that were refused with the same
// message: the message alone for one file; for more, the message followed by
// their names, one a line, the first kRefusedNamesShown of them and how many
// more there are.
inline constexpr int kRefusedNamesShown = 20;
QString RefusalText(const QString& message, const QStringList& names);

// An address the player is asked to open: the absolute path of the local file
// it names, or the reason it is refused (quoting the address, shortened).
struct TOpenAddress {
  QString path;
  QString refusal;
};
// Taken: "file:" addresses of an absolute path on this machine (no host, or
// "localhost"), whose name is valid UTF-8, not hidden, of a regular file of a
// kind the play list takes.
TOpenAddress OpenAddress(const QString& address);

// An address as a message quotes it: at most kQuotedAddressChars of its
// characters, "…" marking where it was cut.
inline constexpr int kQuotedAddressChars = 120;
QString QuotedAddress(const QString& address);
