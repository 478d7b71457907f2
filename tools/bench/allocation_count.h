// The bench replaces the global operator new to count heap allocations: every benchmark may read the count around
// the code it wants to show allocates nothing.
#pragma once

/// Heap allocations made by the program so far.
long AllocationCount();
