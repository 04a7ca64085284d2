// Ray and sphere casts in the duel's reference scene (bench/DuelScene.h) while it steps, as the
// computer's shot search and the weapons make them: a fan of casts from one fighter towards the
// other after every frame. The argument is the number of casts per frame; only the casts are
// timed, and ns_per_cast is the mean cost of one (the first cast after a step pays for bringing
// the physics world up to date with what moved).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/DuelScene.h"
#include "engine/physics/Physics.h"

namespace {

using duel_scene::DuelScene;
using duel_scene::kU;
using namespace engine;

enum class Cast { Ray, Sphere };

template <Cast kind>
void BM_Cast(benchmark::State& state) {
  const int perFrame = static_cast<int>(state.range(0));
  DuelScene scene;
  int k = 0;
  long long casts = 0, hits = 0;
  double seconds = 0;
  for (auto _ : state) {
    scene.Frame(k++);
    const Vector3 from = scene.AimPoint();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < perFrame; ++i) {
      RaycastHit hit;
      const Vector3 dir = DuelScene::AimDirection(i, perFrame);
      const bool found = kind == Cast::Ray ? Physics::Raycast(from, dir, hit, 30 * kU)
                                           : Physics::SphereCast(from, 0.12f * kU, dir, hit, 30 * kU);
      hits += found;
    }
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(elapsed);
    seconds += elapsed;
    casts += perFrame;
  }
  state.counters["ns_per_cast"] = casts ? seconds * 1e9 / static_cast<double>(casts) : 0;
  state.counters["hit_share"] = casts ? static_cast<double>(hits) / static_cast<double>(casts) : 0;
}
// One cast a frame (each pays for the sync after the step) and a shot search's fan of 32.
void CastSettings(benchmark::internal::Benchmark* b) {
  b->Arg(1)->Arg(32)->Iterations(6000)->UseManualTime()->Unit(benchmark::kMicrosecond);
}
BENCHMARK_TEMPLATE(BM_Cast, Cast::Ray)->Apply(CastSettings);
BENCHMARK_TEMPLATE(BM_Cast, Cast::Sphere)->Apply(CastSettings);

}  // namespace

BENCHMARK_MAIN();
