// Legacy code pages: files of a dozen ordinary subtitle lines in Windows-1250
// to 1254 are read under English UTF-8 locales, which tell nothing of their
// code page; every letter and mark arrives. A forced code page still rules.

#include <gtest/gtest.h>
#include <iconv.h>

#include <QStringList>
#include <cstdlib>
#include <optional>

#include "SubTestSupport.h"
#include "subtitles/core/CodePageDetect.h"
#include "subtitles/core/SubEncoding.h"
#include "subtitles/core/SubtitleStore.h"

namespace {

// text in codePage, or none when the code page cannot hold it all.
std::optional<std::string> Encode(const QString& text, const char* codePage) {
  const QByteArray utf8 = text.toUtf8();
  // iconv_open takes the target first and the source second. For a code page it does not know it
  // returns -1 cast to a descriptor, so there is nothing to close on this way out.
  iconv_t cd = iconv_open(codePage, "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out(2 * static_cast<std::size_t>(utf8.size()) + 4, '\0');  // UTF-16 takes up to twice
  char* in = const_cast<char*>(utf8.constData());
  char* o = out.data();
  size_t inLeft = static_cast<size_t>(utf8.size()), outLeft = out.size();
  // iconv moves in and o forward and lowers inLeft and outLeft as it goes. It returns -1 when it
  // meets a character codePage cannot hold, and a half-written text must not be handed on. The
  // descriptor is closed before that test so that both ways out release it.
  const size_t done = iconv(cd, &in, &inLeft, &o, &outLeft);
  iconv_close(cd);
  if (done == static_cast<size_t>(-1)) return std::nullopt;
  // What outLeft still counts is unused room: "Где" is 6 bytes of UTF-8, gets a buffer of 16,
  // fills 3 of them in CP1251 and leaves 13, so 3 bytes stay.
  out.resize(out.size() - outLeft);
  return out;
}

// A frame-based file of the lines, one entry each.
std::string FrameFile(const QStringList& lines, const char* codePage) {
  std::string bytes;
  // Entries run from frame 100 to 150, 200 to 250 and so on, so they follow the order of the lines
  // and do not overlap.
  int frame = 100;
  for (const QString& line : lines) {
    const std::optional<std::string> encoded = Encode(line, codePage);
    // A line the code page cannot hold fails the test here, yet still gets its entry with an empty
    // text, so the later lines keep their places and frames.
    EXPECT_TRUE(encoded) << line.toStdString();
    bytes +=
        "{" + std::to_string(frame) + "}{" + std::to_string(frame + 50) + "}" + encoded.value_or("") + "\r\n";
    frame += 100;
  }
  return bytes;
}

// The lines are Unicode text: they are turned into codePage when the file is written and compared
// as they stand with what is read back.
struct Language {
  const char* name;
  const char* codePage;
  QStringList lines;
};

// Other tests pick rows by index: 2 is Russian, 3 Ukrainian and 5 Greek, so a new language belongs
// at the end. No line holds a "|", which would split it over Line1 and Line2.
const Language kLanguages[] = {
    {"Polish",
     "CP1250",
     {"Zażółć gęślą jaźń, Łódź.", "Gdzie jesteś? Czekam już od rana.", "Nie wiem, co się stało.",
      "Musimy iść, zanim będzie za późno.", "Powiedział, że wróci jutro.", "Śnieg pada od tygodnia.",
      "To nie była moja wina!", "Źle się czuję, chodźmy do domu.", "Ile to kosztuje?",
      "Dziękuję bardzo, do widzenia.", "Wszystko będzie dobrze.", "Żółty samochód stoi przed sklepem."}},
    {"Czech",
     "CP1250",
     {"Příliš žluťoučký kůň úpěl ďábelské ódy.", "Kde jsi byl celou noc?", "Nevím, co mám dělat.",
      "Musíme odejít, než bude pozdě.", "Řekl, že se vrátí zítra.", "Děkuji mnohokrát.",
      "To nebyla moje chyba!", "Čekám tu na tebe už hodinu.", "Kolik to stojí?", "Všechno bude v pořádku.",
      "Šťastnou cestu domů.", "Ještě jednou, prosím."}},
    {"Russian",
     "CP1251",
     {"Съешь же ещё этих мягких французских булок.", "Где ты был всю ночь?", "Я не знаю, что делать.",
      "Нам пора идти, пока не поздно.", "Он сказал, что вернётся завтра.", "Спасибо большое.",
      "Это была не моя вина!", "Ёлка стоит в углу.", "Сколько это стоит?", "Всё будет хорошо.",
      "Подожди, послушай меня.", "Объясни мне, в чём дело."}},
    {"Ukrainian",
     "CP1251",
     {"Їжак з'їв ґудзик і ще є час.", "Де ти був цілу ніч?", "Я не знаю, що робити.",
      "Нам час іти, поки не пізно.", "Він сказав, що повернеться завтра.", "Дякую дуже.",
      "Це була не моя провина!", "Ґанок їхнього будинку.", "Скільки це коштує?", "Усе буде добре.",
      "Зачекай, послухай мене.", "Єдине, що я знаю."}},
    {"French",
     "CP1252",
     {"« Où es-tu allé ? » demanda-t-il.", "Je ne sais pas – vraiment pas…", "C’est l’été, enfin !",
      "Il n’y a rien à faire.", "Ça m’est égal, tu sais.", "Nous devons partir avant qu’il soit trop tard.",
      "Il a dit qu’il reviendrait demain.", "Merci beaucoup, à bientôt.", "Ce n’était pas ma faute !",
      "Où est la gare, s’il vous plaît ?", "Tout ira bien — je te le promets.", "Noël approche, mon cœur."}},
    {"Greek",
     "CP1253",
     {"Πού ήσουν όλη τη νύχτα;", "Δεν ξέρω τι να κάνω.", "Πρέπει να φύγουμε πριν να είναι αργά.",
      "Είπε ότι θα γυρίσει αύριο.", "Ευχαριστώ πολύ.", "Δεν ήταν δικό μου λάθος!", "Πόσο κοστίζει αυτό;",
      "Όλα θα πάνε καλά.", "Περίμενε, άκουσέ με.", "Ξέρεις τι ώρα είναι;", "Άργησες πολύ, σε ψάχναμε.",
      "Ζωή και υγεία σε όλους."}},
    {"Turkish",
     "CP1254",
     {"Bütün gece neredeydin?", "Ne yapacağımı bilmiyorum.", "Çok geç olmadan gitmeliyiz.",
      "Yarın döneceğini söyledi.", "Çok teşekkür ederim.", "Benim hatam değildi!", "Bu ne kadar?",
      "Her şey yoluna girecek.", "Bekle, beni dinle.", "Şu an saat kaç?", "Ağaçların altında oturduk.",
      "İstanbul’a gidiyoruz, görüşürüz."}},
};

void PrintTo(const Language& l, std::ostream* os) { *os << l.name; }

// The entries of the frame-based file m.sub at path, read under locale.
std::vector<SubEntry> ReadUnder(const char* locale, const QString& path) {
  // LC_ALL is set before the store is made because the constructor takes the locale: tests that
  // clear it before LoadSubFile still expect that locale's reading. It stays set on return, and
  // the callers clear it.
  setenv("LC_ALL", locale, 1);
  TSubtitleStore store;
  store.SetSubRate(40, 25);
  store.LoadSubFile(path, nullptr);
  // FileOrder keeps the entries whose file name matches, so the file at path has to be called
  // m.sub or the result is empty.
  return FileOrder(store.SubList(), QStringLiteral("m.sub"));
}

// Its runs are named Languages/LegacyFile. The plain TESTs below share the name but not this
// class, so they have no GetParam.
class LegacyFile : public testing::TestWithParam<Language> {};

TEST_P(LegacyFile, KeepsEveryLetterUnderAnEnglishUtf8Locale) {
  const Language& language = GetParam();
  SubFiles files;
  const QString path = files.Write(QStringLiteral("m.sub"), FrameFile(language.lines, language.codePage));
  for (const char* locale : {"C.UTF-8", "en_US.UTF-8"}) {
    const std::vector<SubEntry> entries = ReadUnder(locale, path);
    // Asserted rather than expected: the loop below uses the index of an entry for the lines too,
    // and would run past them if extra entries came.
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(language.lines.size())) << locale;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      EXPECT_EQ(entries[i].Line1, language.lines[static_cast<qsizetype>(i)]) << locale;
    }
  }
  // The environment belongs to the whole process, so a locale left here would reach the tests that
  // run after.
  unsetenv("LC_ALL");
}

