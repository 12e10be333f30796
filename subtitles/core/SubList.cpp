#include "subtitles/core/SubList.h"

#include <sys/mman.h>

#include <QAnyStringView>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>
#include <utility>

namespace {

// Blocks grow from small, so that a short file takes little memory, to large,
// so that a long one takes few allocations. A piece larger than a quarter of a
// block gets a block of its own, and the current block stays in use.
constexpr std::size_t kFirstBlock = 64 << 10;
constexpr std::size_t kLargestBlock = 4 << 20;
// Blocks of this size and more are mapped as candidates for huge pages: a
// large list then takes a few page faults instead of thousands, which on a
// long file is a good part of the reading time. (Taken from the heap instead,
// such blocks did worse: the heap's trimming splits the huge pages again.)
constexpr std::size_t kHugePage = 2 << 20;

constexpr std::size_t RoundUp(std::size_t length, std::size_t unit) {
  return (length + unit - 1) / unit * unit;
}

}  // namespace

// Ordered so that a node takes 24 bytes: every entry of a huge file pays for each.
static_assert(sizeof(ListRecordSub) == 24);

DataRecordSub ListRecordSub::Record() const {
  const SubRecordView d = Data();
  return {d.SubFileName.toString(), d.StartFrame.toString(), d.EndFrame.toString(),
          d.Line1.toString(),       d.Line2.toString(),      d.Line3.toString()};
}

void TSubList::BeginReading(const QString& subFileName) {
  readingStart_ = {head_,        size_, blocks_.size(), left_,       blockSize_,
                   runs_.size(), free_, runName_,       subFileName, latest_.value(subFileName, 0)};
  ++reading_;
  latest_.insert(subFileName, reading_);
  const QByteArray name = subFileName.toUtf8();
  names_.emplace_back(name.constData(), static_cast<std::size_t>(name.size()));
}

void TSubList::DropReading() {
  const TReadingStart& start = readingStart_;
  while (runs_.size() > start.Runs) runs_.pop_back();
  runName_ = start.RunName;
  // Blocks taken since go back to the system; the block in use then is used
  // on from where it stood.
  while (blocks_.size() > start.Blocks) blocks_.pop_back();
  free_ = start.Free;
  left_ = start.Left;
  blockSize_ = start.BlockSize;
  head_ = start.Head;
  size_ = start.Size;
  if (start.NameLatest == 0) {
    latest_.remove(start.Name);
  } else {
    latest_.insert(start.Name, start.NameLatest);
  }
}

const std::string* TSubList::KeepName(QUtf8StringView name) {
  const std::string_view text(name.data(), static_cast<std::size_t>(name.size()));
  if (names_.empty() || names_.back() != text) names_.emplace_back(text);
  return &names_.back();
}

TSubList::TBlock::TBlock(std::size_t length) {
  if (length < kHugePage) {
    data_ = static_cast<char*>(std::malloc(length));
    if (!data_) throw std::bad_alloc();
    return;
  }
  // Mapped with a huge page's worth to spare, then cut to a huge-page
  // boundary: the kernel backs only aligned stretches with huge pages. The
  // advice is only advice; the block works as well without.
  length = RoundUp(length, kHugePage);
  void* mapping =
      ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) throw std::bad_alloc();
  char* const start = static_cast<char*>(mapping);
  char* const aligned = reinterpret_cast<char*>(RoundUp(reinterpret_cast<std::uintptr_t>(start), kHugePage));
  if (aligned != start) ::munmap(start, static_cast<std::size_t>(aligned - start));
  ::munmap(aligned + length, static_cast<std::size_t>(start + kHugePage - aligned));
  ::madvise(aligned, length, MADV_HUGEPAGE);
  data_ = aligned;
  mapped_ = length;
}

TSubList::TBlock::~TBlock() {
  if (mapped_ != 0) {
    ::munmap(data_, mapped_);
  } else {
    std::free(data_);
  }
}

TSubList::TBlock::TBlock(TBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), mapped_(std::exchange(other.mapped_, 0)) {}

