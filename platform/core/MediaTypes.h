#pragma once
// Vocabulary of the media player control: button kinds, button sets, modes and
// time formats, with the numeric values that the rest of the program relies on.

#include <cstdint>
#include <initializer_list>

enum TMPBtnType : int {
  btPlay = 0,
  btPause = 1,
  btStop = 2,
  btNext = 3,
  btPrev = 4,
  btStep = 5,
  btBack = 6,
  btRecord = 7,
  btEject = 8,
};
inline constexpr int kButtonKinds = 9;

// A set of button kinds held as a 16-bit mask, bit n standing for kind n.
class TButtonSet {
 public:
  constexpr TButtonSet() = default;
  constexpr explicit TButtonSet(uint16_t mask) : mask_(mask) {}
  constexpr TButtonSet(std::initializer_list<TMPBtnType> kinds) {
    for (TMPBtnType k : kinds) mask_ = static_cast<uint16_t>(mask_ | (1u << k));
  }
  constexpr bool contains(TMPBtnType k) const { return (mask_ >> k) & 1u; }
  constexpr uint16_t mask() const { return mask_; }
  constexpr bool operator==(const TButtonSet&) const = default;

 private:
  uint16_t mask_ = 0;
};

enum class TMPModes {
  mpNotReady,
  mpStopped,
  mpPlaying,
  mpRecording,
  mpSeeking,
  mpPaused,
  mpOpen,
};

enum class TMPTimeFormats {
  tfMilliseconds = 0,
  tfFrames = 3,
};