// googletest takes ASCII letters, digits and underscores in these names and needs them to differ,
// so Language::name must keep to that.
INSTANTIATE_TEST_SUITE_P(Languages, LegacyFile, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LegacyFile, RussianTextTheDetectorTakesForMacCyrillicReadsAsWindows1251) {
  // Few capitals: the detector names the Mac code page, whose small letters
  // are those of Windows-1251.
  const QStringList lines(5, QStringLiteral("Где ты был всю ночь? Я не знаю, что делать."));
  const std::string bytes = FrameFile(lines, "CP1251");
  // The detector's answer is checked alone first, on the whole file with its braces and frame
  // numbers, and then through the store.
  EXPECT_EQ(DetectLegacyCodePage(bytes), QByteArray("CP1251"));
  SubFiles files;
  // C.UTF-8 leads to CP1252, which would show "Где" as "Ãäå", so the right line at the end means
  // that the detector's answer was used.
  setenv("LC_ALL", "C.UTF-8", 1);
  TSubtitleStore store;
  unsetenv("LC_ALL");
  store.SetSubRate(40, 25);
  store.LoadSubFile(files.Write(QStringLiteral("m.sub"), bytes), nullptr);
  // at(0) throws when nothing was read, which fails the test instead of reading from an empty
  // vector.
  EXPECT_EQ(FileOrder(store.SubList(), QStringLiteral("m.sub")).at(0).Line1, lines[0]);
}

