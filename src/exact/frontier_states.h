#pragma once

// The frontier count's tables of states: the states of one cell, kept in
// chunks, and an index that finds a state of the next cell by its key.
// Only frontier_count.cpp uses them.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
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

// Memory for the large tables, left unwritten. The sweep reads them at
// random, so with small pages nearly every read would also miss the cache
// of page addresses: where the system offers them, huge pages.
struct TFreeMemory {
    void operator()(void *memory) const { std::free(memory); }
};
template <class T>
using TBigArray = std::unique_ptr<T[], TFreeMemory>;
inline constexpr std::size_t kHugePage = std::size_t{2} << 20;

template <class T>
TBigArray<T> AllocateBig(std::size_t count)
{
    std::size_t bytes = count * sizeof(T);
    void *memory = nullptr;
    if (bytes >= kHugePage) {
        bytes = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        memory = std::aligned_alloc(kHugePage, bytes);
#if defined(MADV_HUGEPAGE)
        if (memory)
            madvise(memory, bytes, MADV_HUGEPAGE);
#endif
    } else {
        memory = std::malloc(bytes);
    }
    if (!memory)
        throw std::bad_alloc();
    return TBigArray<T>(static_cast<T *>(memory));
}

// Chunks of entries shared by the two cells the sweep holds: the chunks of
// the cell behind it go back as soon as they are read, and the cell ahead
// takes them, so that the two need little more memory than the larger one.
template <class TValue>
class TChunkPool {
public:
#if defined(__EMSCRIPTEN__)
    static constexpr std::size_t kChunkBytes = std::size_t{256} << 10; // every byte taken is kept
#else
    static constexpr std::size_t kChunkBytes = kHugePage;
#endif
    static constexpr std::size_t kSize = kChunkBytes / sizeof(TEntry<TValue>);
    using TChunk = TBigArray<TEntry<TValue>>;

