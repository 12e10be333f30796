#pragma once
// A file name or path less its extension.

#include <QString>

// The extension is the text from the last dot to the end, provided that no
// path delimiter ("\", ":" or "/") follows that dot; without such a dot it is
// empty. So "Movie.part1.mpg" gives "Movie.part1", a dotted folder of a path
// ("/home/new.dir/movie") is never taken for an extension, and ".sub" gives "".
QString StripExt(const QString& name);
