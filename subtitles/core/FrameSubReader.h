#pragma once
// The frame-based subtitle format: one entry a line,
//   {start frame}{end frame}first line|second line|third line

#include <string_view>

#include "subtitles/core/SubReading.h"

// Reads the bytes of a whole file (a byte-order mark already skipped) and adds
// its entries to the list, newest at the head. Raises EConvertError for a
// number beyond 32 bits; the entries before it stay.
void ReadFrameSubs(std::string_view bytes, TSubReading& reading, TSubReadPath path = TSubReadPath::Fast);
// The same, the file's bytes given piece by piece.
void ReadFrameSubs(TSubPieces& pieces, TSubReading& reading, TSubReadPath path = TSubReadPath::Fast);