char* TSubList::NewBlock(std::size_t length) {
  blocks_.emplace_back(length);
  return blocks_.back().Data();
}

char* TSubList::Reserve(std::size_t length) {
  length = RoundUp(length, alignof(ListRecordSub));
  reservedInBlock_ = true;
  if (length <= left_) return free_;
  if (blockSize_ == 0) blockSize_ = kFirstBlock;
  if (length > blockSize_ / 4) {
    reservedInBlock_ = false;
    return NewBlock(length);
  }
  free_ = NewBlock(blockSize_);
  left_ = blockSize_;
  blockSize_ = std::min(2 * blockSize_, kLargestBlock);
  return free_;
}

void TSubList::Commit(std::size_t length) {
  if (!reservedInBlock_) return;
  length = RoundUp(length, alignof(ListRecordSub));
  free_ += length;
  left_ -= length;
}

const ListRecordSub& TSubList::Link(const std::string* fileName, const uint32_t (&lengths)[5]) {
  // The node goes before its texts, at the start of the room reserved.
  char* const piece = reservedInBlock_ ? free_ : blocks_.back().Data();
  ListRecordSub& node = *new (piece) ListRecordSub;
  node.fileName_ = fileName;
  // One by one: the caller has just stored them one by one, and a copy or a
  // sum that reads several at once waits for those stores (measured: four
  // times slower, over the whole reading).
  std::size_t textLength = 0;
  for (int i = 0; i < 5; ++i) textLength += lengths[i];
  std::size_t length = sizeof(ListRecordSub) + textLength;
  if (ListRecordSub::FitInWord(lengths)) {
    node.lengths_ = ListRecordSub::Word(lengths);
  } else {
    // Rare (a line of hundreds of bytes): the texts move up to make way.
    char* const texts = piece + sizeof(ListRecordSub);
    std::memmove(texts + kLongLengths, texts, textLength);
    std::memcpy(texts, lengths, kLongLengths);
    node.lengths_ = ListRecordSub::kLengthsBefore;
    length += kLongLengths;
  }
  node.Next = head_;
  node.Reading = reading_;
  head_ = &node;
  ++size_;
  Commit(length);
  return node;
}

namespace {

// The value of a start that is written as a 32-bit frame number's decimal
// text ("0", "-12", "4711"; not "007", "-0", "+5" or "12a"); false for any
// other text.
bool FrameText(const char* p, std::size_t length, int32_t& value) {
  const bool negative = length != 0 && *p == '-';
  if (negative) {
    ++p;
    --length;
  }
  if (length == 0 || length > 10 || (*p == '0' && (length > 1 || negative))) return false;
  int64_t number = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const unsigned digit = static_cast<unsigned char>(p[i] - '0');
    if (digit > 9) return false;
    number = number * 10 + digit;
  }
  if (negative) number = -number;
  if (number < INT32_MIN || number > INT32_MAX) return false;
  value = static_cast<int32_t>(number);
  return true;
}

}  // namespace

void TSubList::TStartArray::Grow() {
  const std::size_t capacity = std::max<std::size_t>(1024, 2 * capacity_);
  void* data = std::realloc(data_, capacity * sizeof(TStartEntry));
  if (!data) throw std::bad_alloc();
  data_ = static_cast<TStartEntry*>(data);
  capacity_ = capacity;
}

void TSubList::AddWritten(const std::string* fileName, const uint32_t (&lengths)[5]) {
  const ListRecordSub& node = Link(fileName, lengths);
  int32_t frame;
  uint32_t texts[5];
  const char* const start = node.Texts(texts);
  if (FrameText(start, texts[0], frame)) IndexFrame(node, frame);
}

void TSubList::NewRun(const std::string* fileName) {
  runs_.emplace_back().Name = fileName;
  runName_ = fileName;
}

void TSubList::SortRun(TStartRun& run) {
  if (run.Sorted) return;
  // Stable, so that of equal starts the newest stays last.
  std::stable_sort(run.Entries.begin(), run.Entries.end(),
                   [](const TStartEntry& a, const TStartEntry& b) { return a.Start < b.Start; });
  run.Sorted = true;
}

