// Storage of entities. A big chart holds one entity per value and a rebuild makes them all anew,
// so they come from pools of equal-sized slots carved out of large blocks instead of one heap
// allocation each; a deleted entity's slot goes back to its pool for the next one, and the
// blocks go back to the heap when the last entity is deleted. Callers keep
// creating entities with new and deleting them with delete (CChartEntity routes both here).
#pragma once

#include <cstddef>

namespace entitypool {

// A slot of at least size bytes, aligned for any entity; throws std::bad_alloc when out of memory.
void* Allocate(std::size_t size);
// Gives back a slot that Allocate(size) returned.
void Release(void* p, std::size_t size) noexcept;

// What the pools hold, for tests: slots handed out and not released, and bytes reserved in blocks.
struct Usage {
    std::size_t liveSlots;
    std::size_t blockBytes;
};
Usage GetUsage();

}  // namespace entitypool
