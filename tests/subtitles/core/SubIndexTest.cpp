// The index of the paired file, its searches, FindSub and the choice of the paired file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include "SubTestSupport.h"
#include "subtitles/core/SubtitleStore.h"

namespace {

// The start of the entry that covers each frame, as the index finds it; -1 for none.
std::vector<int32_t> CoveredStarts(const TSubIndex& index, const std::vector<int32_t>& frames) {
  std::vector<int32_t> starts;
  for (const int32_t frame : frames) {
    const ListRecordSub* node = index.Cover.Covering(frame);
    starts.push_back(node ? node->Data().StartFrame.toString().toInt() : -1);
  }
  return starts;
}

std::string FrameFile(const std::vector<std::pair<int, int>>& frames) {
  std::string bytes;
  for (const auto& [start, end] : frames) {
    char line[64];
    std::snprintf(line, sizeof line, "{%d}{%d}text\r\n", start, end);
    bytes += line;
  }
  return bytes;
}

// A time-based file of n entries as films have them: rising starts, durations
// of 1 to 7 s, sometimes overlapping the next entry, sometimes out of order.
std::string RealSizedTimeFile(int n) {
  std::mt19937 random(42);
  std::string bytes;
  int ms = 2000;
  auto time = [](int t) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d,%03d", t / 3600000, t / 60000 % 60, t / 1000 % 60,
                  t % 1000);
    return std::string(text);
  };
  for (int i = 1; i <= n; ++i) {
    const int start = (i % 97 == 0) ? ms - 30000 : ms;  // now and then out of order
    const int end = start + 1000 + static_cast<int>(random() % 6000);
    bytes += std::to_string(i) + "\r\n" + time(start) + " --> " + time(end) + "\r\nLine of entry " +
             std::to_string(i) + "\r\n\r\n";
    ms += 500 + static_cast<int>(random() % 4000);
  }
  return bytes;
}

TEST(SubIndex, EachEntryCoversItsStartUpToBeforeItsEnd) {
  SubFiles files;
  TSubtitleStore store("CP1252");
  store.LoadSubFile(files.Write("m.sub", FrameFile({{100, 150}, {200, 250}, {300, 350}})), nullptr);
  store.SelectSubFile("m.sub");
  EXPECT_EQ(store.Index().SubCount, 3);
  EXPECT_EQ(CoveredStarts(store.Index(), {99, 100, 149, 150, 199, 200, 249, 250, 300, 349, 350}),
            (std::vector<int32_t>{-1, 100, 100, -1, -1, 200, 200, -1, 300, 300, -1}));
}

TEST(SubIndex, NewestReadingOfAFileNameReplacesTheOlder) {
  SubFiles files;
  TSubtitleStore store("CP1252");
  store.LoadSubFile(files.Write("a/m.sub", FrameFile({{100, 150}, {200, 250}, {300, 350}})), nullptr);
  store.LoadSubFile(files.Write("other.sub", FrameFile({{1000, 1100}})), nullptr);
  store.LoadSubFile(files.Write("b/m.sub", FrameFile({{120, 170}, {220, 270}})), nullptr);
  store.SelectSubFile("m.sub");
  EXPECT_EQ(store.SubList().Size(), 6u);  // the list keeps every entry
  const std::vector<int32_t> frames{100, 120, 200, 220, 300, 1000};
  EXPECT_EQ(store.Index().SubCount, 2);
  EXPECT_EQ(CoveredStarts(store.Index(), frames), (std::vector<int32_t>{-1, 120, -1, 220, -1, -1}));
  // The same file read again gives the same index, not a doubled one.
  store.LoadSubFile(files.Path("b/m.sub"), nullptr);
  store.BuildSubIndex();
  EXPECT_EQ(store.Index().SubCount, 2);
  EXPECT_EQ(CoveredStarts(store.Index(), frames), (std::vector<int32_t>{-1, 120, -1, 220, -1, -1}));
  store.SelectSubFile("other.sub");
  EXPECT_EQ(store.Index().SubCount, 1);
  EXPECT_EQ(CoveredStarts(store.Index(), frames), (std::vector<int32_t>{-1, -1, -1, -1, -1, 1000}));
}