    TChunk Take()
    {
        if (Free.empty()) {
            ++Allocated;
            return AllocateBig<TEntry<TValue>>(kSize);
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
    std::size_t Bytes() const { return Allocated * kChunkBytes; }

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
    TEntry<TValue> &operator[](std::size_t i) { return Chunks[i / TPool::kSize][i % TPool::kSize]; }

    std::size_t Add(TKey key, const TValue &value)
    {
        if (Count / TPool::kSize == Chunks.size())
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
            if ((i + 1) % TPool::kSize == 0 || i + 1 == Count)
                Pool->Drop(std::move(Chunks[i / TPool::kSize]));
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
        if (!Slots) {
            Resize(64);
        } else if (++Generation > kLastGeneration) {
            std::memset(static_cast<void *>(Slots.get()), 0, SlotCount * sizeof(TSlot));
            Generation = 1;
        }
    }
    void Free()
    {
        Slots.reset();
        SlotCount = 0;
        Generation = 1;
    }
    std::size_t Bytes() const { return SlotCount * sizeof(TSlot); }

    // Makes room for `count` more entries; true when the slots moved, so
    // that probes made before are void.
    template <class TValue>
    bool MakeRoom(TEntries<TValue> &entries, std::size_t count)
    {
        bool grew = false;
        for (; (entries.Size() + count) * 10 >= SlotCount * 7; grew = true)
            Grow(entries);
        return grew;
    }

    static std::uint64_t Hash(TKey key) { return key * 0x9E3779B97F4A7C15u; }
    std::size_t Home(std::uint64_t hash) const { return hash >> Shift; }
    void Fetch(std::uint64_t hash) const { __builtin_prefetch(&Slots[Home(hash)]); }

    // The first slot from which the key's probe must go on: its own, or a
    // free one. Slots only fill, so it stays so until the slots move.
    // Fetches the entry it names.
    template <class TValue>
    std::size_t Probe(TEntries<TValue> &entries, std::uint64_t hash) const
    {
        const std::uint32_t tag = Tag(hash);
        std::size_t slot = Home(hash);
        while (InUse(Slots[slot]) && Slots[slot].Tag != tag)
            slot = (slot + 1) & Mask;
        if (InUse(Slots[slot]))
            __builtin_prefetch(&entries[Slots[slot].Index]);
        return slot;
    }

    // Adds `value` to the entry of `key`, or to a new entry, probing from
    // slot `from`.
    template <class TValue, class TMath>
    void Insert(TEntries<TValue> &entries, TKey key, std::uint64_t hash, std::size_t from, const TValue &value,
                TMath &math)
    {
        const std::uint32_t tag = Tag(hash);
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

private:
    struct TSlot {
        std::uint32_t Index;
        std::uint32_t Tag; // the generation in the top byte, hash bits below
    };
    static constexpr std::uint32_t kLastGeneration = 255;

    std::uint32_t Tag(std::uint64_t hash) const
    {
        return (Generation << 24) | (static_cast<std::uint32_t>(hash >> 16) & 0xFFFFFFu);
    }
    bool InUse(const TSlot &slot) const { return (slot.Tag >> 24) == Generation; }

    void Resize(std::size_t size)
    {
        Slots.reset(); // before the new ones are taken
        Slots = AllocateBig<TSlot>(size);
        std::memset(static_cast<void *>(Slots.get()), 0, size * sizeof(TSlot));
        SlotCount = size;
        Mask = size - 1;
        Shift = 64 - std::countr_zero(size);
        Generation = 1;
    }

    // Twice the slots, the entries placed again.
    template <class TValue>
    void Grow(TEntries<TValue> &entries)
    {
        Resize(SlotCount * 2);
        for (std::size_t i = 0; i < entries.Size(); ++i) {
            const std::uint64_t hash = Hash(entries[i].Key);
            std::size_t slot = hash >> Shift;
            while (InUse(Slots[slot]))
                slot = (slot + 1) & Mask;
            Slots[slot] = {static_cast<std::uint32_t>(i), Tag(hash)};
        }
    }

    TBigArray<TSlot> Slots;
    std::size_t SlotCount = 0;
    std::size_t Mask = 0;
    int Shift = 64;
    std::uint32_t Generation = 1;
};

// Adds values to the entries of their keys in three stages a batch apart:
// first a key's slot is fetched from memory, a batch later the entry that
// slot names, and a batch later still the value is added, so that the reads
// from memory of three batches overlap with the work.
template <class TValue, class TMath>
class TPipelinedAdds {
public:
    TPipelinedAdds(TStateIndex &index, TEntries<TValue> &entries, TMath &math)
        : Index(index), Entries(entries), Math(math)
    {
    }

    // `value` must stay where it is until Finish.
    void Add(TKey key, const TValue &value)
    {
        TStage &in = Stages[In];
        in.Items[in.Count++] = {key, 0, 0, &value};
        if (in.Count == kBatch)
            Advance();
    }

    // Every value added so far is in its entry.
    void Finish()
    {
        for (int stage = 0; stage < 3; ++stage)
            Advance();
    }

private:
    static constexpr std::size_t kBatch = 32;
    struct TItem {
        TKey Key;
        std::uint64_t Hash;
        std::size_t Slot;
        const TValue *Value;
    };
    struct TStage {
        TItem Items[kBatch];
        std::size_t Count = 0;
    };

    void Advance()
    {
        TStage &ready = Stages[(In + 1) % 3], &probing = Stages[(In + 2) % 3], &in = Stages[In];
        if (Index.MakeRoom(Entries, ready.Count))
            for (std::size_t i = 0; i < ready.Count; ++i)
                ready.Items[i].Slot = Index.Home(ready.Items[i].Hash);
        for (std::size_t i = 0; i < ready.Count; ++i) {
            const TItem &item = ready.Items[i];
            Index.Insert(Entries, item.Key, item.Hash, item.Slot, *item.Value, Math);
        }
        ready.Count = 0;
        for (std::size_t i = 0; i < probing.Count; ++i)
            probing.Items[i].Slot = Index.Probe(Entries, probing.Items[i].Hash);
        for (std::size_t i = 0; i < in.Count; ++i) {
            in.Items[i].Hash = TStateIndex::Hash(in.Items[i].Key);
            Index.Fetch(in.Items[i].Hash);
        }
        In = (In + 1) % 3; // the emptied stage takes the next keys
    }

    TStateIndex &Index;
    TEntries<TValue> &Entries;
    TMath &Math;
    TStage Stages[3];
    int In = 0;
};

} // namespace frontier
