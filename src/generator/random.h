#pragma once

#include <array>
#include <cstdint>

// The random numbers of the circle removal: the order in which it tries
// the cells.
//
// The sequence is exactly that of the GNU C library's rand() after
// srand(seed) (its additive feedback generator of degree 31), which the
// removal used to draw from. It is kept number for number because a seed
// names a puzzle: the bundled collection, `generate --seed N` and every
// test that fixes a seed must keep giving the same circles, byte for byte.
// Unlike rand() it is an object of its own: removals on several threads
// draw independent sequences, and no call changes another's.
class TRandom {
public:
    explicit TRandom(std::uint32_t seed);
    // Seeded with the calendar time in whole seconds, as the author's tools
    // of the window always were.
    static TRandom FromClock();

    // The next number modulo n; 0 when n is 0 (no number is drawn then).
    int Index(int n);

private:
    std::int32_t Next(); // 0 .. 2^31 - 1, as rand()

    static constexpr int kDegree = 31;
    static constexpr int kSeparation = 3;
    std::array<std::int32_t, kDegree> State{};
    int Front = kSeparation; // the word that takes the sum
    int Rear = 0;            // the word added to it
};
