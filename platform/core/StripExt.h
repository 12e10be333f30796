#pragma once
// A file name or path less its extension, and the extension itself.

#include <QString>

// The extension is the text from the last dot to the end, provided that no
// path delimiter ("\", ":" or "/") follows that dot; without such a dot it is
// empty. So "Movie.part1.mpg" gives "Movie.part1", a dotted folder of a path
// ("/home/new.dir/movie") is never taken for an extension, and ".sub" gives "".
QString StripExt(const QString& name);

// The extension as StripExt finds it, dot included, with the letters a to z
// upper-cased (other letters stay: names are compared as the file system has them).
QString UpperExtension(const QString& path);

// The extension key of a path: the first four characters of its upper-cased
// extension (".mpeg" gives ".MPE").
QString ExtensionKey(const QString& path);
