#pragma once
// Which of the addresses dropped onto the play list are added, and in what
// order: local files only (no folders, no remote addresses), movies before
// subtitle files so that a subtitle file finds its movie listed.

#include <QList>
#include <QStringList>
#include <QUrl>

QStringList DroppedFiles(const QList<QUrl>& urls);
