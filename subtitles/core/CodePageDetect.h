#pragma once
// Finding the legacy code page of a subtitle file from its bytes. A file
// saved on an old system carries no mark of its code page, and
// the locale of today's desktops (UTF-8) says nothing about it either.

#include <QByteArray>
#include <optional>
#include <string_view>

// The legacy code page that bytes (no UTF-8) are written in, as iconv names
// it: one of Windows-1250 to 1254 or, where the text shows it, one of their
// ISO 8859 and KOI8 relatives. ISO-8859-1 and ISO-8859-9 come back as CP1252
// and CP1254, which hold all of their letters and the typographic marks
// besides; the DOS and Mac Cyrillic code pages as CP1251. Within a family
// the bytes choose the member: ISO-8859-16 for Romanian (Windows-1250 when
// its quotes are there), KOI8-U for any KOI8, ISO-8859-7 or Windows-1253 for
// Greek, ISO-8859-15 or Windows-1252 for Western text. Code pages of other
// scripts only when the bytes read as that script's text (a dozen of its
// characters at least, beside Latin letters only as that script writes
// them): CP1255
// for Hebrew, CP1256 or ISO-8859-6 for Arabic, CP874 for Thai, CP1258 or
// VISCII for Vietnamese, and the double-byte CP932 and EUC-JP (Japanese),
// CP949 (Korean), GB18030, CP950 and EUC-TW (Chinese), each the Windows form
// that holds the standard one. None when the bytes tell nothing usable: plain
// ASCII, too little text, or a code page none of these. "UTF-8" when the
// bytes are UTF-8 but for a few stray bytes.
std::optional<QByteArray> DetectLegacyCodePage(std::string_view bytes);
