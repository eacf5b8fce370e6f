#pragma once

// The frontier count's tables of states: the states of one cell, kept in
// chunks, and an index that finds a state of the next cell by its key.
// Only frontier_count.cpp uses them.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <memory>
#include <utility>
#include <vector>

namespace frontier {

// Hands memory freed in the middle of the heap back to the system, where
// the C library keeps it otherwise (a sweep's values widen once or twice,
// each time freeing all of its states at once).
inline void ReturnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

using TKey = std::uint64_t;

template <class TValue>
struct TEntry {
    TKey Key;
    TValue Value;
};

// Chunks of entries shared by the two cells the sweep holds: the chunks of
// the cell behind it go back as soon as they are read, and the cell ahead
// takes them, so that the two need little more memory than the larger one.
template <class TValue>
class TChunkPool {
public:
    static constexpr int kBits = 15;
    static constexpr std::size_t kSize = std::size_t{1} << kBits;
    using TChunk = std::unique_ptr<TEntry<TValue>[]>;

    TChunk Take()
    {
        if (Free.empty()) {
            ++Allocated;
            return TChunk(new TEntry<TValue>[kSize]); // left unwritten until used
        }
        TChunk chunk = std::move(Free.back());
        Free.pop_back();
        return chunk;
    }
    void Give(TChunk chunk) { Free.push_back(std::move(chunk)); }
    void Drop(TChunk chunk)
    {
        chunk.reset();
        --Allocated;
    }
    // Frees the chunks nobody holds.
    void Trim()
    {
        Allocated -= Free.size();
        std::vector<TChunk>().swap(Free);
    }
    std::size_t Bytes() const { return Allocated * kSize * sizeof(TEntry<TValue>); }

private:
    std::vector<TChunk> Free;
    std::size_t Allocated = 0;
};

// The states of one cell in the order they came.
template <class TValue>
class TEntries {
public:
    using TPool = TChunkPool<TValue>;
    explicit TEntries(TPool &pool) : Pool(&pool) {}
    TEntries(const TEntries &) = delete;
    TEntries &operator=(const TEntries &) = delete;
    ~TEntries() { Clear(); }

    std::size_t Size() const { return Count; }
    TEntry<TValue> &operator[](std::size_t i) { return Chunks[i >> TPool::kBits][i & (TPool::kSize - 1)]; }

    std::size_t Add(TKey key, const TValue &value)
    {
        if ((Count >> TPool::kBits) == Chunks.size())
            Chunks.push_back(Pool->Take());
        (*this)[Count] = {key, value};
        return Count++;
    }

    // Hands chunk `k`, read to its end, back to the pool.
    void Release(std::size_t k) { Pool->Give(std::move(Chunks[k])); }

    void Clear()
    {
        for (auto &chunk : Chunks)
            if (chunk)
                Pool->Give(std::move(chunk));
        Chunks.clear();
        Count = 0;
    }

    // Calls `visit` with each entry in order, freeing the chunks behind it;
    // ends empty.
    template <class TVisit>
    void Drain(TVisit visit)
    {
        for (std::size_t i = 0; i < Count; ++i) {
            visit((*this)[i]);
            if (((i + 1) & (TPool::kSize - 1)) == 0 || i + 1 == Count)
                Pool->Drop(std::move(Chunks[i >> TPool::kBits]));
        }
        Chunks.clear();
        Count = 0;
        Pool->Trim();
        ReturnFreedMemory();
    }

    friend void swap(TEntries &a, TEntries &b) noexcept
    {
        std::swap(a.Pool, b.Pool);
        std::swap(a.Chunks, b.Chunks);
        std::swap(a.Count, b.Count);
    }

private:
    TPool *Pool;
    std::vector<typename TPool::TChunk> Chunks;
    std::size_t Count = 0;
};

// Finds the entry of a key among the states of the next cell, by open
// addressing. A slot holds the entry's number and, beside the generation
// it was written in, more bits of the key's hash, so that a probe reads the
// entry only where those agree. A slot of an older generation is free: a
// new cell starts by counting the generation on, not by clearing memory.
class TStateIndex {
public:
    void Clear()
    {
        if (Slots.empty()) {
            Resize(64);
        } else if (++Generation > kLastGeneration) {
            std::memset(static_cast<void *>(Slots.data()), 0, Slots.size() * sizeof(TSlot));
            Generation = 1;
        }
    }
    void Free()
    {
        std::vector<TSlot>().swap(Slots);
        Generation = 1;
    }
    std::size_t Bytes() const { return Slots.capacity() * sizeof(TSlot); }

