#include "subtitles/SubList.h"

void TSubList::BeginReading(const QString& subFileName) {
  ++reading_;
  latest_.insert(subFileName, reading_);
}

void AddSub(TSubList& list, const DataRecordSub& data) {
  list.nodes_.push_back(ListRecordSub{data, list.head_, list.reading_});
  list.head_ = &list.nodes_.back();
}

const ListRecordSub* FindSub(const TSubList& list, const QString& fileName,
                             const QString& startText) {
  for (const ListRecordSub* node = list.Head(); node; node = node->Next) {
    if (node->Data.StartFrame == startText && node->Data.SubFileName == fileName) return node;
  }
  return nullptr;
}