// A real-sized file of several thousand entries, some overlapping, some out of
// order: every entry is found from its start frame to its last one, or one
// that started later over it, and nothing is found at a frame no entry covers.
TEST(SubIndex, EveryEntryOfARealSizedFileIsFoundWhereItIsDue) {
  SubFiles files;
  TSubtitleStore store("CP1252");
  store.SetSubRate(40, 25);
  store.LoadSubFile(files.Write("film.srt", RealSizedTimeFile(5000)), nullptr);
  store.SelectSubFile("film.srt");
  const TSubIndex& index = store.Index();
  ASSERT_EQ(index.SubCount, 5000);
  std::vector<std::pair<int32_t, int32_t>> entries;
  const auto startOf = [](const ListRecordSub* node) { return node->Data().StartFrame.toString().toInt(); };
  for (const ListRecordSub* n = store.SubList().Head(); n; n = n->Next) {
    const int32_t start = startOf(n);
    const int32_t end = n->Data().EndFrame.toString().toInt();
    ASSERT_LT(start, end);
    entries.emplace_back(start, end);
    for (const int32_t frame : {start, end - 1}) {
      const ListRecordSub* found = index.Cover.Covering(frame);
      ASSERT_NE(found, nullptr) << frame;
      EXPECT_GE(startOf(found), start) << frame;
      EXPECT_LE(startOf(found), frame) << frame;
      EXPECT_GT(found->Data().EndFrame.toString().toInt(), frame) << frame;
    }
  }
  // Between the entries: a frame that no entry covers finds none.
  std::sort(entries.begin(), entries.end());
  int32_t coveredTo = entries.front().first;
  int gaps = 0;
  for (const auto& [start, end] : entries) {
    for (int32_t frame = coveredTo; frame < start; ++frame) {
      ASSERT_EQ(index.Cover.Covering(frame), nullptr) << frame;
      ++gaps;
    }
    coveredTo = std::max(coveredTo, end);
  }
  EXPECT_EQ(index.Cover.Covering(coveredTo), nullptr);
  EXPECT_EQ(index.Cover.Covering(entries.front().first - 1), nullptr);
  EXPECT_GT(gaps, 1000);
}

// The entry that covers a frame, as the cover finds it over the list's own
// array of starts, against a scan of the file's entries: of those started by
// the frame and ending after it, the one started last, the later in the file
// of equal starts; a start with leading zeros is never found.
TEST(SubIndex, TheCoverFindsWhatAScanOfTheFileFinds) {
  std::mt19937 random(7);
  std::string frames;
  for (int i = 0; i < 600; ++i) {
    const int start = static_cast<int>(random() % 3000);
    const char* zero = i % 50 == 0 ? "0" : "";
    frames += "{" + std::string(zero) + std::to_string(start) + "}{" +
              std::to_string(start + static_cast<int>(random() % 90)) + "}e\r\n";
  }
  const std::pair<const char*, std::string> files[] = {{"film.srt", RealSizedTimeFile(2000)},
                                                       {"film.sub", frames}};
  SubFiles folder;
  for (const auto& [name, bytes] : files) {
    TSubtitleStore store("CP1252");
    store.SetSubRate(40, 25);
    // Read twice: the newer reading is the one indexed.
    store.LoadSubFile(folder.Write(name, bytes), nullptr);
    store.LoadSubFile(folder.Write(name, bytes), nullptr);
    store.SelectSubFile(name);
    struct Entry {
      int32_t start, end;
      const ListRecordSub* node;
    };
    std::vector<Entry> entries;  // of the newer reading, in file order
    const uint32_t reading = store.SubList().LatestReading(name);
    for (const ListRecordSub* n = store.SubList().Head(); n; n = n->Next) {
      const QString start = n->Data().StartFrame.toString();
      if (n->Reading != reading || start.startsWith(u'0')) continue;
      entries.insert(entries.begin(), {start.toInt(), n->Data().EndFrame.toString().toInt(), n});
    }
    const int32_t top =
        std::max_element(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.end < b.end; })->end;
    for (int32_t frame = -1; frame <= top + 1; frame += frame % 7 == 0 ? 1 : 13) {
      const Entry* best = nullptr;
      for (const Entry& e : entries) {
        if (e.start <= frame && frame < e.end && (!best || e.start >= best->start)) best = &e;
      }
      ASSERT_EQ(store.Index().Cover.Covering(frame), best ? best->node : nullptr)
          << name << " frame " << frame;
    }
  }
}

TEST(SubIndex, AnIndexOfNoEntriesCoversNoFrame) {
  SubFiles files;
  TSubtitleStore store("CP1252");
  store.LoadSubFile(files.Write("m.sub", FrameFile({{0, 50}, {100, 150}})), nullptr);
  TSubIndex index;
  const std::vector<int32_t> none{-1, -1, -1};
  EXPECT_EQ(CoveredStarts(index, {-1, 0, 100}), none);
  BuildSubIndex(store.SubList(), "m.sub", index);
  EXPECT_EQ(CoveredStarts(index, {-1, 0, 100}), (std::vector<int32_t>{-1, 0, 100}));
  // A name the list has not read leaves nothing of the file indexed before.
  BuildSubIndex(store.SubList(), "x.sub", index);
  EXPECT_EQ(index.SubCount, 0);
  EXPECT_EQ(CoveredStarts(index, {-1, 0, 100}), none);
  BuildSubIndex(store.SubList(), "m.sub", index);
  index.Clear();
  EXPECT_EQ(index.SubCount, 0);
  EXPECT_EQ(CoveredStarts(index, {-1, 0, 100}), none);
}