TEST(LegacyFile, AForcedCodePageIsUsedAsItStands) {
  SubFiles files;
  const QString path = files.Write(QStringLiteral("m.sub"), FrameFile(kLanguages[2].lines, "CP1251"));
  // The argument overrules detection: these are the Russian lines that the parameterised test
  // expects to arrive as Cyrillic when no code page is given.
  TSubtitleStore store("CP1252");
  store.SetSubRate(40, 25);
  store.LoadSubFile(path, nullptr);
  const std::vector<SubEntry> entries = FileOrder(store.SubList(), QStringLiteral("m.sub"));
  ASSERT_FALSE(entries.empty());
  // The second line, "Где ты был всю ночь?", byte for byte in CP1252: Г is C3 and shows as Ã, д is
  // E4 and shows as ä, е is E5 and shows as å.
  EXPECT_EQ(entries[1].Line1, QString::fromUtf8("Ãäå òû áûë âñþ íî÷ü?"));
}

TEST(LegacyFile, TooLittleTextFallsBackToTheLocale) {
  // Two short words tell the detector nothing usable (it names an Arabic
  // code page); the locale's code page reads them.
  SubFiles files;
  const std::string bytes = "{1}{2}" + *Encode(QStringLiteral("Где ты?"), "CP1251") + "\r\n";
  const QString path = files.Write(QStringLiteral("m.sub"), bytes);
  EXPECT_EQ(DetectLegacyCodePage(bytes), std::nullopt);
  // ru_RU leads to CP1251. An English locale would lead to CP1252 here, and the letters would come
  // out wrong.
  setenv("LC_ALL", "ru_RU.UTF-8", 1);
  TSubtitleStore store;
  unsetenv("LC_ALL");
  store.SetSubRate(40, 25);
  store.LoadSubFile(path, nullptr);
  EXPECT_EQ(FileOrder(store.SubList(), QStringLiteral("m.sub")).at(0).Line1, QStringLiteral("Где ты?"));
}

}  // namespace

