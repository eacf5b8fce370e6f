#pragma once

#include <optional>

// The circle removal's random numbers, from the C library's generator.

// Seeds the generator with the calendar time in whole seconds, or with the
// seed fixed by FixRandomSeed.
void SeedRandom();

// The next random number modulo n; 0 when n is 0.
int RandomIndex(int n);

// Makes every later SeedRandom use `seed` instead of the clock, so that
// tests and tools can repeat a removal; std::nullopt returns to the clock.
void FixRandomSeed(std::optional<unsigned> seed);
