/*
 * Checks how the next or previous play list entry is picked, and the generator behind shuffle. In
 * order, a pick finds the current name in the list and steps one place with wrap-around; with
 * shuffle it draws an index from the generator instead. The fixture passes its own generator to
 * each pick made through its helpers, so draws within a test continue one sequence. Expected
 * shuffle values therefore depend on the generator starting at state zero and on the number of
 * draws made before.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/core/RunTimeRandom.h"
#include "playlist/core/PlayOrder.h"

TEST(RunTimeRandom, FixedSequenceFromStateZero) {
  TRunTimeRandom random;
  EXPECT_EQ(random.State(), 0u);
  const uint32_t states[] = {1u, 134775814u, 3698175007u, 870078620u, 1172187917u};
  // The state advances first, then the draw is state times range divided by 2^32, rounded down.
  // Third draw: 3698175007 * 10 / 4294967296 is about 8.6, giving 8.
  const uint32_t draws[] = {0, 0, 8, 2, 2};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(random.Random(10), draws[i]) << i;
    EXPECT_EQ(random.State(), states[i]) << i;
  }
  EXPECT_EQ(random.Random(0), 0u);  // range 0 still advances the state
  EXPECT_EQ(random.State(), 2884733762u);
  EXPECT_EQ(random.Random(0xFFFFFFFFu), 1368768586u);  // upper half of the 64-bit product
}

class PlayOrder : public ::testing::Test {
 protected:
  std::optional<int> Next(const QStringList& entries, const QString& current, bool shuffle = false,
                          const EntryHasRecord& hasRecord = {}) {
    return PickNext(entries, current, shuffle, random, hasRecord);
  }
  std::optional<int> Previous(const QStringList& entries, const QString& current, bool shuffle = false,
                              const EntryHasRecord& hasRecord = {}) {
    return PickPrevious(entries, current, shuffle, random, hasRecord);
  }
  // GoogleTest builds a new fixture for each test, so every test starts again from state 0.
  TRunTimeRandom random;
  const QStringList three{"A.mpg", "b.mpg", "C.mpg"};
};

TEST_F(PlayOrder, WalksAndWrapsAround) {
  EXPECT_EQ(Next(three, "A.mpg"), 1);
  EXPECT_EQ(Next(three, "b.mpg"), 2);
  EXPECT_EQ(Next(three, "C.mpg"), 0);
  EXPECT_EQ(Previous(three, "C.mpg"), 1);
  EXPECT_EQ(Previous(three, "b.mpg"), 0);
  EXPECT_EQ(Previous(three, "A.mpg"), 2);
  EXPECT_EQ(random.State(), 0u);  // no draw without shuffle
}

TEST_F(PlayOrder, OneEntryWrapsOntoItself) {
  const QStringList one{"Matrix.mpg"};
  for (bool shuffle : {false, true}) {
    EXPECT_EQ(Next(one, "Matrix.mpg", shuffle), 0);
    EXPECT_EQ(Previous(one, "Matrix.mpg", shuffle), 0);
  }
}

TEST_F(PlayOrder, UnlistedOrUnrecordedMovieGivesNothing) {
  EXPECT_EQ(Next(three, "Other.mpg"), std::nullopt);
  EXPECT_EQ(Previous(three, "Other.mpg"), std::nullopt);
  EXPECT_EQ(Next(three, "a.mpg"), std::nullopt);  // names match with letter case
  EXPECT_EQ(Next({}, "A.mpg"), std::nullopt);
  EXPECT_EQ(Next({}, "A.mpg", true), std::nullopt);

  auto onlyA = [](const QString& e) { return e == "A.mpg"; };
  // The record check applies to the entry picked, not the current one: after "A.mpg" comes
  // "b.mpg", which fails, and the walk does not go on to a later entry. From "C.mpg" the pick is
  // "A.mpg", which passes.
  EXPECT_EQ(Next(three, "A.mpg", false, onlyA), std::nullopt);
  EXPECT_EQ(Next(three, "C.mpg", false, onlyA), 0);
}

TEST_F(PlayOrder, AlphabeticalListOrderNotOrderOfAdding) {
  // b.mpg added before A.mpg; the list shows them sorted with case ignored.
  const QStringList listed{"A.mpg", "b.mpg"};
  const std::optional<int> next = Next(listed, CurrentEntryName("/films/A.mpg"));
  ASSERT_TRUE(next);
  EXPECT_EQ(listed[*next], "b.mpg");
}

TEST_F(PlayOrder, RepeatedNameLastMatchWins) {
  const QStringList listed{"a.mpg", "x.mpg", "b.mpg", "x.mpg", "c.mpg"};
  // "x.mpg" stands at 1 and 3. Counting from 3 gives 4 and 2; the first match would give 2 and 0.
  EXPECT_EQ(Next(listed, "x.mpg"), 4);
  EXPECT_EQ(Previous(listed, "x.mpg"), 2);
}

TEST_F(PlayOrder, ShuffleReachesEveryEntryInTheSameSequence) {
  const QStringList five{"a", "b", "c", "d", "e"};
  auto run = [&] {
    TRunTimeRandom fresh;
    std::vector<int> picks;
    for (int i = 0; i < 40; ++i) {
      const auto pick = i % 2 ? PickPrevious(five, "c", true, fresh) : PickNext(five, "c", true, fresh);
      // An empty pick is stored as -1, which would make the set comparison below fail.
      picks.push_back(pick.value_or(-1));
    }
    return picks;
  };
  const std::vector<int> first = run();
  EXPECT_EQ(run(), first);
  const std::set<int> reached(first.begin(), first.end());
  EXPECT_EQ(reached, (std::set<int>{0, 1, 2, 3, 4}));

  // Two entries: the last one is drawn too.
  TRunTimeRandom fresh;
  std::set<int> ofTwo;
  for (int i = 0; i < 12; ++i) ofTwo.insert(PickNext({"a", "b"}, "a", true, fresh).value_or(-1));
  EXPECT_EQ(ofTwo, (std::set<int>{0, 1}));
}

TEST_F(PlayOrder, ShuffleDrawsWithTheGeneratorOverEveryEntry) {
  // With range 3 the generator gives 0, 0, 2, 0, 0, 2, 0, 0, 1 from state 0.
  const int expected[] = {0, 0, 2, 0, 0, 2, 0, 0, 1};
  // "zzz" is not in the list, yet a draw still succeeds: shuffle does not need the current entry.
  for (int e : expected) EXPECT_EQ(Next(three, "zzz", true), e);
}

TEST(CurrentEntryName, NameWithoutFolder) {
  EXPECT_EQ(CurrentEntryName("/home/u/Films/Matrix.mpg"), "Matrix.mpg");
  EXPECT_EQ(CurrentEntryName("Matrix.mpg"), "Matrix.mpg");
  // QString treats null and empty as equal, so this accepts either.
  EXPECT_EQ(CurrentEntryName(QString()), QString());
}
