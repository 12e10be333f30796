/*
 * Adds to and searches the chain of movies. Searches walk from the head, so among equal names the
 * latest added is found, at a cost that grows with the list.
 */
#include "playlist/core/MovieList.h"

#include "playlist/core/SubPairing.h"

void AddMov(TMovList& list, const DataRecordMov& data) {
  // The new node takes the old head as its Next, so head_ may move only after this.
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
  for (const ListRecordMov* node = list.Head(); node; node = node->Next) {
    if (SameBaseName(node->Data.MovFileName, subFileName)) return node->Data.MovFilePath;
  }
  return QString();
}

const ListRecordMov* FindMovByFileName(const TMovList& list, const QString& fileName) {
  for (const ListRecordMov* node = list.Head(); node; node = node->Next) {
    if (node->Data.MovFileName == fileName) return node;
  }
  return nullptr;
}