    static constexpr std::size_t kMaxBatch = 64;

    // Adds each of `count` values (at most kMaxBatch) to the entry of its
    // key, or to a new entry. The slots of all are fetched first, then the
    // entries they are likely to name, so that the reads from memory of the
    // whole batch overlap.
    template <class TValue, class TMath>
    void AddBatch(TEntries<TValue> &entries, const TKey *keys, const TValue *const *values, std::size_t count,
                  TMath &math)
    {
        while ((entries.Size() + count) * 10 >= Slots.size() * 7)
            Grow(entries);
        std::uint64_t hashes[kMaxBatch];
        for (std::size_t i = 0; i < count; ++i) {
            hashes[i] = Hash(keys[i]);
            __builtin_prefetch(&Slots[hashes[i] >> Shift]);
        }
        // Slots only fill, so a probe may go on from where this one stopped.
        std::size_t starts[kMaxBatch];
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t tag = Tag(hashes[i]);
            std::size_t slot = hashes[i] >> Shift;
            while (InUse(Slots[slot]) && Slots[slot].Tag != tag)
                slot = (slot + 1) & Mask;
            starts[i] = slot;
            if (InUse(Slots[slot]))
                __builtin_prefetch(&entries[Slots[slot].Index]);
        }
        for (std::size_t i = 0; i < count; ++i)
            Insert(entries, keys[i], Tag(hashes[i]), starts[i], *values[i], math);
    }

private:
    struct TSlot {
        std::uint32_t Index;
        std::uint32_t Tag; // the generation in the top byte, hash bits below
    };
    static constexpr std::uint32_t kLastGeneration = 255;

    static std::uint64_t Hash(TKey key) { return key * 0x9E3779B97F4A7C15u; }
    std::uint32_t Tag(std::uint64_t hash) const
    {
        return (Generation << 24) | (static_cast<std::uint32_t>(hash >> 16) & 0xFFFFFFu);
    }
    bool InUse(const TSlot &slot) const { return (slot.Tag >> 24) == Generation; }

    template <class TValue, class TMath>
    void Insert(TEntries<TValue> &entries, TKey key, std::uint32_t tag, std::size_t from, const TValue &value,
                TMath &math)
    {
        for (std::size_t slot = from;; slot = (slot + 1) & Mask) {
            TSlot &probe = Slots[slot];
            if (!InUse(probe)) {
                probe = {static_cast<std::uint32_t>(entries.Add(key, value)), tag};
                return;
            }
            if (probe.Tag == tag && entries[probe.Index].Key == key) {
                math.Add(entries[probe.Index].Value, value);
                return;
            }
        }
    }

    void Resize(std::size_t size)
    {
        Slots.assign(size, TSlot{0, 0});
        Mask = size - 1;
        Shift = 64 - std::countr_zero(size);
        Generation = 1;
    }

    // Twice the slots, the entries placed again.
    template <class TValue>
    void Grow(TEntries<TValue> &entries)
    {
        Resize(Slots.size() * 2);
        for (std::size_t i = 0; i < entries.Size(); ++i) {
            const std::uint64_t hash = Hash(entries[i].Key);
            std::size_t slot = hash >> Shift;
            while (InUse(Slots[slot]))
                slot = (slot + 1) & Mask;
            Slots[slot] = {static_cast<std::uint32_t>(i), Tag(hash)};
        }
    }

    std::vector<TSlot> Slots;
    std::size_t Mask = 0;
    int Shift = 64;
    std::uint32_t Generation = 1;
};

} // namespace frontier
