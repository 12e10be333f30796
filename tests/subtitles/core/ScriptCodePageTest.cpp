// Legacy code pages of scripts beyond Latin, Cyrillic and Greek: a file of a
// few ordinary subtitle lines in Hebrew, Arabic, Persian, Thai, Vietnamese,
// Chinese, Japanese or Korean reads right under an English locale and under
// its own language's. In the double-byte code pages the readers' byte rules
// apply to characters: a second byte that equals "|" or a dropped sign is
// part of its character.

#include <gtest/gtest.h>
#include <iconv.h>

#include <QStringList>
#include <optional>

#include "SubTestSupport.h"
#include "subtitles/core/SubEncoding.h"
#include "subtitles/core/SubtitleStore.h"

namespace {

std::string Encode(const QString& text, const char* codePage) {
  const QByteArray utf8 = text.toUtf8();
  iconv_t cd = iconv_open(codePage, "UTF-8");
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1)) << codePage;
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  std::string out(4 * static_cast<std::size_t>(utf8.size()) + 8, '\0');
  char* in = const_cast<char*>(utf8.constData());
  char* o = out.data();
  size_t inLeft = static_cast<size_t>(utf8.size()), outLeft = out.size();
  const size_t done = iconv(cd, &in, &inLeft, &o, &outLeft);
  iconv(cd, nullptr, nullptr, &o, &outLeft);
  iconv_close(cd);
  EXPECT_NE(done, static_cast<size_t>(-1)) << codePage << ": " << text.toStdString();
  out.resize(out.size() - outLeft);
  return out;
}

// Whether some character of line, in codePage, has one of bytes as its
// second byte.
bool HasSecondByteIn(const QString& line, const char* codePage, std::string_view bytes) {
  for (const QChar c : line) {
    const std::string encoded = Encode(QString(c), codePage);
    if (encoded.size() == 2 && bytes.find(encoded[1]) != std::string_view::npos) return true;
  }
  return false;
}

struct Script {
  const char* name;
  const char* codePage;  // as the file is written
  const char* locale;    // of the language
  QStringList lines;
};

void PrintTo(const Script& s, std::ostream* os) { *os << s.name; }

const QStringList kJapanese = {
    // Second bytes 0x5C, 0x7B to 0x7E, 0x5B, 0x5D to 0x5F in Shift-JIS.
    "このソフトの表示能力は十分です。",
    "本を読んでから、図書館へ行きます。",
    "マミさん、ポスターとボールを持ってきて。",
    "タクシーで駅まで行こう。",
    "ダンスはもう終わったよ。",
    "一万円で十分だ。",
    "彼の評判は良い。",
    "こんにちは、元気ですか？"};
const QStringList kKorean = {"안녕하세요, 잘 지내세요?",
                             "어떻게 해야 할지 모르겠어요.",
                             "너무 늦기 전에 가야 해요.",
                             "그는 내일 돌아온다고 말했어요.",
                             "정말 고마워요!",
                             "오늘 날씨가 정말 좋네요."};

const Script kScripts[] = {
    {"Hebrew",
     "CP1255",
     "he_IL.UTF-8",
     {"השם עבר לחברה אחרת.", "שלום, מה שלומך?", "אני לא יודע מה לעשות.",
      "אנחנו צריכים ללכת לפני שיהיה מאוחר מדי.", "הוא אמר שהוא יחזור מחר.", "תודה רבה!"}},
    {"Arabic",
     "CP1256",
     "ar_EG.UTF-8",
     {"مرحبا، كيف حالك؟", "لا أعرف ماذا أفعل.", "يجب أن نذهب قبل فوات الأوان.", "قال إنه سيعود غدا.",
      "شكرا جزيلا!", "أين كنت طوال الليل؟"}},
    {"Persian",
     "CP1256",
     "fa_IR.UTF-8",
     {"سلام، حالت چطور است؟", "نمي‌دانم چه کار کنم.", "بايد قبل از اينکه دير شود برويم.",
      "گفت که فردا برمي‌گردد.", "خيلي ممنون!", "آدرس بايد فايل zip يا srt باشه."}},
    {"Thai",
     "TIS-620",
     "th_TH.UTF-8",
     {"สวัสดีครับ คุณสบายดีไหม", "ผมไม่รู้ว่าจะทำอย่างไร", "เราต้องไปก่อนที่จะสายเกินไป", "เขาบอกว่าจะกลับมาพรุ่งนี้",
      "ขอบคุณมากครับ", "ภาษาไทยอ่านง่าย", "ผมดูหนังบนYouTubeทุกวัน"}},
    {"Vietnamese",
     "CP1258",
     "vi_VN.UTF-8",
     {"Tôi không biết phải làm gì.", "Chúng ta phải đi trước khi quá muộn.",
      "Anh ấy nói sẽ quay lại vào ngày mai.", "Cảm ơn bạn rất nhiều!", "Bạn đã ở đâu cả đêm?",
      "Tiếng Việt có nhiều dấu thanh."}},
    {"ChineseGbk",
     "GBK",
     "zh_CN.UTF-8",
     {"她有一只猫。", "你好，你今天怎么样？", "我不知道该怎么办。", "我们必须在太晚之前离开。",
      "他说他明天会回来。", "非常感谢！",
      // Latin words touch the characters of scripts without spaces.
      "我用Windows打开了这个srt文件。"}},
    {"ChineseBig5",
     "BIG5",
     "zh_TW.UTF-8",
     // 會, 院 and 四 end on 0x7C, 許 and 功 on 0x5C.
     {"她有一隻貓。", "你好，你今天怎麼樣？", "我不知道該怎麼辦。", "我們必須在太晚之前離開。",
      "他說他明天會回來。", "許多人都在院子裡，四個人有功勞。"}},
    {"JapaneseShiftJis", "CP932", "ja_JP.UTF-8", kJapanese},
    {"JapaneseEucJp", "EUC-JP", "ja_JP.UTF-8", kJapanese},
    {"KoreanEucKr", "EUC-KR", "ko_KR.UTF-8", kKorean},
    // Syllables that only the Windows code page holds.
    {"KoreanCp949", "CP949", "ko_KR.UTF-8", kKorean + QStringList{"똠방각하가 왔어요, 햏!"}},
};

