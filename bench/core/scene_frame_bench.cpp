/*
 * Times whole scene frames as the object count grows. The scene is filled once, with every tenth
 * object also running an endless routine and a looping tween, so only RunFrame falls inside the
 * timed loop.
 */
#include <benchmark/benchmark.h>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_manager.h"

namespace {

struct Spinner : eng::Component {
    float angle = 0.0f;
    void Update() override { angle += GetScene().GetTime().DeltaTime(); }
};

eng::Routine Idle() {
    for (;;) co_await eng::WaitSeconds(0.5f);
}

// One frame of a scene the size of the game's: components updating, routines waiting, tweens playing.
void SceneFrame(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    eng::Scene scene(1);
    // Sized up front because the tween lambdas keep references into it, which growth would leave
    // dangling. With 100 objects, i / 10 runs from 0 to 9.
    std::vector<float> values(static_cast<std::size_t>(count / 10 + 1));
    for (int i = 0; i < count; ++i) {
        auto* spinner = scene.CreateObject("o")->AddComponent<Spinner>();
        if (i % 10 == 0) {
            spinner->StartRoutine(Idle());
            float& value = values[static_cast<std::size_t>(i / 10)];
            scene.Tweens().To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, 1.0f, 1.0f)
                ->SetLoops(-1, eng::LoopType::Yoyo);
        }
    }
    for (auto _ : state) scene.RunFrame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(SceneFrame)->Arg(100)->Arg(1000)->Arg(5000);

}  // namespace
