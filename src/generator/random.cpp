/*
 * Draws pseudo-random numbers from a ring of 31 words filled from the seed. Each draw adds two
 * words of the ring, stores the sum in place of one and returns it without its lowest bit.
 */
#include "generator/random.h"

#include <ctime>

TRandom::TRandom(std::uint32_t seed)
{
    if (seed == 0)
        seed = 1;
    // state[i] = 16807 * state[i - 1] mod (2^31 - 1), by Schrage's method,
    // from the seed's bits taken as a signed word (a seed from 2^31 up
    // starts negative).
    std::int32_t word = static_cast<std::int32_t>(seed);
    State[0] = word;
    for (int i = 1; i < kDegree; ++i) {
        const std::int64_t hi = word / 127773, lo = word % 127773;
        std::int64_t next = 16807 * lo - 2836 * hi;
        // The split product can fall below zero; adding the modulus brings it back into range.
        if (next < 0)
            next += 2147483647;
        word = static_cast<std::int32_t>(next);
        State[i] = word;
    }
    // These 310 draws replace each word ten times before the first number is used.
    for (int i = 0; i < 10 * kDegree; ++i)
        Next();
}

TRandom TRandom::FromClock()
{
    return TRandom(static_cast<std::uint32_t>(std::time(nullptr)));
}

std::int32_t TRandom::Next()
{
    // Added as unsigned words, because the sum may overflow and has to wrap.
    const std::uint32_t sum = static_cast<std::uint32_t>(State[Front]) + static_cast<std::uint32_t>(State[Rear]);
    State[Front] = static_cast<std::int32_t>(sum);
    Front = (Front + 1) % kDegree;
    Rear = (Rear + 1) % kDegree;
    return static_cast<std::int32_t>(sum >> 1);
}

int TRandom::Index(int n)
{
    return n != 0 ? Next() % n : 0;
}
