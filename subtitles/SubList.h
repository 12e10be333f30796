#pragma once
// The subtitle list: every entry of every subtitle file read, newest first.
// A file's entries therefore stand in reverse file order, and a file read
// later stands ahead of one read earlier. Nodes are never removed.

#include <QHash>
#include <QString>
#include <cstdint>
#include <deque>

struct DataRecordSub {
  QString SubFileName;  // file name with extension, without directory
  QString StartFrame;   // decimal text
  QString EndFrame;     // decimal text
  QString Line1;
  QString Line2;
  QString Line3;
};

struct ListRecordSub {
  DataRecordSub Data;
  const ListRecordSub* Next = nullptr;  // the next older entry
  uint32_t Reading = 0;                 // which reading of a file added it
};

class TSubList {
 public:
  TSubList() = default;
  TSubList(const TSubList&) = delete;
  TSubList& operator=(const TSubList&) = delete;

  const ListRecordSub* Head() const { return head_; }
  std::size_t Size() const { return nodes_.size(); }

  // Starts a reading of a file: the entries added from now on belong to it, and
  // it replaces every earlier reading of the same file name in the index (a
  // file added again, or another file of that name from another folder).
  void BeginReading(const QString& subFileName);

  // The newest reading of a file name; 0 when it was never read.
  uint32_t LatestReading(const QString& subFileName) const {
    return latest_.value(subFileName, 0);
  }

 private:
  friend void AddSub(TSubList& list, const DataRecordSub& data);

  std::deque<ListRecordSub> nodes_;  // a deque keeps the nodes where they are
  const ListRecordSub* head_ = nullptr;
  uint32_t reading_ = 0;
  QHash<QString, uint32_t> latest_;
};

// Copies data into a new node in front of the head, in the current reading.
void AddSub(TSubList& list, const DataRecordSub& data);

// The first node from the head whose SubFileName equals fileName and whose
// StartFrame equals startText, both compared exactly as text; nullptr if none.
const ListRecordSub* FindSub(const TSubList& list, const QString& fileName,
                             const QString& startText);
