#pragma once

namespace eng {

// The C library's heap, tuned for a game that makes and drops large buffers (images, meshes,
// captures) level after level: what is freed goes back to the system instead of staying mapped to
// the process, so the resident size follows what the game holds.
class Heap {
public:
    // Large blocks come straight from the system and return to it when freed, whatever sizes were
    // freed before. Call once, before the game allocates much.
    static void ReturnLargeBlocksToSystem();
    // Gives the free pages inside the heap back to the system. Takes a few milliseconds: call it
    // between screens.
    static void ReleaseFreePages();
};

}  // namespace eng
