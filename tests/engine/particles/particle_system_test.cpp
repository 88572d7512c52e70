/*
 * Builds particle systems from short JSON texts, runs them for a set time and compares counts and
 * positions with figures worked out by hand. Effect writes one object with its settings and nested
 * children, and Make builds it and hands back its system. Most effects have a long lifetime or no
 * speed, so that just the behaviour under test changes the result.
 */
#include "engine/particles/particle_system.h"

#include "tests/support/engine_test.h"

namespace engine {
namespace {

class ParticleWitness final : public Component {
 public:
  void OnParticlesStopped() override { ++stops; }

  int stops = 0;
};
ENGINE_COMPONENT(ParticleWitness);

class ParticleSystemTest : public EngineTest {
 protected:
  // The settings follow a comma, so they may not be empty, or the JSON would be malformed.
  static std::string Effect(const std::string& name, const std::string& settings, const std::string& children = "") {
    return R"({"name": ")" + name + R"(", "components": [{"type": "ParticleSystem", )" + settings +
           R"(}], "children": [)" + children + "]}";
  }
  ParticleSystem& Make(const std::string& settings, const std::string& children = "") {
    return *Build(Effect("Effect", settings, children)).Get<ParticleSystem>();
  }
};

TEST_F(ParticleSystemTest, RatesAndBurstsAddUpOverLoops) {
  ParticleSystem& system = Make(R"("rateOverTime": 10, "bursts": [{"count": 5}, {"time": 0.5, "count": 2}],
                                   "startLifetime": 9, "startDelay": 0.5)");
  RunSeconds(0.45f);
  EXPECT_EQ(system.Count(), 0);
  RunSeconds(2.3f);
  // After the delay 2.25 of the 2.75 seconds count. The rate gives 22, the burst of 5 comes at 0,
  // 1 and 2 seconds, and the burst of 2 at 0.5 and 1.5, which makes 41. No particle dies, since
  // each lives for 9 seconds.
  EXPECT_EQ(system.Count(), 22 + 3 * 5 + 2 * 2);

  system.emissionEnabled = false;
  RunSeconds(1);
  EXPECT_EQ(system.Count(), 41);
  system.maxParticles = 50;
  // An explicit Emit works with emission switched off, but only fills the 9 places left below the
  // maximum.
  system.Emit(1000);
  EXPECT_EQ(system.Count(), 50);
}

TEST_F(ParticleSystemTest, AMovingEmitterLeavesAnEvenTrailButATeleportNone) {
  ParticleSystem& system = Make(R"("rateOverDistance": 4, "startSpeed": 0)");
  RunFrames();
  for (int frame = 0; frame < 3; ++frame) {
    system.Owner().Move({1, 0, 0});
    RunFrames();
  }
  system.Owner().Move({100, 0, 0});
  RunFrames();
  // Three moves of one unit at 4 particles per unit make 12, spaced 0.25 apart. The jump of 100
  // would have added 400.
  ASSERT_EQ(system.Count(), 12);
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(system.Particles()[i].position.x, 0.25f * static_cast<float>(i + 1), 1e-4f);
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheirObjectAndStillFallDown) {
  ParticleSystem& system = Make(R"("space": "Local", "startSpeed": 0, "gravity": 1, "startLifetime": 2)");
  system.Owner().SetAngle(90);
  system.Emit(1);
  system.Owner().SetPosition(Vec2(7, 0));
  RunSeconds(1);
  const Vec2 position = system.WorldPosition(system.Particles()[0]);
  EXPECT_NEAR(position.x, 7, 1e-3f);
  // Half of 9.8 times one second squared is 4.9, and the tolerance allows for the fall being added
  // up in steps. If gravity turned with the object, the particle would drift along x instead.
  EXPECT_NEAR(position.y, -4.9f, 0.1f);
  EXPECT_TRUE(system.WorldBounds().Contains(position));
}

TEST_F(ParticleSystemTest, PlaysPausesAndStopsWithItsChildren) {
  const std::string stream = R"("playOnEnable": false, "rateOverTime": 30, "startLifetime": 0.5)";
  ParticleSystem& system = Make(stream, Effect("Child", stream));
  const ParticleSystem& child = *system.Owner().Child(0).Get<ParticleSystem>();
  const auto& witness = system.Owner().Add<ParticleWitness>();
  system.Play();
  RunFrames(20);
  system.Pause();
  const int count = child.Count();
  RunSeconds(2);
  EXPECT_GT(count, 0);
  EXPECT_EQ(child.Count(), count);

  system.Play();
  // Twenty frames of a sixtieth make a third of a second. The two paused seconds do not count, and
  // Play goes on from there.
  EXPECT_NEAR(child.Time(), 1.f / 3, 1e-3f);
  system.Stop();
  RunFrames();
  EXPECT_FALSE(child.IsPlaying());
  EXPECT_TRUE(child.IsAlive());
  // Stopping ends emission only. The callback waits until the last particles, which live for half
  // a second, are gone.
  EXPECT_EQ(witness.stops, 0);
  RunSeconds(1);
  EXPECT_FALSE(child.IsAlive());
  EXPECT_EQ(witness.stops, 1);
}

TEST_F(ParticleSystemTest, ASubEmitterBurstsWhereAParticleDiesAndOutlastsADisposableParent) {
  // Held through Ref because the system destroys itself during the test, and a Ref then tests as
  // false.
  const Ref system = Make(R"("looping": false, "duration": 0.1, "bursts": [{"count": 2}], "startLifetime": 9,
                             "startColor": "#ff0000", "stopAction": "Destroy",
                             "subEmitters": [{"system": "Pop", "inheritColor": true}])",
                          Effect("Pop", R"("playOnEnable": false, "bursts": [{"count": 3}], "startSpeed": 0)"));
  const Ref<ParticleSystem> pop = system->Owner().Child(0).Get<ParticleSystem>();
  RunFrames(10);
  for (Particle& particle : system->Particles()) {
    particle.position = {4, 2, 0};
    // Ends both particles at a known spot, so the two deaths with a burst of 3 each give 6 new
    // ones there.
    particle.remainingLifetime = 0;
  }
  RunFrames(30);
  ASSERT_EQ(pop->Count(), 6);
  EXPECT_EQ(pop->Particles()[0].position, Vec3(4, 2, 0));
  EXPECT_EQ(pop->Particles()[0].color, (Color{1, 0, 0, 1}));
  RunSeconds(1);
  EXPECT_FALSE(system);
}

TEST_F(ParticleSystemTest, AParticleDiesOnACollider) {
  Build(R"({"name": "Ground", "position": [0, -3], "components": [{"type": "BoxCollider", "size": [4, 2]}]})");
  ParticleSystem& system =
      Make(R"("direction": -90, "spread": 0, "startSpeed": 4, "startLifetime": 9, "collidesWith": "all")");
  system.Emit(1);
  // The top of the ground is at -3 + 1 = -2, which a speed of 4 reaches after 0.5 seconds. At 0.4
  // the particle is at -1.6 and alive, and by 0.6 it has hit.
  RunSeconds(0.4f);
  EXPECT_EQ(system.Count(), 1);
  RunSeconds(0.2f);
  EXPECT_EQ(system.Count(), 0);
}

}  // namespace
}  // namespace engine
