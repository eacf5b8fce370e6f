#pragma once

#include <bit>
#include <cstdint>
#include <vector>

// One bit per cell, and the first cell whose bit is set in reading order:
// the next cell a scan of the board row by row would stop at.
class TCellBits {
public:
    explicit TCellBits(int cells) : Words((cells + 63) / 64, 0) {}

    void Set(int cell, bool on)
    {
        const std::uint64_t bit = std::uint64_t{1} << (cell & 63);
        if (on)
            Words[cell >> 6] |= bit;
        else
            Words[cell >> 6] &= ~bit;
    }

    // The first cell set, or -1.
    int First() const
    {
        for (std::size_t word = 0; word < Words.size(); ++word)
            if (Words[word] != 0)
                return static_cast<int>(word * 64) + std::countr_zero(Words[word]);
        return -1;
    }

private:
    std::vector<std::uint64_t> Words;
};
