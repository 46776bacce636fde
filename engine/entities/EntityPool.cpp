#include "engine/entities/EntityPool.h"

#include <array>
#include <new>
#include <vector>

namespace {

// Slots are multiples of 8 bytes (the alignment entities need: doubles and pointers) up to
// kMaxPooled; bigger objects are rare and go to the heap.
constexpr std::size_t kGrain = 8;
constexpr std::size_t kMaxPooled = 512;
constexpr std::size_t kClasses = kMaxPooled / kGrain;
// Blocks grow with the pool, so a small chart takes little and a big one few blocks.
constexpr std::size_t kFirstBlock = 16 * 1024;
constexpr std::size_t kMaxBlock = 1024 * 1024;

struct FreeSlot {
    FreeSlot* next;
};

struct SizeClass {
    FreeSlot* free = nullptr;
    char* cursor = nullptr;  // the unused rest of the newest block
    char* end = nullptr;
    std::size_t nextBlock = kFirstBlock;
};

// Process-wide, without locking: the chart runs on one thread (as its identifiers do).
struct Pools {
    std::array<SizeClass, kClasses> classes{};
    std::vector<void*> blocks;
    std::size_t live = 0;
    std::size_t blockBytes = 0;

    ~Pools() { FreeBlocks(); }

    // Every block back to the heap and the classes empty: only when no slot is handed out.
    void FreeBlocks()
    {
        for (void* b : blocks) ::operator delete(b);
        blocks.clear();
        blocks.shrink_to_fit();
        classes = {};
        blockBytes = 0;
    }
};

// Never destroyed before the last entity: entities may outlive static objects of other files.
Pools& ThePools()
{
    static Pools* pools = new Pools;
    return *pools;
}

}  // namespace

namespace entitypool {

void* Allocate(std::size_t size)
{
    if (size == 0) size = 1;
    if (size > kMaxPooled) return ::operator new(size);
    const std::size_t slot = (size + kGrain - 1) / kGrain * kGrain;
    Pools& pools = ThePools();
    SizeClass& c = pools.classes[slot / kGrain - 1];
    ++pools.live;
    if (c.free) {
        FreeSlot* s = c.free;
        c.free = s->next;
        return s;
    }
    if (static_cast<std::size_t>(c.end - c.cursor) < slot) {
        const std::size_t bytes = c.nextBlock / slot * slot;
        pools.blocks.reserve(pools.blocks.size() + 1);
        char* block = static_cast<char*>(::operator new(bytes));
        pools.blocks.push_back(block);
        pools.blockBytes += bytes;
        c.cursor = block;
        c.end = block + bytes;
        if (c.nextBlock < kMaxBlock) c.nextBlock *= 2;
    }
    void* p = c.cursor;
    c.cursor += slot;
    return p;
}

void Release(void* p, std::size_t size) noexcept
{
    if (!p) return;
    if (size == 0) size = 1;
    if (size > kMaxPooled) {
        ::operator delete(p);
        return;
    }
    const std::size_t slot = (size + kGrain - 1) / kGrain * kGrain;
    Pools& pools = ThePools();
    SizeClass& c = pools.classes[slot / kGrain - 1];
    auto* s = static_cast<FreeSlot*>(p);
    s->next = c.free;
    c.free = s;
    // The last entity gone (a chart torn down, not yet rebuilt): a big chart's blocks do not
    // stay with the process for the small charts after it.
    if (--pools.live == 0) pools.FreeBlocks();
}

Usage GetUsage()
{
    Pools& pools = ThePools();
    return Usage{pools.live, pools.blockBytes};
}

}  // namespace entitypool