TEST(FindSub, FirstFromTheHeadByFileNameAndStartText) {
  SubFiles files;
  TSubtitleStore store("CP1252");
  store.LoadSubFile(files.Write("m.sub", "{100}{150}early\r\n{100}{160}later\r\n{0200}{250}zero\r\n"),
                    nullptr);
  store.LoadSubFile(files.Write("n.sub", "{100}{150}other file\r\n"), nullptr);
  const ListRecordSub* found = FindSub(store.SubList(), "m.sub", "100");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Data().Line1.toString(), "later");            // the one later in the file
  EXPECT_EQ(FindSub(store.SubList(), "m.sub", "200"), nullptr);  // written as 0200
  EXPECT_EQ(FindSub(store.SubList(), "x.sub", "100"), nullptr);
}

// FindSub finds through an index what a walk from the head finds: over files
// read again, entries out of order, equal starts, starts that are no frame
// number's text, and entries of two names in turn.
TEST(FindSub, FindsWhatAWalkFromTheHeadFinds) {
  SubFiles files;
  TSubtitleStore store("CP1252");
  store.LoadSubFile(files.Write("m.sub", "{100}{150}old\r\n{400}{450}only in the old reading\r\n"), nullptr);
  store.LoadSubFile(files.Write("n.sub", "{100}{150}other file\r\n"), nullptr);
  store.LoadSubFile(files.Write("m.sub",
                                "{300}{350}c\r\n{100}{160}a\r\n{200}{250}b\r\n"
                                "{100}{170}a again\r\n{0200}{270}zero\r\n{0}{1}nought\r\n"),
                    nullptr);
  TSubList& list = const_cast<TSubList&>(store.SubList());
  for (const char* start : {"7", "-5", "7", "0007"}) {
    AddSub(list, DataRecordSub{start[0] == '0' ? "n.sub" : "m.sub", start, "9", start, "", ""});
  }
  const auto walk = [&](const QString& name, const QString& start) -> const ListRecordSub* {
    for (const ListRecordSub* node = list.Head(); node; node = node->Next) {
      if (node->Data().SubFileName.toString() == name && node->Data().StartFrame.toString() == start)
        return node;
    }
    return nullptr;
  };
  int found = 0;
  for (const char* name : {"m.sub", "n.sub", "x.sub"}) {
    for (const char* start : {"100", "200", "0200", "300", "400", "0", "7", "-5", "0007", "-0", "", "99"}) {
      SCOPED_TRACE(std::string(name) + " " + start);
      const ListRecordSub* node = FindSub(list, name, start);
      EXPECT_EQ(node, walk(name, start));
      found += node != nullptr;
    }
  }
  EXPECT_EQ(found, 10);
  EXPECT_EQ(FindSub(list, "m.sub", "100")->Data().Line1.toString(), "a again");
  EXPECT_EQ(FindSub(list, "m.sub", "400")->Data().Line1.toString(), "only in the old reading");
}

TEST(AddSub, CopiesTheRecordToANewHead) {
  TSubList list;
  list.BeginReading("a.sub");
  DataRecordSub data{"a.sub", "10", "20", QString::fromUtf8("Grüße"), "", "three"};
  AddSub(list, data);
  data.Line1 = "changed later";
  AddSub(list, data);
  ASSERT_EQ(list.Size(), 2u);
  const DataRecordSub head = list.Head()->Record();
  const DataRecordSub older = list.Head()->Next->Record();
  EXPECT_EQ(head.Line1, "changed later");
  EXPECT_EQ(older.Line1, QString::fromUtf8("Grüße"));
  EXPECT_EQ(older.SubFileName, "a.sub");
  EXPECT_EQ(older.StartFrame, "10");
  EXPECT_EQ(older.EndFrame, "20");
  EXPECT_TRUE(older.Line2.isEmpty());
  EXPECT_EQ(older.Line3, "three");
  EXPECT_EQ(list.Head()->Next->Next, nullptr);
}

// Selecting the file that pairs with the loaded movie (which one does is the
// play list's rule): its newest reading is indexed, and the old movie's
// subtitle leaves the screen.
TEST(SelectSubFile, IndexesTheNamedFileOrNone) {
  SubFiles files;
  TSubtitleStore store("CP1252");
  store.LoadSubFile(files.Write("Matrix.sub", FrameFile({{10, 20}})), nullptr);
  store.LoadSubFile(files.Write("Matrix.txt", FrameFile({{30, 40}, {50, 60}})), nullptr);
  store.DataSub().Line1 = "previous movie";
  store.SelectSubFile("Matrix.txt");
  EXPECT_EQ(store.CurSubFile(), "Matrix.txt");
  EXPECT_EQ(store.Index().SubCount, 2);
  EXPECT_EQ(CoveredStarts(store.Index(), {10, 30, 50}), (std::vector<int32_t>{-1, 30, 50}));
  EXPECT_TRUE(store.DataSub().Line1.isEmpty());

  store.DataSub().Line1 = "on screen";
  store.SelectSubFile(QString());  // a movie that nothing pairs with
  EXPECT_TRUE(store.CurSubFile().isEmpty());
  EXPECT_EQ(store.Index().SubCount, 0);
  EXPECT_EQ(store.Index().Cover.Covering(10), nullptr);
  EXPECT_TRUE(store.DataSub().Line1.isEmpty());
}

}  // namespace