std::span<const TSubStart> TSubList::SortedStarts(const ListRecordSub& node) const {
  TStartRun* found = nullptr;
  for (TStartRun& run : runs_) {
    if (run.Name != node.fileName_) continue;
    if (found) return {};
    found = &run;
  }
  if (!found) return {};
  SortRun(*found);
  return {found->Entries.begin(), found->Entries.end()};
}

const ListRecordSub* TSubList::FindInRun(TStartRun& run, int32_t start) {
  const auto byStart = [](const TStartEntry& a, const TStartEntry& b) { return a.Start < b.Start; };
  SortRun(run);
  const TStartEntry key{start, nullptr};
  const TStartEntry* after = std::upper_bound(run.Entries.begin(), run.Entries.end(), key, byStart);
  if (after == run.Entries.begin() || after[-1].Start != start) return nullptr;
  return after[-1].Node;
}

void AddSubTexts(TSubList& list, const std::string* fileName, std::string_view startFrame,
                 std::string_view endFrame, std::string_view lines, const uint32_t (&lineLengths)[3]) {
  char* kept = list.EntryRoom(startFrame.size() + endFrame.size() + lines.size());
  std::memcpy(kept, startFrame.data(), startFrame.size());
  kept += startFrame.size();
  std::memcpy(kept, endFrame.data(), endFrame.size());
  kept += endFrame.size();
  if (!lines.empty()) std::memcpy(kept, lines.data(), lines.size());
  const uint32_t lengths[5] = {static_cast<uint32_t>(startFrame.size()),
                               static_cast<uint32_t>(endFrame.size()), lineLengths[0], lineLengths[1],
                               lineLengths[2]};
  list.AddWritten(fileName, lengths);
}

void AddSubTexts(TSubList& list, QUtf8StringView fileName, std::string_view startFrame,
                 std::string_view endFrame, std::string_view lines, const uint32_t (&lineLengths)[3]) {
  AddSubTexts(list, list.KeepName(fileName), startFrame, endFrame, lines, lineLengths);
}

void AddSub(TSubList& list, const SubRecordView& data) {
  auto bytes = [](QUtf8StringView text) {
    return std::string_view(text.data(), static_cast<std::size_t>(text.size()));
  };
  std::string lines;
  uint32_t lengths[3];
  const QUtf8StringView fields[] = {data.Line1, data.Line2, data.Line3};
  for (int i = 0; i < 3; ++i) {
    lines.append(bytes(fields[i]));
    lengths[i] = static_cast<uint32_t>(fields[i].size());
  }
  AddSubTexts(list, data.SubFileName, bytes(data.StartFrame), bytes(data.EndFrame), lines, lengths);
}

void AddSub(TSubList& list, const DataRecordSub& data) {
  const QByteArray texts[] = {data.SubFileName.toUtf8(), data.StartFrame.toUtf8(), data.EndFrame.toUtf8(),
                              data.Line1.toUtf8(),       data.Line2.toUtf8(),      data.Line3.toUtf8()};
  AddSub(list, SubRecordView{texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]});
}

const ListRecordSub* FindSub(const TSubList& list, const QString& fileName, const QString& startText) {
  const QByteArray start = startText.toUtf8();
  const QByteArray name = fileName.toUtf8();
  int32_t frame;
  if (FrameText(start.constData(), static_cast<std::size_t>(start.size()), frame)) {
    // Runs stand in the list newest first, and within a run the newest entry
    // of a start is the one nearest the head.
    const std::string_view wanted(name.constData(), static_cast<std::size_t>(name.size()));
    for (auto run = list.runs_.rbegin(); run != list.runs_.rend(); ++run) {
      if (*run->Name != wanted) continue;
      if (const ListRecordSub* node = TSubList::FindInRun(*run, frame)) return node;
    }
    return nullptr;
  }
  for (const ListRecordSub* node = list.Head(); node; node = node->Next) {
    const SubRecordView d = node->Data();
    if (d.StartFrame == QUtf8StringView(start) && d.SubFileName == QUtf8StringView(name)) return node;
  }
  return nullptr;
}
