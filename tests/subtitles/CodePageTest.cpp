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
#include "subtitles/core/SubtitleStore.h"

namespace {

// text in codePage, or none when the code page cannot hold it all.
std::optional<std::string> Encode(const QString& text, const char* codePage) {
  // Works on the UTF-8 form because iconv counts in bytes; the size of this array also bounds the
  // output buffer below.
  const QByteArray utf8 = text.toUtf8();
  iconv_t cd = iconv_open(codePage, "UTF-8");
  // iconv_open reports failure as -1 cast to its handle type, not as null, so a plain null test
  // would miss an unknown code page.
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // Windows-125x uses one byte per character and UTF-8 at least one, so the UTF-8 size is always
  // enough. A target encoding that needed more room would make iconv fail, and the result would be
  // none.
  std::string out(static_cast<std::size_t>(utf8.size()), '\0');
  char* in = const_cast<char*>(utf8.constData());
  char* o = out.data();
  size_t inLeft = static_cast<size_t>(utf8.size()), outLeft = out.size();
  // iconv moves both pointers and counts both sizes down as it goes. The descriptor is closed
  // before the result is checked, so the failing path releases it too.
  const size_t done = iconv(cd, &in, &inLeft, &o, &outLeft);
  iconv_close(cd);
  if (done == static_cast<size_t>(-1)) return std::nullopt;
  // Cuts off the zeros that were not written: "Где" is 6 bytes in UTF-8 and 3 in CP1251, so
  // outLeft ends at 3 and the string shrinks to 3.
  out.resize(out.size() - outLeft);
  return out;
}

// A frame-based file of the lines, one entry each.
std::string FrameFile(const QStringList& lines, const char* codePage) {
  std::string bytes;
  // Entries are 50 frames long and start 100 apart, {100}{150} then {200}{250}, so they rise in
  // file order and never overlap.
  int frame = 100;
  for (const QString& line : lines) {
    const std::optional<std::string> encoded = Encode(line, codePage);
    // An ASSERT cannot stand in a function that returns a value. A line that fails to encode is
    // reported here and written as an empty entry, so the rest of the file is still built.
    EXPECT_TRUE(encoded) << line.toStdString();
    bytes += "{" + std::to_string(frame) + "}{" + std::to_string(frame + 50) + "}" +
             encoded.value_or("") + "\r\n";
    frame += 100;
  }
  return bytes;
}

// One parameter of the suite. The name also becomes part of the test's name, and each of the lines
// must fit the code page and hold no '|', which would split it into several subtitle lines.
struct Language {
  const char* name;
  const char* codePage;
  QStringList lines;
};

// The order matters: AForcedCodePageIsUsedAsItStands takes the entry at index 2, Russian, and
// expects its second line. A language put in before it would break that test.
const Language kLanguages[] = {
    {"Polish", "CP1250",
     {"Zażółć gęślą jaźń, Łódź.", "Gdzie jesteś? Czekam już od rana.", "Nie wiem, co się stało.",
      "Musimy iść, zanim będzie za późno.", "Powiedział, że wróci jutro.", "Śnieg pada od tygodnia.",
      "To nie była moja wina!", "Źle się czuję, chodźmy do domu.", "Ile to kosztuje?",
      "Dziękuję bardzo, do widzenia.", "Wszystko będzie dobrze.", "Żółty samochód stoi przed sklepem."}},
    {"Czech", "CP1250",
     {"Příliš žluťoučký kůň úpěl ďábelské ódy.", "Kde jsi byl celou noc?", "Nevím, co mám dělat.",
      "Musíme odejít, než bude pozdě.", "Řekl, že se vrátí zítra.", "Děkuji mnohokrát.",
      "To nebyla moje chyba!", "Čekám tu na tebe už hodinu.", "Kolik to stojí?",
      "Všechno bude v pořádku.", "Šťastnou cestu domů.", "Ještě jednou, prosím."}},
    {"Russian", "CP1251",
     {"Съешь же ещё этих мягких французских булок.", "Где ты был всю ночь?", "Я не знаю, что делать.",
      "Нам пора идти, пока не поздно.", "Он сказал, что вернётся завтра.", "Спасибо большое.",
      "Это была не моя вина!", "Ёлка стоит в углу.", "Сколько это стоит?", "Всё будет хорошо.",
      "Подожди, послушай меня.", "Объясни мне, в чём дело."}},
    {"Ukrainian", "CP1251",
     {"Їжак з'їв ґудзик і ще є час.", "Де ти був цілу ніч?", "Я не знаю, що робити.",
      "Нам час іти, поки не пізно.", "Він сказав, що повернеться завтра.", "Дякую дуже.",
      "Це була не моя провина!", "Ґанок їхнього будинку.", "Скільки це коштує?",
      "Усе буде добре.", "Зачекай, послухай мене.", "Єдине, що я знаю."}},
    {"French", "CP1252",
     {"« Où es-tu allé ? » demanda-t-il.", "Je ne sais pas – vraiment pas…", "C’est l’été, enfin !",
      "Il n’y a rien à faire.", "Ça m’est égal, tu sais.", "Nous devons partir avant qu’il soit trop tard.",
      "Il a dit qu’il reviendrait demain.", "Merci beaucoup, à bientôt.", "Ce n’était pas ma faute !",
      "Où est la gare, s’il vous plaît ?", "Tout ira bien — je te le promets.", "Noël approche, mon cœur."}},
    {"Greek", "CP1253",
     {"Πού ήσουν όλη τη νύχτα;", "Δεν ξέρω τι να κάνω.", "Πρέπει να φύγουμε πριν να είναι αργά.",
      "Είπε ότι θα γυρίσει αύριο.", "Ευχαριστώ πολύ.", "Δεν ήταν δικό μου λάθος!",
      "Πόσο κοστίζει αυτό;", "Όλα θα πάνε καλά.", "Περίμενε, άκουσέ με.", "Ξέρεις τι ώρα είναι;",
      "Άργησες πολύ, σε ψάχναμε.", "Ζωή και υγεία σε όλους."}},
    {"Turkish", "CP1254",
     {"Bütün gece neredeydin?", "Ne yapacağımı bilmiyorum.", "Çok geç olmadan gitmeliyiz.",
      "Yarın döneceğini söyledi.", "Çok teşekkür ederim.", "Benim hatam değildi!",
      "Bu ne kadar?", "Her şey yoluna girecek.", "Bekle, beni dinle.", "Şu an saat kaç?",
      "Ağaçların altında oturduk.", "İstanbul’a gidiyoruz, görüşürüz."}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Language; without it a failure would show the parameter as raw bytes.
void PrintTo(const Language& l, std::ostream* os) { *os << l.name; }

// Carries the parameter for TEST_P. Those tests run as Languages/LegacyFile, so the plain TESTs
// below can use the same suite name without needing this fixture.
class LegacyFile : public testing::TestWithParam<Language> {};

TEST_P(LegacyFile, KeepsEveryLetterUnderAnEnglishUtf8Locale) {
  const Language& language = GetParam();
  SubFiles files;
  const QString path = files.Write(QStringLiteral("m.sub"), FrameFile(language.lines, language.codePage));
  // Each locale gets a store of its own, built after LC_ALL is set, because a store made without a
  // code page takes the locale into account.
  for (const char* locale : {"C.UTF-8", "en_US.UTF-8"}) {
    setenv("LC_ALL", locale, 1);
    TSubtitleStore store;
    // 40 ms per frame is 25 frames a second (1000 / 25). It is set by hand because the load gets
    // null in place of rate sources.
    store.SetSubRate(40, 25);
    store.LoadSubFile(path, nullptr);
    const std::vector<SubEntry> entries = FileOrder(store.SubList(), QStringLiteral("m.sub"));
    // Must stop the test on a mismatch, since the loop below indexes the expected lines by the
    // position of the entry.
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(language.lines.size())) << locale;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      EXPECT_EQ(entries[i].Line1, language.lines[static_cast<qsizetype>(i)]) << locale;
    }
  }
  unsetenv("LC_ALL");
}

// GoogleTest accepts only letters, digits and underscores in these suffixes and wants each one
// once, so a language name with a space or a repeated one would not register.
INSTANTIATE_TEST_SUITE_P(Languages, LegacyFile, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LegacyFile, RussianTextTheDetectorTakesForMacCyrillicReadsAsWindows1251) {
  // Few capitals: the detector names the Mac code page, whose small letters
  // are those of Windows-1251.
  const QStringList lines(5, QStringLiteral("Где ты был всю ночь? Я не знаю, что делать."));
  // The same sentence five times gives the detector more text but no new letters, so the share of
  // capitals stays as low as in one sentence.
  const std::string bytes = FrameFile(lines, "CP1251");
  EXPECT_EQ(DetectLegacyCodePage(bytes), QByteArray("CP1251"));
  SubFiles files;
  // This locale names no language, so the right letters at the end must come from the detection
  // and not from a fallback.
  setenv("LC_ALL", "C.UTF-8", 1);
  TSubtitleStore store;
  // The variable is needed only while the store is constructed; removing it at once keeps it from
  // the load and from later tests.
  unsetenv("LC_ALL");
  store.SetSubRate(40, 25);
  store.LoadSubFile(files.Write(QStringLiteral("m.sub"), bytes), nullptr);
  EXPECT_EQ(FileOrder(store.SubList(), QStringLiteral("m.sub")).at(0).Line1, lines[0]);
}

// The file is in CP1251 but the store is told CP1252, and garbled text is the correct result:
// "Где" is the bytes C3 E4 E5, which CP1252 shows as "Ãäå". Had the detector been heard, the line
// would be readable Russian.
TEST(LegacyFile, AForcedCodePageIsUsedAsItStands) {
  SubFiles files;
  const QString path = files.Write(QStringLiteral("m.sub"), FrameFile(kLanguages[2].lines, "CP1251"));
  TSubtitleStore store("CP1252");
  store.SetSubRate(40, 25);
  store.LoadSubFile(path, nullptr);
  const std::vector<SubEntry> entries = FileOrder(store.SubList(), QStringLiteral("m.sub"));
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries[1].Line1, QString::fromUtf8("Ãäå òû áûë âñþ íî÷ü?"));
}

TEST(LegacyFile, TooLittleTextFallsBackToTheLocale) {
  // Two short words tell the detector nothing usable (it names an Arabic
  // code page); the locale's code page reads them.
  SubFiles files;
  // Built by hand instead of with FrameFile to keep the sample to one very short entry; more text
  // could give the detector enough to decide.
  const std::string bytes = "{1}{2}" + *Encode(QStringLiteral("Где ты?"), "CP1251") + "\r\n";
  const QString path = files.Write(QStringLiteral("m.sub"), bytes);
  EXPECT_EQ(DetectLegacyCodePage(bytes), std::nullopt);
  // The locale's own encoding is UTF-8, in which these bytes are not valid, so Windows-1251 has to
  // follow from its Russian language part.
  setenv("LC_ALL", "ru_RU.UTF-8", 1);
  TSubtitleStore store;
  unsetenv("LC_ALL");
  store.SetSubRate(40, 25);
  store.LoadSubFile(path, nullptr);
  EXPECT_EQ(FileOrder(store.SubList(), QStringLiteral("m.sub")).at(0).Line1, QStringLiteral("Где ты?"));
}

}  // namespace