namespace {

// The letters s and t with a cedilla, as Windows-1250 and ISO-8859-2 hold
// them, arrive with the comma below that Romanian writes.
QString CommaBelow(QString text) {
  // text is the function's own copy, so replace, which changes it in place, leaves the caller's
  // line as it was. "ştiu" becomes "știu"; other letters pass through.
  return text.replace(u'ş', u'ș').replace(u'ţ', u'ț').replace(u'Ş', u'Ș').replace(u'Ţ', u'Ț');
}

// Written with the cedilla because neither code page has the letters with a comma below: for those
// Encode would return none and FrameFile would fail the test.
const QStringList kRomanian = {"Bună ziua, ce mai faci?",
                               "Nu ştiu ce să fac.",
                               "Trebuie să plecăm înainte să fie prea târziu.",
                               "A spus că se întoarce mâine.",
                               "Mulţumesc foarte mult.",
                               "Nu a fost vina mea!",
                               "Cât costă asta?",
                               "Totul va fi bine, îţi promit.",
                               "Aşteaptă, ascultă-mă.",
                               "Ştii cât e ceasul?",
                               "Ţara noastră e frumoasă.",
                               "Îmi pare rău, dar trebuie să plec."};

struct Variant {
  const char* name;
  const char* codePage;
  QStringList lines;
  QString (*shown)(QString);  // what a line reads as; none: as written
};

void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

// Must stay below kLanguages and kRomanian, whose lines it copies: objects of one file are
// initialised in the order of their definitions. The Western row has € and œ because ISO-8859-15
// puts them at A4 and BD, which CP1252 reads as ¤ and ½. Its apostrophes are straight because that
// code page lacks the curly one.
const Variant kVariants[] = {
    {"RomanianWindows1250", "CP1250", kRomanian, CommaBelow},
    {"RomanianIso8859_2", "ISO-8859-2", kRomanian, CommaBelow},
    {"UkrainianKoi8U", "KOI8-U", kLanguages[3].lines, nullptr},
    {"GreekIso8859_7", "ISO-8859-7", kLanguages[5].lines, nullptr},
    {"WesternIso8859_15",
     "ISO-8859-15",
     {"Ça coûte 20 €, n'est-ce pas ?", "L'été est là, enfin !", "Noël approche, mon cœur.",
      "Il n'y a rien à faire.", "Ça m'est égal, tu sais.", "Où est la gare, s'il vous plaît ?",
      "Merci beaucoup, à bientôt.", "Le billet coûte 5 € de plus.", "Ce n'était pas ma faute !",
      "Il a dit qu'il reviendrait demain.", "Nous devons partir avant qu'il soit trop tard.",
      "Tout ira bien, je te le promets."},
     nullptr},
};

class VariantFile : public testing::TestWithParam<Variant> {};

TEST_P(VariantFile, IsReadWithItsOwnTable) {
  const Variant& variant = GetParam();
  SubFiles files;
  const QString path = files.Write(QStringLiteral("m.sub"), FrameFile(variant.lines, variant.codePage));
  for (const char* locale : {"C.UTF-8", "en_US.UTF-8"}) {
    const std::vector<SubEntry> entries = ReadUnder(locale, path);
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(variant.lines.size())) << locale;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const QString& line = variant.lines[static_cast<qsizetype>(i)];
      // shown is applied to the expected line, not to the one read: "Nu ştiu ce să fac." is
      // written and "Nu știu ce să fac." has to come back.
      EXPECT_EQ(entries[i].Line1, variant.shown ? variant.shown(line) : line) << locale;
    }
  }
  unsetenv("LC_ALL");
}

INSTANTIATE_TEST_SUITE_P(CodePages, VariantFile, testing::ValuesIn(kVariants),
                         [](const auto& info) { return std::string(info.param.name); });

// UTF-8 and UTF-16 files, read under any locale.
TEST(UnicodeFile, StrayByteAndUtf16AreReadAsUnicode) {
  const QStringList& russian = kLanguages[2].lines;
  std::string utf8;
  // i starts at 0, so the twelve lines get frames {100}{150} to {1200}{1250}.
  for (qsizetype i = 0; i < russian.size(); ++i) {
    utf8 += "{" + std::to_string(100 * (i + 1)) + "}{" + std::to_string(100 * (i + 1) + 50) + "}" +
            russian[i].toStdString() + "\r\n";
  }
  // The whole file is converted, braces, digits and line ends too. The names UTF-16LE and UTF-16BE
  // fix the byte order, so iconv writes no byte-order mark and it is put in front by hand.
  const auto utf16 = [&](const char* codePage, const std::string& mark) {
    return mark + *Encode(QString::fromStdString(utf8), codePage);
  };
  std::string stray = utf8;
  // FF occurs nowhere in valid UTF-8. Put before the first line end, it closes the first line and
  // must read as U+FFFD there, without turning the whole file over to a legacy code page.
  stray.insert(stray.find("\r\n"), "\xFF");
  struct Case {
    const char* name;
    std::string bytes;
    QString firstLine;
  };
  const Case cases[] = {
      {"StrayByte", stray, russian[0] + QChar(0xFFFD)},
      {"Utf16LittleEndian", utf16("UTF-16LE", "\xFF\xFE"), russian[0]},
      {"Utf16BigEndian", utf16("UTF-16BE", "\xFE\xFF"), russian[0]},
  };
  for (const Case& c : cases) {
    for (const char* locale : {"C.UTF-8", "en_US.UTF-8"}) {
      setenv("LC_ALL", locale, 1);
      SubFiles files;
      TSubtitleStore store;
      store.SetSubRate(40, 25);
      store.LoadSubFile(files.Write(QStringLiteral("m.sub"), c.bytes), nullptr);
      const std::vector<SubEntry> entries = FileOrder(store.SubList(), QStringLiteral("m.sub"));
      ASSERT_EQ(entries.size(), static_cast<std::size_t>(russian.size())) << c.name << " " << locale;
      EXPECT_EQ(entries[0].Line1, c.firstLine) << c.name << " " << locale;
      // The second line must be whole: the stray byte may spoil no more than its own place.
      EXPECT_EQ(entries[1].Line1, russian[1]) << c.name << " " << locale;
    }
  }
  unsetenv("LC_ALL");
}

