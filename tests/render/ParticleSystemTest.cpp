// Particles are simulated in scaled time, headless too: a burst when shown, nothing left after
// hiding, frozen while paused, repeatable from a seed, never more than the cap.
#include "support/EngineFixture.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"

namespace {
using namespace platform;

class ParticleSystemTest : public testing_support::EngineTest {
 protected:
  // Applies the preset before the active state is set, so a system spawned with `active` false is
  // configured but has not been shown when the test begins. The returned system belongs to the
  // loaded scene.
  ParticleSystem& Spawn(void (*preset)(ParticleSystem&), bool active = true) {
    ParticleSystem* system = nullptr;
    LoadScene("Effects", [&](Scene& scene) {
      GameObject& o = scene.CreateObject("Effect");
      system = &o.AddComponent<ParticleSystem>();
      preset(*system);
      o.SetActive(active);
    });
    return *system;
  }
};

TEST_F(ParticleSystemTest, VanishBurstPlaysEachTimeItIsShown) {
  ParticleSystem& burst = Spawn(ParticleSystem::MakeVanishBurst, false);
  EXPECT_EQ(burst.particleCount(), 0);
  burst.gameObject().SetActive(true);
  // No frame has run since the object was shown, so the burst must be emitted by the activation
  // itself.
  EXPECT_EQ(burst.particleCount(), burst.burst);
  engine->RunSeconds(0.3);
  int midway = burst.particleCount();
  EXPECT_GE(midway, burst.burst);
  // A particle emitted at the very end of `duration` can live for lifetime * (1 + lifetimeSpread).
  // Waiting for the sum of both, plus a small margin, outlasts even that one.
  engine->RunSeconds(burst.duration + burst.lifetime * (1 + burst.lifetimeSpread) + 0.1);
  EXPECT_EQ(burst.particleCount(), 0) << "a burst that is not looping dies out";

  burst.gameObject().SetActive(false);
  burst.gameObject().SetActive(true);
  EXPECT_EQ(burst.particleCount(), burst.burst);
  burst.gameObject().SetActive(false);
  EXPECT_EQ(burst.particleCount(), 0) << "hiding leaves nothing to show when it comes back";
}

TEST_F(ParticleSystemTest, PausedGameFreezesParticles) {
  ParticleSystem& water = Spawn(ParticleSystem::MakeRunningWater);
  engine->RunSeconds(0.5);
  ASSERT_GT(water.particleCount(), 0);
  Time::SetTimeScale(0);
  // A copy, not a reference, so that it keeps the state from the moment of the pause.
  std::vector<Particle> before = water.particles();
  engine->RunSeconds(1);
  ASSERT_EQ(water.particles().size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(water.particles()[i].age, before[i].age);
    EXPECT_EQ(water.particles()[i].position, before[i].position);
  }
  Time::SetTimeScale(1);
  engine->RunSeconds(0.1);
  // Whether the first particle grew older or was replaced by another, its age must differ once
  // time runs again.
  EXPECT_NE(water.particles().front().age, before.front().age);
}

TEST_F(ParticleSystemTest, SameSeedSameParticlesAndTheCapHolds) {
  ParticleSystem& flies = Spawn(ParticleSystem::MakeFlies);
  flies.rate = 1000;  // far more than the cap
  engine->RunSeconds(1);
  EXPECT_EQ(flies.particleCount(), flies.maxParticles);
  // The flies stay around the dirty baby instead of drifting off.
  for (const Particle& p : flies.particles()) EXPECT_LT(p.position.magnitude(), 1.0f);

  std::vector<Vector3> first;
  for (int run = 0; run < 2; ++run) {
    // Clear empties the system and Play restarts it, but neither rewinds the random stream.
    // Simulate is called directly, 30 steps of 1/60 s, so each run covers exactly 0.5 s without
    // the engine advancing it.
    flies.Clear();
    flies.Play();
    for (int i = 0; i < 30; ++i) flies.Simulate(1.0f / 60.0f);
    std::vector<Vector3> positions;
    for (const Particle& p : flies.particles()) positions.push_back(p.position);
    if (run == 0) first = positions;
    else EXPECT_NE(first, positions) << "the random stream goes on between plays";
  }
  // Two fresh systems with the same seed make the same particles.
  ParticleSystem* twins[2] = {};
  LoadScene("Twins", [&](Scene& scene) {
    // A reference to the array slot, so the assignment below fills `twins` itself and not a loop
    // copy.
    for (ParticleSystem*& twin : twins) {
      twin = &scene.CreateObject("Flies").AddComponent<ParticleSystem>();
      ParticleSystem::MakeFlies(*twin);
    }
  });
  engine->RunSeconds(0.5);
  ASSERT_GT(twins[0]->particleCount(), 0);
  // Equal counts come first, because the loop below indexes both lists with the count of one.
  ASSERT_EQ(twins[0]->particleCount(), twins[1]->particleCount());
  for (int i = 0; i < twins[0]->particleCount(); ++i)
    EXPECT_EQ(twins[0]->particles()[i].position, twins[1]->particles()[i].position);
}

TEST_F(ParticleSystemTest, ColourAndSizeFollowTheLife) {
  ParticleSystem& p = Spawn(ParticleSystem::MakeVanishBurst);
  // ColorAt and SizeAt work on any particle, so none has to be emitted. `young` keeps its default
  // age and must give the start values; `old` has used 1 of its 1 second and must give the end
  // values.
  Particle young, old;
  young.lifetime = old.lifetime = 1;
  old.age = 1;
  EXPECT_EQ(p.ColorAt(young), p.startColor);
  EXPECT_EQ(p.ColorAt(old), p.endColor);
  EXPECT_FLOAT_EQ(p.SizeAt(young), p.startSize);
  EXPECT_FLOAT_EQ(p.SizeAt(old), p.endSize);
}

}  // namespace
