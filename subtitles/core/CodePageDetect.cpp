#include "subtitles/core/CodePageDetect.h"

#include <uchardet.h>

#include <QByteArrayView>
#include <memory>

namespace {

struct TDetectorDeleter {
  void operator()(uchardet* detector) const { uchardet_delete(detector); }
};

// The detector's name of a code page, and the table the file is decoded with.
struct TKnownCodePage {
  const char* Detected;
  const char* Decoded;
};

constexpr TKnownCodePage kKnown[] = {
    {"WINDOWS-1250", "CP1250"},    {"WINDOWS-1251", "CP1251"},    {"WINDOWS-1252", "CP1252"},
    {"WINDOWS-1253", "CP1253"},    {"WINDOWS-1254", "CP1254"},    {"ISO-8859-1", "CP1252"},
    {"ISO-8859-9", "CP1254"},      {"ISO-8859-2", "ISO-8859-2"},  {"ISO-8859-5", "ISO-8859-5"},
    {"ISO-8859-7", "ISO-8859-7"},  {"ISO-8859-15", "ISO-8859-15"}, {"KOI8-R", "KOI8-R"},
    {"KOI8-U", "KOI8-U"},
    // Cyrillic text with few capitals reads much alike in these DOS and Mac
    // code pages; a subtitle file in one of them is all but unknown, while
    // the detector takes Windows-1251 text of that kind for them.
    {"MAC-CYRILLIC", "CP1251"},    {"IBM866", "CP1251"},          {"IBM855", "CP1251"},
};

}  // namespace

std::optional<QByteArray> DetectLegacyCodePage(std::string_view bytes) {
  const std::unique_ptr<uchardet, TDetectorDeleter> detector(uchardet_new());
  if (!detector) return std::nullopt;
  if (uchardet_handle_data(detector.get(), bytes.data(), bytes.size()) != 0) return std::nullopt;
  uchardet_data_end(detector.get());
  const char* name = uchardet_get_charset(detector.get());
  if (!name) return std::nullopt;
  const QByteArrayView detected(name);
  for (const TKnownCodePage& known : kKnown) {
    if (detected.compare(known.Detected, Qt::CaseInsensitive) == 0) return QByteArray(known.Decoded);
  }
  return std::nullopt;
}
