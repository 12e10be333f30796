#pragma once
// The subtitle list: every entry of every subtitle file read, newest first.
// A file's entries therefore stand in reverse file order, and a file read
// later stands ahead of one read earlier. Nodes are never removed, but the
// reading in progress can be taken back as a whole (DropReading). The list
// keeps the entries and their texts itself, in UTF-8, each entry's node and
// texts side by side in large blocks, so that a file of a hundred thousand
// entries costs a few allocations and about its own size in memory.

#include <QHash>
#include <QString>
#include <QUtf8StringView>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One entry, six texts: the staging record that the subtitle on screen is kept in.
struct DataRecordSub {
  QString SubFileName;  // file name with extension, without directory
  QString StartFrame;   // decimal text
  QString EndFrame;     // decimal text
  QString Line1;
  QString Line2;
  QString Line3;
};

// The six texts of an entry as the list keeps them: UTF-8 views of text that
// the list owns and never changes, valid as long as the list.
struct SubRecordView {
  QUtf8StringView SubFileName;
  QUtf8StringView StartFrame;
  QUtf8StringView EndFrame;
  QUtf8StringView Line1;
  QUtf8StringView Line2;
  QUtf8StringView Line3;
};

class TSubList;

class ListRecordSub {
 public:
  SubRecordView Data() const {
    uint32_t lengths[5];
    const char* p = Texts(lengths);
    SubRecordView data;
    data.SubFileName = QUtf8StringView(fileName_->data(), static_cast<qsizetype>(fileName_->size()));
    QUtf8StringView* fields[] = {&data.StartFrame, &data.EndFrame, &data.Line1, &data.Line2, &data.Line3};
    for (int i = 0; i < 5; ++i) {
      *fields[i] = QUtf8StringView(p, static_cast<qsizetype>(lengths[i]));
      p += lengths[i];
    }
    return data;
  }
  // The whole entry as QStrings.
  DataRecordSub Record() const;

  const ListRecordSub* Next = nullptr;  // the next older entry

 private:
  friend class TSubList;  // makes the nodes

  // The lengths of the five texts in one word, for texts as short as nearly
  // all are: start and end up to 15 bytes (bits 0-3, 4-7), line 1 and 2 up
  // to 255 (8-15, 16-23), line 3 up to 127 (24-30). Any longer, bit 31 is
  // set and the five lengths stand before the texts.
  static constexpr uint32_t kLengthsBefore = 1u << 31;
  static bool FitInWord(const uint32_t (&lengths)[5]) {
    return lengths[0] < 16 && lengths[1] < 16 && lengths[2] < 256 && lengths[3] < 256 && lengths[4] < 128;
  }
  static uint32_t Word(const uint32_t (&lengths)[5]) {
    return lengths[0] | lengths[1] << 4 | lengths[2] << 8 | lengths[3] << 16 | lengths[4] << 24;
  }

  // Start, end and the three lines, one after the other, right after the node
  // (after their lengths where those stand there); lengths gets theirs.
  const char* Texts(uint32_t (&lengths)[5]) const {
    const char* p = reinterpret_cast<const char*>(this + 1);
    if (lengths_ & kLengthsBefore) {
      std::memcpy(lengths, p, sizeof lengths);
      return p + sizeof lengths;
    }
    lengths[0] = lengths_ & 15;
    lengths[1] = lengths_ >> 4 & 15;
    lengths[2] = lengths_ >> 8 & 255;
    lengths[3] = lengths_ >> 16 & 255;
    lengths[4] = lengths_ >> 24;
    return p;
  }

  const std::string* fileName_ = nullptr;  // shared by the entries of a reading

 public:
  // Here, between the pointers and the lengths, so that the node needs no padding.
  uint32_t Reading = 0;  // which reading of a file added it

 private:
  uint32_t lengths_ = 0;
};

// An entry of the list by the frame number its start is the decimal text of.
struct TSubStart {
  int32_t Start;
  const ListRecordSub* Node;
} __attribute__((packed, aligned(4)));

class TSubList {
 public:
  TSubList() = default;
  TSubList(const TSubList&) = delete;
  TSubList& operator=(const TSubList&) = delete;

  const ListRecordSub* Head() const { return head_; }
  std::size_t Size() const { return size_; }

  // Starts a reading of a file: the entries added from now on belong to it, and
  // it replaces every earlier reading of the same file name in the index (a
  // file added again, or another file of that name from another folder).
  void BeginReading(const QString& subFileName);

  // Takes back every entry of the reading in progress, with the memory they
  // took, and makes the reading before it of the same name the newest again:
  // the list is as it was before BeginReading.
  void DropReading();

  // The newest reading of a file name; 0 when it was never read.
  uint32_t LatestReading(const QString& subFileName) const { return latest_.value(subFileName, 0); }

  // Making an entry in place, for the readers: EntryRoom gives room for the
  // entry's texts (start, end and the three lines, one after the other) of at
  // most maxLength bytes; AddWritten then adds the entry, with the texts'
  // lengths, in front of the head. Nothing else may be added in between.
  char* EntryRoom(std::size_t maxLength) {
    // With room for the lengths before the texts, should they need it.
    return Reserve(sizeof(ListRecordSub) + kLongLengths + maxLength) + sizeof(ListRecordSub);
  }
  void AddWritten(const std::string* fileName, const uint32_t (&lengths)[5]);
  // The same for a start written as the decimal text of frame, which the
  // reader knows already.
  void AddWrittenFrame(const std::string* fileName, const uint32_t (&lengths)[5], int32_t frame) {
    IndexFrame(Link(fileName, lengths), frame);
  }

