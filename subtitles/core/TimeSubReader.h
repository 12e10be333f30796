#pragma once
// The time-based subtitle format: numbered blocks of
//   number
//   hh:mm:ss,mmm --> hh:mm:ss,mmm [anything, ignored]
//   one or more text lines
//   an empty line

#include <string_view>

#include "subtitles/core/SubRate.h"
#include "subtitles/core/SubReading.h"

// Reads the bytes of a whole file (a byte-order mark already skipped) and adds
// its entries to the list, newest at the head, with times turned into frames at
// rate. A block is added at the empty line that ends it, or at the end of the
// file when its text lines run to it. What follows the end time on the time
// line is ignored. Raises
// EConvertError for a time field that is empty or beyond 32 bits when it is
// converted, EDivByZero while rate has no frame duration; the entries before
// stay.
void ReadTimeSubs(std::string_view bytes, TSubReading& reading, const TSubRate& rate,
                  TSubReadPath path = TSubReadPath::Fast);
// The same, the file's bytes given piece by piece.
void ReadTimeSubs(TSubPieces& pieces, TSubReading& reading, const TSubRate& rate,
                  TSubReadPath path = TSubReadPath::Fast);
