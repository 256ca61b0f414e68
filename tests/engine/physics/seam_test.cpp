#include <cmath>
#include <ostream>

#include "physics_fixture.h"

namespace physics_test {
namespace {

// Floors whose tops are flush, as a stage lays them: the row shown lowest stands on the ground line
// over the ground, and pieces of a row may meet end to end. A runner crossing onto a one-way piece
// must not catch on its corner (the hero would stand still, pressing on, until it jumps).
struct Seam {
  const char* name;
  bool groundBeneath;  // a solid ground under everything; else a second one-way piece before it
  float speed;         // the runner's run speed; negative runs right to left
};

void PrintTo(const Seam& seam, std::ostream* out) {
  *out << seam.name;
}

// Every floor's top is at y = 0, and the seam at x = 0: the runner runs onto a one-way piece there.
constexpr float TOP = 0.0f;
constexpr float PIECE_THICKNESS = 0.4f;
// The hero's body: 0.5 x 0.9, its mass and gravity scale, no friction.
constexpr Vec2 RUNNER_SIZE{0.5f, 0.9f};
constexpr float RUNNER_MASS = 0.215f;
constexpr float RUNNER_GRAVITY = 2.5f;
constexpr float STEP = 0.02f;
// Whether a runner catches depends on where its edge is at the step it reaches the corner, so
// each crossing is run from starts spread over one step's travel.
constexpr int PHASES = 16;

class SeamTest : public PhysicsTest, public ::testing::WithParamInterface<Seam> {};

TEST_P(SeamTest, RunnerKeepsItsSpeedAcrossTheSeam) {
  const Seam& seam = GetParam();
  const float direction = seam.speed > 0.0f ? 1.0f : -1.0f;
  if (seam.groundBeneath) {
    Box("ground", {0.0f, TOP - 0.25f}, {8.0f, 0.5f});
  } else {
    Box("before", {-direction * 2.0f, TOP - PIECE_THICKNESS * 0.5f}, {4.0f, PIECE_THICKNESS})
        .GetComponent<BoxCollider2D>()
        ->SetOneWay(true);
  }
  Box("piece", {direction * 2.0f, TOP - PIECE_THICKNESS * 0.5f}, {4.0f, PIECE_THICKNESS})
      .GetComponent<BoxCollider2D>()
      ->SetOneWay(true);
  const float rest = TOP + RUNNER_SIZE.y * 0.5f;
  for (int phase = 0; phase < PHASES; ++phase) {
    const float startX =
        -direction * (1.5f + std::abs(seam.speed) * STEP * static_cast<float>(phase) / PHASES);
    Node& runner = Box("runner", {startX, rest}, RUNNER_SIZE, true);
    runner.GetComponent<BoxCollider2D>()->SetFriction(0.0f);
    auto& body = *runner.GetComponent<Rigidbody2D>();
    body.SetMass(RUNNER_MASS);
    body.SetGravityScale(RUNNER_GRAVITY);
    body.SetSleepingAllowed(false);
    Frames(5);

    // Three units: the seam lies half way.
    const int frames = static_cast<int>(3.0f / std::abs(seam.speed) / STEP);
    for (int frame = 0; frame < frames; ++frame) {
      body.SetVelocity({seam.speed, body.Velocity().y});
      Frames(1);
      ASSERT_NEAR(body.Velocity().x, seam.speed, 1e-3f)
          << "caught at x = " << runner.Position().x << ", phase " << phase;
      ASSERT_NEAR(runner.Position().y, rest, 0.02f)
          << "left the floor at x = " << runner.Position().x << ", phase " << phase;
    }
    EXPECT_NEAR(runner.Position().x, startX + seam.speed * STEP * static_cast<float>(frames),
                0.01f);
    engine.Destroy(runner);
    Frames(1);
  }
}

INSTANTIATE_TEST_SUITE_P(Seams, SeamTest,
                         ::testing::Values(Seam{"FromTheGroundOntoARowOnIt", true, 2.0f},
                                           Seam{"FromTheGroundOntoARowOnItLeftwards", true, -2.0f},
                                           Seam{"FromTheGroundOntoARowDashing", true, 4.0f},
                                           Seam{"FromPieceToPieceOfARow", false, 2.0f},
                                           Seam{"FromPieceToPieceOfARowLeftwards", false, -2.0f}),
                         [](const ::testing::TestParamInfo<Seam>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace physics_test
