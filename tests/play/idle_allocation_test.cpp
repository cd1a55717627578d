// Replacing the global allocator pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/scene.h"
#include "game/scene/game_scene.h"
#include "tests/play/game_process.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

TEST(IdleAllocationTest, WarmGameSceneWaitingForThePlayerAllocatesNothing) {
    eng::Scene scene(3);
    dye::GameScene game(scene, dye::testing::PlaySceneOptions("idle"));
    for (int i = 0; i < 120; ++i) scene.RunFrame(1.0f / 60.0f);

    allocations = 0;
    counting = true;
    for (int i = 0; i < 600; ++i) scene.RunFrame(1.0f / 60.0f);
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
}

}  // namespace
