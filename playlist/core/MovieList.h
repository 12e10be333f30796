#pragma once
// The play list's movies: every movie added is kept with its full path, newest
// first, so that a name listed again after "Clear All" finds its newest path.

#include <QString>
#include <deque>

struct DataRecordMov {
  QString MovName;      // MovFileName less its extension
  QString MovFileName;  // the name as listed, with extension
  QString MovFilePath;  // full path on disk
};

struct ListRecordMov {
  DataRecordMov Data;
  const ListRecordMov* Next = nullptr;  // the next older movie
};

// A chain of ListRecordMov nodes, newest at the head. Nodes are never removed
// or changed; they live as long as the list.
class TMovList {
 public:
  TMovList() = default;
  TMovList(const TMovList&) = delete;
  TMovList& operator=(const TMovList&) = delete;

  const ListRecordMov* Head() const { return head_; }
  bool IsEmpty() const { return head_ == nullptr; }

 private:
  friend void AddMov(TMovList& list, const DataRecordMov& data);

  std::deque<ListRecordMov> nodes_;  // a deque keeps the nodes where they are
  const ListRecordMov* head_ = nullptr;
};

// Copies data into a new node in front of the head.
void AddMov(TMovList& list, const DataRecordMov& data);

// The first node from the head whose MovName equals name exactly (case counts);
// nullptr if none.
const ListRecordMov* FindMovByName(const TMovList& list, const QString& name);

// The path of the movie a subtitle file belongs to: the first movie from the
// head that pairs with it (SubPairing.h); an empty text if none.
QString MovieOfSubFile(const TMovList& list, const QString& subFileName);

// The same search on MovFileName.
const ListRecordMov* FindMovByFileName(const TMovList& list, const QString& fileName);