std::string FrameFile(const QStringList& lines, const char* codePage) {
  std::string bytes;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const std::string start = std::to_string(100 * (i + 1));
    bytes.append("{").append(start).append("}{").append(start).append("9}");
    bytes.append(Encode(lines[i], codePage)).append("\r\n");
  }
  return bytes;
}

std::string TimeFile(const QStringList& lines, const char* codePage) {
  std::string bytes;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const std::string second = std::to_string(10 + i);
    bytes.append(std::to_string(i + 1)).append("\r\n00:00:").append(second).append(",000 --> 00:00:");
    bytes.append(second).append(",500\r\n").append(Encode(lines[i], codePage)).append("\r\n\r\n");
  }
  return bytes;
}

// The first lines of the entries of path, in file order, composed (Windows-1258
// writes most Vietnamese tones as combining marks).
QStringList FirstLines(const QString& path, const TLegacyCodePage& legacy) {
  TSubtitleStore store(legacy);
  store.SetSubRate(40, 25);
  store.LoadSubFile(path, nullptr);
  QStringList lines;
  for (const SubEntry& entry : FileOrder(store.SubList(), QStringLiteral("m.sub"))) {
    EXPECT_EQ(entry.Line2 + entry.Line3, QString()) << entry.Line1.toStdString();
    lines << entry.Line1.normalized(QString::NormalizationForm_C);
  }
  return lines;
}

class ScriptFile : public testing::TestWithParam<Script> {};

