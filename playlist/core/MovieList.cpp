#include "playlist/core/MovieList.h"

#include "platform/core/StripExt.h"

void AddMov(TMovList& list, const DataRecordMov& data) {
  list.nodes_.push_back(ListRecordMov{data, list.head_});
  list.head_ = &list.nodes_.back();
}

const ListRecordMov* FindMovByName(const TMovList& list, const QString& name) {
  for (const ListRecordMov* node = list.Head(); node; node = node->Next) {
    if (node->Data.MovName == name) return node;
  }
  return nullptr;
}

QString MovieOfSubFile(const TMovList& list, const QString& subFileName) {
  const ListRecordMov* movie = FindMovByName(list, StripExt(subFileName));
  return movie ? movie->Data.MovFilePath : QString();
}

const ListRecordMov* FindMovByFileName(const TMovList& list, const QString& fileName) {
  for (const ListRecordMov* node = list.Head(); node; node = node->Next) {
    if (node->Data.MovFileName == fileName) return node;
  }
  return nullptr;
}
