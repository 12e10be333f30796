/*
 * Stores subtitle entries as linked nodes whose texts lie in large shared blocks, so that adding
 * an entry seldom allocates. Both AddSub forms end in AddSubTexts, which takes a node, a file name
 * and text space from the list and makes the node the new head. BeginReading has to come before a
 * file's entries, because each node is stamped with the reading number current at that moment.
 * FindSub walks the chain from the head.
 */
#include "subtitles/SubList.h"

#include <QAnyStringView>
#include <algorithm>
#include <cstring>
#include <iterator>

namespace {
constexpr std::size_t kTextBlock = 1 << 20;  // bytes
constexpr std::size_t kNodeBlock = 8192;     // nodes
}  // namespace

DataRecordSub ListRecordSub::Record() const {
  const SubRecordView d = Data();
  return {d.SubFileName.toString(), d.StartFrame.toString(), d.EndFrame.toString(),
          d.Line1.toString(),       d.Line2.toString(),      d.Line3.toString()};
}

void TSubList::BeginReading(const QString& subFileName) {
  ++reading_;
  // Inserting under a name that is already present overwrites its number, so the newest reading
  // wins.
  latest_.insert(subFileName, reading_);
  const QByteArray name = subFileName.toUtf8();
  names_.emplace_back(name.constData(), static_cast<std::size_t>(name.size()));
}

// Compares with the last kept name only: consecutive entries of one file share a string, while a
// name that returns after another is stored again.
const std::string* TSubList::KeepName(QUtf8StringView name) {
  if (names_.empty() || QUtf8StringView(names_.back().data(), static_cast<qsizetype>(names_.back().size())) != name) {
    names_.emplace_back(name.data(), static_cast<std::size_t>(name.size()));
  }
  return &names_.back();
}

char* TSubList::KeepText(std::size_t length) {
  if (length > textLeft_) {
    // A text longer than a quarter block gets a block of its own; the current
    // block stays in use for the texts after it.
    if (length > kTextBlock / 4) {
      textBlocks_.push_back(std::make_unique_for_overwrite<char[]>(length));
      return textBlocks_.back().get();
    }
    // What was left of the old block is given up: with 100 bytes left, a 300-byte text starts a
    // new block.
    textBlocks_.push_back(std::make_unique_for_overwrite<char[]>(kTextBlock));
    textFree_ = textBlocks_.back().get();
    textLeft_ = kTextBlock;
  }
  char* kept = textFree_;
  textFree_ += length;
  textLeft_ -= length;
  return kept;
}

ListRecordSub& TSubList::NewNode() {
  if (nodesLeft_ == 0) {
    nodeBlocks_.push_back(std::make_unique<ListRecordSub[]>(kNodeBlock));
    nodesLeft_ = kNodeBlock;
  }
  // Counts upward through the block: 8192 nodes left gives index 0, 1 left gives index 8191, and
  // the next call allocates.
  return nodeBlocks_.back()[kNodeBlock - nodesLeft_--];
}

// The texts are stored without separators, so lineLengths must add up to the size of lines. Start
// "120", end "180" and a first line "Hi" become "120180Hi" with lengths 3, 3, 2, 0, 0.
void AddSubTexts(TSubList& list, QUtf8StringView fileName, std::string_view startFrame,
                 std::string_view endFrame, std::string_view lines,
                 const uint32_t (&lineLengths)[3]) {
  ListRecordSub& node = list.NewNode();
  node.fileName_ = list.KeepName(fileName);
  char* kept = list.KeepText(startFrame.size() + endFrame.size() + lines.size());
  node.text_ = kept;
  // Numbers are short: a loop beats a call.
  for (const char c : startFrame) *kept++ = c;
  for (const char c : endFrame) *kept++ = c;
  // An empty view may hold a null pointer, which memcpy must not get even for zero bytes.
  if (!lines.empty()) std::memcpy(kept, lines.data(), lines.size());
  node.lengths_[0] = static_cast<uint32_t>(startFrame.size());
  node.lengths_[1] = static_cast<uint32_t>(endFrame.size());
  std::copy(std::begin(lineLengths), std::end(lineLengths), node.lengths_ + 2);
  node.Next = list.head_;
  node.Reading = list.reading_;
  list.head_ = &node;
  ++list.size_;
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
  const QByteArray texts[] = {data.SubFileName.toUtf8(), data.StartFrame.toUtf8(),
                              data.EndFrame.toUtf8(),    data.Line1.toUtf8(),
                              data.Line2.toUtf8(),       data.Line3.toUtf8()};
  // The views point into texts, which lives until the call has copied them.
  AddSub(list, SubRecordView{texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]});
}

const ListRecordSub* FindSub(const TSubList& list, const QString& fileName, const QString& startText) {
  const QByteArray start = startText.toUtf8();
  const QByteArray name = fileName.toUtf8();
  for (const ListRecordSub* node = list.Head(); node; node = node->Next) {
    const SubRecordView d = node->Data();
    if (d.StartFrame == QUtf8StringView(start) && d.SubFileName == QUtf8StringView(name)) return node;
  }
  return nullptr;
}