  // The entries of the reading that node belongs to whose start is a frame
  // number's decimal text (those that FindSub finds by number), by start, of
  // equal starts in the order added; empty when that reading's entries stand
  // in more than one run. The list's own array: valid until an entry is added
  // to that reading, which only its reader does.
  std::span<const TSubStart> SortedStarts(const ListRecordSub& node) const;

  // The name as the list keeps it for its entries: the same object for every
  // entry of a reading, valid as long as the list.
  const std::string* KeepName(QUtf8StringView name);

 private:
  // A block of memory for nodes and texts: small ones from the heap, large
  // ones mapped from the system on huge-page boundaries.
  class TBlock {
   public:
    explicit TBlock(std::size_t length);
    ~TBlock();
    TBlock(TBlock&& other) noexcept;
    TBlock(const TBlock&) = delete;
    TBlock& operator=(const TBlock&) = delete;
    TBlock& operator=(TBlock&&) = delete;
    char* Data() const { return data_; }

   private:
    char* data_ = nullptr;
    std::size_t mapped_ = 0;  // the length mapped; 0 for a block from the heap
  };

  // Room for a node and its texts, 8-byte aligned, of at most length bytes;
  // Commit then says how much of it the node and texts took.
  char* Reserve(std::size_t length);
  static constexpr std::size_t kLongLengths = 5 * sizeof(uint32_t);
  void Commit(std::size_t length);
  char* NewBlock(std::size_t length);

  // Where FindSub looks: the entries of each run of one file name (in
  // practice, each reading), by start frame. Only starts written as a frame
  // number's decimal text are kept, as only those can equal such a text.
  using TStartEntry = TSubStart;
  // A growing array taken with realloc, which moves a large one by remapping
  // its pages instead of copying them: no second copy at its largest.
  class TStartArray {
   public:
    TStartArray() = default;
    ~TStartArray() { std::free(data_); }
    TStartArray(const TStartArray&) = delete;
    TStartArray& operator=(const TStartArray&) = delete;
    void Push(TStartEntry entry) {
      if (size_ == capacity_) Grow();
      data_[size_++] = entry;
    }
    TStartEntry* begin() const { return data_; }
    TStartEntry* end() const { return data_ + size_; }

   private:
    void Grow();
    TStartEntry* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
  };
  struct TStartRun {
    const std::string* Name = nullptr;
    TStartArray Entries;  // in the order added, until sorted
    bool Sorted = true;   // by start; of equal starts, the newest last
    int32_t LastStart = INT32_MIN;
  };
  const ListRecordSub& Link(const std::string* fileName, const uint32_t (&lengths)[5]);
  void IndexFrame(const ListRecordSub& node, int32_t frame) {
    if (node.fileName_ != runName_) NewRun(node.fileName_);
    TStartRun& run = runs_.back();
    run.Entries.Push({frame, &node});
    if (frame < run.LastStart) run.Sorted = false;
    run.LastStart = frame;
  }
  void NewRun(const std::string* fileName);
  friend const ListRecordSub* FindSub(const TSubList& list, const QString& fileName,
                                      const QString& startText);
  // The newest entry of the run with that start; nullptr if none.
  static const ListRecordSub* FindInRun(TStartRun& run, int32_t start);
  static void SortRun(TStartRun& run);

  // The list as it stood when the reading in progress began.
  struct TReadingStart {
    const ListRecordSub* Head = nullptr;
    std::size_t Size = 0, Blocks = 0, Left = 0, BlockSize = 0, Runs = 0;
    char* Free = nullptr;
    const std::string* RunName = nullptr;
    QString Name;
    uint32_t NameLatest = 0;  // the reading of Name that was the newest
  };
  TReadingStart readingStart_;

  std::vector<TBlock> blocks_;
  char* free_ = nullptr;  // in the newest block of the normal size
  std::size_t left_ = 0;
  std::size_t blockSize_ = 0;      // of the next block; grows with the list
  bool reservedInBlock_ = false;   // the last room reserved is at free_ (not a block of its own)
  std::deque<std::string> names_;  // a deque keeps them where they are
  std::size_t size_ = 0;
  const ListRecordSub* head_ = nullptr;
  uint32_t reading_ = 0;
  QHash<QString, uint32_t> latest_;
  mutable std::deque<TStartRun> runs_;    // oldest first; sorted when first searched
  const std::string* runName_ = nullptr;  // of the newest run
};

// Copies the texts of data into a new node in front of the head, in the
// current reading.
void AddSub(TSubList& list, const SubRecordView& data);
void AddSub(TSubList& list, const DataRecordSub& data);

// The same with the three lines given one after the other in lines, with
// their lengths, and the name as the list keeps it (TSubList::KeepName): the
// form in which the readers make entries.
void AddSubTexts(TSubList& list, const std::string* fileName, std::string_view startFrame,
                 std::string_view endFrame, std::string_view lines, const uint32_t (&lineLengths)[3]);
void AddSubTexts(TSubList& list, QUtf8StringView fileName, std::string_view startFrame,
                 std::string_view endFrame, std::string_view lines, const uint32_t (&lineLengths)[3]);

// The first node from the head whose SubFileName equals fileName and whose
// StartFrame equals startText, both compared exactly as text; nullptr if none.
// A frame number's decimal text is found through the list's index of starts,
// in a few steps however long the list; any other text by walking the list.
const ListRecordSub* FindSub(const TSubList& list, const QString& fileName, const QString& startText);
