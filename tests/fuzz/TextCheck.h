#pragma once
// One text through the routines that take what a user types or a file system
// gives, the text-to-integer conversion and StripExt, checked against their
// rules written out plainly: the fuzz target and the corpus replay share it.

#include <QString>
#include <string>

// Returns a description of the first rule broken, or an empty text.
std::string CheckTextRoutines(const QString& text);