// A text of a few words: the locale's code page reads it when it reads it as
// text of its own script, whatever the detector answers.
TEST(ShortText, FollowsTheLocaleThatReadsIt) {
  struct Case {
    const char* locale;
    const char* codePage;
    QString text;
    QString shown;  // as the lines read, joined by "|"
  };
  // The first row also checks that <i> and </i> become the marks \x01 and \x02 and that "|" splits
  // the text. The Romanian row expects the cedilla as written, whereas the longer files of
  // VariantFile expect the comma below.
  const Case cases[] = {
      {"ru_RU.UTF-8", "CP1251", QStringLiteral("<i>“Привет”</i>|second"),
       QStringLiteral("\x01“Привет”\x02|second")},
      {"pl_PL.UTF-8", "CP1250", QStringLiteral("Zażółć gęślą"), QStringLiteral("Zażółć gęślą")},
      {"ro_RO.UTF-8", "CP1250", QStringLiteral("Mulţumesc, ştiu"), QStringLiteral("Mulţumesc, ştiu")},
      {"mk_MK.UTF-8", "CP1251", QStringLiteral("Ѓорѓи, ѕвезда"), QStringLiteral("Ѓорѓи, ѕвезда")},
      {"sr_RS.UTF-8", "CP1251", QStringLiteral("Ђорђе, ћао"), QStringLiteral("Ђорђе, ћао")},
  };
  for (const Case& c : cases) {
    SubFiles files;
    const QString path =
        files.Write(QStringLiteral("m.sub"), "{1}{2}" + *Encode(c.text, c.codePage) + "\r\n");
    setenv("LC_ALL", c.locale, 1);
    TSubtitleStore store;
    unsetenv("LC_ALL");
    store.SetSubRate(40, 25);
    store.LoadSubFile(path, nullptr);
    const std::vector<SubEntry> entries = FileOrder(store.SubList(), QStringLiteral("m.sub"));
    ASSERT_EQ(entries.size(), 1u) << c.locale;
    // Line2 is joined on if it has text, so a row of one line compares without a trailing "|".
    EXPECT_EQ(entries[0].Line1 + (entries[0].Line2.isEmpty() ? "" : "|" + entries[0].Line2), c.shown)
        << c.locale;
  }
}

// The locale's code page does not read another script's short text: the
// detector's answer stands.
TEST(ShortText, ReadsAsTheLocaleOnlyInItsOwnScript) {
  struct Case {
    const char* codePage;
    const char* text;
    bool reads;
  };
  // The texts are raw bytes, so that each can be tried in a code page it was not written in. The
  // fourth is "Привет" in Windows-1251, which CP1252 maps to "Ïðèâåò": letters throughout, yet it
  // must be refused.
  const Case cases[] = {
      {"CP1251", "\xD0\xF3\xF1\xF1\xEA\xE8\xE9 text", true},  // Cyrillic words beside a Latin one
      {"CP1251", "\xD0t\xE5", false},                         // a word mixing both
      {"CP1250", "\xBF\xF3\xB3\xE6 ja\xBC\xF1", true},        // "żółć jaźń"
      {"CP1252", "\xCF\xF0\xE8\xE2\xE5\xF2", false},          // six upper-half letters: no Latin word
      {"CP1252", "\xB1\xB2", false},                          // signs, no letters
  };
  for (const Case& c : cases) EXPECT_EQ(ReadsShortText(c.text, c.codePage), c.reads) << c.text;
  // The exact limit is not fixed here: 64 bytes are refused, while the longest text accepted above
  // has 12.
  EXPECT_FALSE(ReadsShortText(std::string(64, '\xE9'), "CP1252"));  // no longer short
}

}  // namespace
