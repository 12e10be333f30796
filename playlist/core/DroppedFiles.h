#pragma once
// Which of the addresses dropped onto the play list are added, and in what
// order: local files only (no folders, no remote addresses), movies before
// subtitle files so that a subtitle file finds its movie listed.

#include <QList>
#include <QStringList>
#include <QUrl>

QStringList DroppedFiles(const QList<QUrl>& urls);

// A file of a kind the navigator lists: a movie (.avi, .asf, .mpeg, .mpg) or a
// subtitle file (.sub, .txt), whatever the case of its extension.
bool IsPlayListKind(const QString& path);