TEST_P(ScriptFile, ReadsRightUnderEnglishAndItsOwnLocale) {
  const Script& script = GetParam();
  SubFiles files;
  const std::string frame = FrameFile(script.lines, script.codePage);
  const std::string time = TimeFile(script.lines, script.codePage);
  for (const std::string* bytes : {&frame, &time}) {
    const QString path = files.Write(QStringLiteral("m.sub"), *bytes);
    for (const char* locale : {"en_US.UTF-8", script.locale}) {
      EXPECT_EQ(FirstLines(path, LegacyChoiceOfLocale(QString::fromLatin1(locale))), script.lines)
          << locale << (bytes == &frame ? ", frame-based" : ", time-based");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptFile, testing::ValuesIn(kScripts),
                         [](const auto& info) { return std::string(info.param.name); });

// The fixtures hold what they are for: second bytes on the line separator and
// on the signs the readers drop.
TEST(ScriptFile, DoubleByteFixturesHoldSecondBytesOnSigns) {
  EXPECT_TRUE(HasSecondByteIn(kScripts[6].lines[4], "BIG5", "|"));
  for (const char sign : std::string_view("\\{}[]^_~")) {
    EXPECT_TRUE(HasSecondByteIn(kJapanese.join(QString()), "CP932", std::string_view(&sign, 1))) << sign;
  }
}

// A code page forced by the user: each byte of Windows-1255 and 1258 gives
// its own character, the base letters that iconv holds back for a following
// mark among them; a double-byte one converts the whole file.
TEST(ForcedCodePage, GivesEveryLetter) {
  struct Case {
    const char* codePage;
    std::string bytes;
    QString shown;
  };
  const Case cases[] = {
      {"CP1255",
       "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8"
       "\xF9\xFA",
       "אבגדהוזחטיךכלםמןנסעףפץצקרשת"},
      // Shin with qamats, vav with holam, and the marks that keep a line's
      // direction (left-to-right and right-to-left mark).
      {"CP1255", "\xF9\xC8\xEC\xE5\xC9\xED \"\xF2\xE5\xEC\xED\".\xFD\xFE",
       QString::fromUtf16(u"\u05E9\u05B8\u05DC\u05D5\u05B9\u05DD \"עולם\".\u200E\u200F")},
      {"CP1258", "\xC3\xE3\xD0\xF0\xD5\xF5\xDD\xFD\xE0\xE2\xEA\xF4", "ĂăĐđƠơƯưàâêô"},
      {"CP1258", "Vi\xEA\xF2t Nam", "Việt Nam"},
      {"SHIFT_JIS", Encode("ソフトの表示", "CP932"), "ソフトの表示"},
  };
  for (const Case& c : cases) {
    SubFiles files;
    const QString path = files.Write(QStringLiteral("m.sub"), "{1}{2}" + c.bytes + "\r\n");
    EXPECT_EQ(FirstLines(path, TLegacyCodePage{c.codePage, false}),
              QStringList{c.shown.normalized(QString::NormalizationForm_C)})
        << c.codePage;
  }
}

// A byte that starts no character of a double-byte code page is no text;
// the bytes after it, the line end among them, are read on their own.
TEST(DoubleByteConversion, LeavesOutWhatIsNoCharacter) {
  std::string out;
  const TSubTextDecoder big5 = TSubTextDecoder::Legacy("CP950");
  ASSERT_TRUE(big5.Converts());
  big5.ToUtf8("\xFF|\xB7\x7C\x80\r\n\xA7\xDA\x81", out);
  EXPECT_EQ(QString::fromStdString(out), QStringLiteral("|會\r\n我"));
  EXPECT_FALSE(TSubTextDecoder::Legacy("CP1255").Converts());
}

// A short text that Windows-1254 writes (too short for the detector's
// answer to be trusted alone) reads the same under every locale whose own
// code page does not read it: English, and the languages of other scripts.
TEST(ShortText, TurkishReadsTheSameUnderLocalesOfOtherScripts) {
  const QString text = QStringLiteral("Yapı Kredi bankası");
  SubFiles files;
  const QString path = files.Write(QStringLiteral("m.sub"), "{1}{2}" + Encode(text, "CP1254") + "\r\n");
  for (const char* locale :
       {"en_US.UTF-8", "tr_TR.UTF-8", "he_IL.UTF-8", "ar_EG.UTF-8", "fa_IR.UTF-8", "th_TH.UTF-8",
        "ko_KR.UTF-8", "vi_VN.UTF-8", "zh_CN.UTF-8", "ja_JP.UTF-8", "hi_IN.UTF-8"}) {
    EXPECT_EQ(FirstLines(path, LegacyChoiceOfLocale(QString::fromLatin1(locale))), QStringList{text})
        << locale;
  }
}

// A short text in the locale's own script reads in its code page.
TEST(ShortText, HebrewAndThaiFollowTheirLocale) {
  struct Case {
    const char* locale;
    const char* codePage;
    QString text;
  };
  const Case cases[] = {{"he_IL.UTF-8", "CP1255", QStringLiteral("שלום!")},
                        {"th_TH.UTF-8", "TIS-620", QStringLiteral("สวัสดี")}};
  for (const Case& c : cases) {
    SubFiles files;
    const QString path = files.Write(QStringLiteral("m.sub"), "{1}{2}" + Encode(c.text, c.codePage) + "\r\n");
    EXPECT_EQ(FirstLines(path, LegacyChoiceOfLocale(QString::fromLatin1(c.locale))), QStringList{c.text})
        << c.locale;
  }
}

TEST(LegacyChoice, ReadsShortTextsOnlyInTheLanguagesOwnSingleByteCodePage) {
  struct Case {
    const char* locale;
    const char* codePage;
    bool readsShortText;
  };
  const Case cases[] = {
      {"en_US.UTF-8", "CP1252", false}, {"de_DE.UTF-8", "CP1252", true}, {"hi_IN.UTF-8", "CP1252", false},
      {"ru_RU.UTF-8", "CP1251", true},  {"he_IL.UTF-8", "CP1255", true}, {"fa_IR", "CP1256", true},
      {"th_TH.UTF-8", "CP874", true},   {"vi_VN", "CP1258", false},      {"zh_CN.UTF-8", "GB18030", false},
      {"zh_TW.UTF-8", "CP950", false},  {"zh_HK", "CP950", false},       {"ja_JP.UTF-8", "CP932", false},
      {"ko_KR.EUC-KR", "CP949", false}, {"C.UTF-8", "CP1252", false},
  };
  for (const Case& c : cases) {
    const TLegacyCodePage choice = LegacyChoiceOfLocale(QString::fromLatin1(c.locale));
    EXPECT_EQ(choice.CodePage, QByteArray(c.codePage)) << c.locale;
    EXPECT_TRUE(choice.Detect) << c.locale;
    EXPECT_EQ(choice.ReadsShortText, c.readsShortText) << c.locale;
  }
}

}  // namespace
