#include "generator/random.h"

#include <cstdlib>
#include <ctime>

namespace {

std::optional<unsigned> fixedSeed;

} // namespace

void SeedRandom()
{
    std::srand(fixedSeed ? *fixedSeed : static_cast<unsigned>(std::time(nullptr)));
}

int RandomIndex(int n)
{
    return n != 0 ? std::rand() % n : 0;
}

void FixRandomSeed(std::optional<unsigned> seed)
{
    fixedSeed = seed;
}
