#pragma once
// Finding the legacy code page of a subtitle file from its bytes. A file of
// European text saved on an old system carries no mark of its code page, and
// the locale of today's desktops (UTF-8) says nothing about it either.

#include <QByteArray>
#include <optional>
#include <string_view>

// The single-byte code page that bytes (no UTF-8) are written in, as iconv
// names it: one of Windows-1250 to 1254 or, where the text shows it, one of
// their ISO 8859 and KOI8 relatives. ISO-8859-1 and ISO-8859-9 come back as
// CP1252 and CP1254, which hold all of their letters and the typographic
// marks besides; the DOS and Mac Cyrillic code pages as CP1251. None when
// the bytes tell nothing usable: plain ASCII, too little text, or a code page
// of another script. Within a family the bytes choose the member: ISO-8859-16
// for Romanian (Windows-1250 when its quotes are there), KOI8-U for any KOI8,
// ISO-8859-7 or Windows-1253 for Greek, ISO-8859-15 or Windows-1252 for
// Western text. "UTF-8" when the bytes are UTF-8 but for a few stray bytes.
std::optional<QByteArray> DetectLegacyCodePage(std::string_view bytes);
