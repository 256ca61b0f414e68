#include "hero_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "rim.h"
#include "shapes.h"

namespace assetgen {
namespace {

constexpr float TAU = 6.2831853f;
constexpr Rgba INK{0.08f, 0.07f, 0.12f, 1.0f};
constexpr Rgba WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Rgba STEEL{0.80f, 0.84f, 0.90f, 1.0f};
constexpr Rgba WOOD{0.58f, 0.38f, 0.22f, 1.0f};
constexpr Rgba GOLD{1.0f, 0.80f, 0.25f, 1.0f};
constexpr Rgba BOOTS{0.30f, 0.20f, 0.14f, 1.0f};
// A frame of a one-unit hero; the Titan's is scaled up with it.
constexpr float FRAME_SIZE = 130.0f;
// The feet stand this far above the frame's lower edge, so their outline is not cut.
constexpr float FOOT_MARGIN = 3.0f;

enum class Gear { SWORD, NINJA, MAGE, KNIGHT, ARCHER, TITAN };

struct Look {
  int id;
  Rgba tunic;
  Rgba trousers;
  Rgba skin;
  Rgba hair;
  Gear gear;
  // Size against a one-unit hero, and how broad the body is.
  float scale;
  float bulk;
};

constexpr Look LOOKS[] = {
    {0,
     {0.88f, 0.28f, 0.24f, 1.0f},
     {0.36f, 0.26f, 0.20f, 1.0f},
     {0.98f, 0.82f, 0.66f, 1.0f},
     {0.58f, 0.32f, 0.12f, 1.0f},
     Gear::SWORD,
     1.0f,
     1.0f},
    {1,
     {0.22f, 0.24f, 0.38f, 1.0f},
     {0.17f, 0.18f, 0.28f, 1.0f},
     {0.98f, 0.82f, 0.66f, 1.0f},
     {0.12f, 0.10f, 0.14f, 1.0f},
     Gear::NINJA,
     1.0f,
     0.92f},
    {2,
     {0.52f, 0.32f, 0.80f, 1.0f},
     {0.38f, 0.24f, 0.60f, 1.0f},
     {0.98f, 0.82f, 0.66f, 1.0f},
     {0.92f, 0.92f, 0.96f, 1.0f},
     Gear::MAGE,
     1.0f,
     1.0f},
    {3,
     {0.64f, 0.70f, 0.80f, 1.0f},
     {0.42f, 0.48f, 0.60f, 1.0f},
     {0.98f, 0.82f, 0.66f, 1.0f},
     {0.95f, 0.80f, 0.35f, 1.0f},
     Gear::KNIGHT,
     1.0f,
     1.1f},
    {4,
     {0.32f, 0.64f, 0.30f, 1.0f},
     {0.48f, 0.34f, 0.22f, 1.0f},
     {0.98f, 0.82f, 0.66f, 1.0f},
     {0.90f, 0.52f, 0.18f, 1.0f},
     Gear::ARCHER,
     1.0f,
     0.95f},
    {10,
     {0.92f, 0.64f, 0.20f, 1.0f},
     {0.50f, 0.30f, 0.18f, 1.0f},
     {0.92f, 0.72f, 0.56f, 1.0f},
     {0.85f, 0.30f, 0.15f, 1.0f},
     Gear::TITAN,
     1.4f,
     1.3f},
};

enum class Face { CALM, BLINK, HAPPY, EFFORT, SURPRISED, PAIN, DAZED };

// Joint angles in radians: 0 hangs straight down, positive swings forward (the way the hero
// faces). Knees bend the lower leg back; a positive elbow bends the forearm forward.
struct Pose {
  float hipFront = 0.0f, kneeFront = 0.0f, hipBack = 0.0f, kneeBack = 0.0f;
  float shoulderFront = 0.0f, elbowFront = 0.0f, shoulderBack = 0.0f, elbowBack = 0.0f;
  float lean = 0.0f;
  Face face = Face::CALM;
  bool sparkles = false;
};

// A pose from its joint angles, hips and knees first, then shoulders and elbows, the lean.
Pose Joints(std::array<float, 9> angles, Face face, bool sparkles = false) {
  return {angles[0], angles[1], angles[2], angles[3], angles[4], angles[5],
          angles[6], angles[7], angles[8], face,      sparkles};
}

// A running stride at `phase` of the cycle, `reach` times the full one.
Pose Stride(float phase, float reach) {
  const float stride = std::sin(TAU * (phase + 0.25f));
  Pose pose;
  pose.hipFront = 0.75f * reach * stride;
  pose.hipBack = -0.75f * reach * stride;
  pose.kneeFront = 0.25f + 0.9f * reach * std::max(0.0f, -stride);
  pose.kneeBack = 0.25f + 0.9f * reach * std::max(0.0f, stride);
  pose.shoulderFront = -0.8f * reach * stride;
  pose.shoulderBack = 0.8f * reach * stride;
  pose.elbowFront = pose.elbowBack = 1.3f;
  pose.lean = 0.18f;
  return pose;
}

// The pose of `clip` at `phase` (0..1 through the clip); an unknown clip stands still. A raised
// front arm reaches out past the big head (about level, the forearm bent up), never across the
// face.
Pose PoseFor(const std::string& clip, float phase) {
  // The second half of a clip of two or more frames.
  const bool later = phase >= 0.5f;
  if (clip == "run") return Stride(phase, 1.0f);
  if (clip == "jump") {
    // Rising: knees drawn up, arms reaching; the second frame tucks a little more.
    const float tuck = later ? 0.25f : 0.0f;
    return Joints(
        {1.2f + tuck, 1.6f + tuck, -0.2f, 0.5f + tuck, 1.4f + tuck, 0.2f, -1.3f - tuck, 0.3f, 0.1f},
        Face::EFFORT);
  }
  if (clip == "fall") {
    // Dropping: legs dangle, arms flap overhead.
    const float flap = later ? 0.3f : -0.1f;
    return Joints({0.35f, 0.5f, -0.25f, 0.8f, 1.7f + flap, 0.4f, -2.3f - flap, -0.4f, -0.05f},
                  Face::SURPRISED);
  }
  if (clip == "land") {
    // A squat that takes the fall, then rising out of it.
    if (!later)
      return Joints({1.2f, 2.0f, 0.7f, 1.8f, 0.6f, 0.7f, -0.7f, 0.5f, 0.38f}, Face::EFFORT);
    return Joints({0.6f, 1.0f, 0.25f, 0.9f, 0.4f, 0.6f, -0.4f, 0.4f, 0.24f}, Face::CALM);
  }
  if (clip == "double_jump") {
    // A spring off the air, a tight tuck, then opening out.
    if (phase < 0.3f)
      return Joints({0.3f, 0.4f, -0.3f, 0.6f, 1.8f, 0.3f, -2.6f, -0.2f, 0.0f}, Face::HAPPY);
    if (phase < 0.6f)
      return Joints({1.5f, 2.2f, 1.0f, 2.0f, 1.5f, 0.3f, -1.8f, -0.3f, 0.35f}, Face::HAPPY);
    return Joints({1.0f, 1.4f, 0.3f, 1.0f, 1.8f, 0.3f, -1.6f, 0.2f, 0.25f}, Face::HAPPY);
  }
  if (clip == "hurt") {
    // Stumbling on, thrown back, wincing.
    Pose pose = Stride(phase, 0.45f);
    pose.shoulderFront = 1.1f;
    pose.elbowFront = 0.8f;
    pose.shoulderBack = -1.9f;
    pose.elbowBack = -0.3f;
    pose.lean = -0.28f;
    pose.face = Face::PAIN;
    return pose;
  }
  if (clip == "dead" && phase < 0.2f) {
    // The blow, before the dazed fall.
    return Joints({0.5f, 0.3f, -0.3f, 0.6f, 1.9f, 0.2f, -2.5f, -0.3f, -0.35f}, Face::PAIN);
  }
  if (clip == "dead" || clip == "dead_done") {
    return Joints({0.6f, 0.3f, -0.5f, 0.3f, 1.5f, 0.8f, -2.2f, -0.4f, -0.25f}, Face::DAZED);
  }
  if (clip == "born") {
    if (!later)
      return Joints({0.15f, 0.1f, -0.15f, 0.1f, 1.5f, 0.7f, -2.0f, -0.6f, 0.0f}, Face::HAPPY, true);
    return Joints({0.1f, 0.1f, -0.1f, 0.1f, 1.8f, 0.5f, -2.6f, -0.2f, 0.0f}, Face::HAPPY, true);
  }
  if (clip == "revive") {
    // Getting up, standing, then arms raised.
    if (phase < 0.3f)
      return Joints({0.9f, 1.5f, 0.5f, 1.3f, 0.7f, 0.5f, -0.7f, 0.3f, 0.3f}, Face::BLINK, true);
    if (phase < 0.6f)
      return Joints({0.1f, 0.1f, -0.1f, 0.1f, 1.6f, 0.2f, -1.6f, -0.2f, 0.0f}, Face::HAPPY, true);
    return Joints({0.1f, 0.1f, -0.1f, 0.1f, 1.8f, 0.6f, -2.7f, -0.1f, 0.0f}, Face::HAPPY, true);
  }
  // Idle, and anything else: a gentle breath, and a blink late in it.
  const float breath = std::sin(TAU * phase);
  return Joints({0.08f, 0.05f, -0.08f, 0.05f, 0.15f + 0.05f * breath, 0.3f, -0.1f - 0.04f * breath,
                 0.3f, 0.02f * breath},
                phase >= 0.75f ? Face::BLINK : Face::CALM);
}

Point Add(Point a, Point b) {
  return {a.x + b.x, a.y + b.y};
}

Point Scale(Point a, float factor) {
  return {a.x * factor, a.y * factor};
}

// A direction at `angle` from straight down, in the figure's y-up space.
Point Down(float angle) {
  return {std::sin(angle), -std::cos(angle)};
}

Point Rotate(Point a, float angle) {
  return {a.x * std::cos(angle) - a.y * std::sin(angle),
          a.x * std::sin(angle) + a.y * std::cos(angle)};
}

struct Limb {
  Point root, joint, end;
};

Limb Bend(Point root, float angle, float bend, float upper, float lower) {
  const Point joint = Add(root, Scale(Down(angle), upper));
  return {root, joint, Add(joint, Scale(Down(angle + bend), lower))};
}

// The hero's joints in a y-up space with the feet on y = 0, sized for a one-unit hero.
struct Skeleton {
  Limb legFront, legBack, armFront, armBack;
  Point hip, neck, head;
  float headRadius = 20.0f;
  float bodyRadius = 14.0f;
};

Skeleton Build(const Pose& pose, const Look& look) {
  constexpr float HIP_Y = 30.0f;
  Skeleton bones;
  bones.bodyRadius = 14.0f * look.bulk;
  bones.hip = {0.0f, HIP_Y};
  bones.neck = Add(bones.hip, Scale({std::sin(pose.lean), std::cos(pose.lean)}, 20.0f));
  bones.head = Add(bones.neck, Rotate({2.0f, 19.0f}, -pose.lean * 0.5f));
  const Point hipFront = Add(bones.hip, {3.0f, 0.0f});
  const Point hipBack = Add(bones.hip, {-3.0f, 0.0f});
  // Knees bend the other way from elbows: a negative bend turns the lower leg back.
  bones.legFront = Bend(hipFront, pose.hipFront, -pose.kneeFront, 15.0f, 14.0f);
  bones.legBack = Bend(hipBack, pose.hipBack, -pose.kneeBack, 15.0f, 14.0f);
  const Point shoulder = Add(bones.neck, Rotate({0.0f, -5.0f}, -pose.lean));
  bones.armFront =
      Bend(Add(shoulder, {2.0f, 0.0f}), pose.shoulderFront, pose.elbowFront, 12.0f, 11.0f);
  bones.armBack =
      Bend(Add(shoulder, {-3.0f, 0.0f}), pose.shoulderBack, pose.elbowBack, 12.0f, 11.0f);
  // Stand on the lower foot.
  const float lowest = std::min(bones.legFront.end.y, bones.legBack.end.y) - 5.0f;
  const Point lift{0.0f, -lowest};
  for (Limb* limb : {&bones.legFront, &bones.legBack, &bones.armFront, &bones.armBack}) {
    limb->root = Add(limb->root, lift);
    limb->joint = Add(limb->joint, lift);
    limb->end = Add(limb->end, lift);
  }
  bones.hip = Add(bones.hip, lift);
  bones.neck = Add(bones.neck, lift);
  bones.head = Add(bones.head, lift);
  return bones;
}

// Draws in the figure's y-up space onto an image: `origin` is where the feet go.
class Pen {
 public:
  Pen(Image& image, Point origin, float scale) : _image(image), _origin(origin), _scale(scale) {}

  Point At(Point local) const {
    return {_origin.x + local.x * _scale, _origin.y - local.y * _scale};
  }
  float Size(float local) const { return local * _scale; }

  Shape Round(Point center, float radius) const { return CircleShape(At(center), Size(radius)); }
  Shape Oval(Point center, float radiusX, float radiusY) const {
    return EllipseShape(At(center), Size(radiusX), Size(radiusY));
  }
  Shape Stroke(Point from, Point to, float radius) const {
    return Capsule(At(from), At(to), Size(radius));
  }
  Shape Outline(std::vector<Point> corners) const {
    for (Point& corner : corners) corner = At(corner);
    return Polygon(std::move(corners));
  }

  // A part in the game's cartoon style: inked edge and a toon shadow.
  void Part(const Shape& shape, Rgba color, float band = 4.0f, float ink = 2.5f) {
    PaintShape(_image, shape, ToonShade(shape, color, Size(band)), INK, Size(ink));
  }
  void Fill(const Shape& shape, Rgba color) { FillShape(_image, shape, Solid(color)); }

 private:
  Image& _image;
  Point _origin;
  float _scale;
};

Shape LimbShape(const Pen& pen, const Limb& limb, float radius) {
  return Union(pen.Stroke(limb.root, limb.joint, radius), pen.Stroke(limb.joint, limb.end, radius));
}

void Leg(Pen& pen, const Limb& leg, const Look& look, float shade) {
  pen.Part(LimbShape(pen, leg, 6.0f * std::sqrt(look.bulk)), Shade(look.trousers, shade));
  pen.Part(pen.Oval(Add(leg.end, {3.0f, -1.0f}), 8.0f, 5.0f), Shade(BOOTS, shade), 2.0f);
}

void Arm(Pen& pen, const Limb& arm, const Look& look, float shade) {
  pen.Part(LimbShape(pen, arm, 5.0f * std::sqrt(look.bulk)), Shade(look.tunic, shade));
  pen.Part(pen.Round(arm.end, 5.5f), Shade(look.skin, shade), 2.0f);
}

// Blades and hammers point ahead and a little up whatever the arm does, so nothing crosses the
// face.
void HeldGear(Pen& pen, const Limb& arm, const Look& look) {
  const Point hand = arm.end;
  const Point forward{0.89f, 0.45f};
  const auto along = [&](float distance) { return Add(hand, Scale(forward, distance)); };
  const Point side = Rotate(forward, TAU * 0.25f);
  switch (look.gear) {
    case Gear::SWORD: {
      const Point base = along(6.0f);
      const Point tip = along(38.0f);
      pen.Part(pen.Outline({Add(base, Scale(side, 4.0f)), Add(along(32.0f), Scale(side, 4.0f)), tip,
                            Add(along(32.0f), Scale(side, -4.0f)), Add(base, Scale(side, -4.0f))}),
               STEEL, 3.0f, 2.0f);
      pen.Part(pen.Stroke(Add(base, Scale(side, 8.0f)), Add(base, Scale(side, -8.0f)), 2.5f), GOLD,
               1.5f, 2.0f);
      break;
    }
    case Gear::MAGE: {
      // The staff stands upright in the fist, its orb above the head.
      const Point top = Add(hand, {4.0f, 44.0f});
      pen.Part(pen.Stroke(Add(hand, {-2.0f, -14.0f}), top, 2.6f), WOOD, 2.0f, 2.0f);
      pen.Fill(pen.Round(top, 13.0f), {0.55f, 0.95f, 1.0f, 0.35f});
      pen.Part(pen.Round(top, 7.0f), {0.45f, 0.90f, 1.0f, 1.0f}, 3.0f, 2.0f);
      pen.Fill(pen.Round(Add(top, {-2.5f, 2.5f}), 2.0f), WHITE);
      break;
    }
    case Gear::KNIGHT: {
      const Point centre = Add(hand, Scale(forward, 3.0f));
      const Shape shield = pen.Outline({Add(centre, {-10.0f, 14.0f}), Add(centre, {10.0f, 14.0f}),
                                        Add(centre, {10.0f, -2.0f}), Add(centre, {0.0f, -16.0f}),
                                        Add(centre, {-10.0f, -2.0f})});
      pen.Part(shield, {0.25f, 0.42f, 0.85f, 1.0f}, 5.0f);
      pen.Fill(pen.Stroke(Add(centre, {0.0f, 9.0f}), Add(centre, {0.0f, -9.0f}), 2.0f), GOLD);
      pen.Fill(pen.Stroke(Add(centre, {-6.0f, 3.0f}), Add(centre, {6.0f, 3.0f}), 2.0f), GOLD);
      break;
    }
    case Gear::ARCHER: {
      // A bow drawn as a ring's front half, with its string through the fist.
      const Point centre = Add(hand, {-6.0f, 0.0f});
      const Shape ring = pen.Round(centre, 20.0f);
      const Point mid = pen.At(centre);
      const Shape bow{[ring = ring.distance, mid, width = pen.Size(2.5f)](float x, float y) {
                        return std::max(std::abs(ring(x, y)) - width, mid.x + 4.0f - x);
                      },
                      ring.bounds};
      pen.Part(bow, WOOD, 1.5f, 2.0f);
      pen.Fill(pen.Stroke(Add(centre, {5.0f, 19.0f}), Add(centre, {5.0f, -19.0f}), 0.7f),
               {0.95f, 0.92f, 0.85f, 1.0f});
      break;
    }
    case Gear::TITAN: {
      const Point head = along(30.0f);
      pen.Part(pen.Stroke(along(-4.0f), head, 3.0f), WOOD, 2.0f, 2.0f);
      pen.Part(pen.Stroke(Add(head, Scale(side, 11.0f)), Add(head, Scale(side, -11.0f)), 8.0f),
               {0.55f, 0.58f, 0.66f, 1.0f}, 4.0f);
      break;
    }
    case Gear::NINJA:
      break;
  }
}

// Worn behind the body: the ninja's blade and the archer's quiver.
void BackGear(Pen& pen, const Skeleton& bones, const Look& look) {
  const Point back = Add(bones.hip, {-8.0f, 10.0f});
  if (look.gear == Gear::NINJA) {
    pen.Part(pen.Stroke(Add(back, {-8.0f, -6.0f}), Add(back, {14.0f, 26.0f}), 2.5f), STEEL, 1.5f,
             2.0f);
    pen.Part(pen.Stroke(Add(back, {10.0f, 20.0f}), Add(back, {16.0f, 29.0f}), 3.0f),
             {0.85f, 0.20f, 0.25f, 1.0f}, 1.5f, 2.0f);
  } else if (look.gear == Gear::ARCHER) {
    for (float offset : {-4.0f, 0.0f, 4.0f}) {
      pen.Part(pen.Outline({Add(back, {offset - 3.0f, 26.0f}), Add(back, {offset, 33.0f}),
                            Add(back, {offset + 3.0f, 26.0f})}),
               {0.95f, 0.95f, 0.90f, 1.0f}, 1.0f, 1.5f);
    }
    pen.Part(pen.Stroke(Add(back, {-2.0f, 0.0f}), Add(back, {2.0f, 24.0f}), 6.0f), WOOD);
  } else if (look.gear == Gear::TITAN) {
    // A cape hanging from the shoulders.
    pen.Part(pen.Outline({Add(bones.neck, {-4.0f, 0.0f}), Add(bones.neck, {6.0f, 0.0f}),
                          Add(bones.hip, {-8.0f, -10.0f}), Add(bones.hip, {-24.0f, -6.0f})}),
             {0.75f, 0.15f, 0.20f, 1.0f}, 5.0f);
  }
}

void Eyes(Pen& pen, Point head, Face face, Rgba color) {
  const Point eyes[] = {Add(head, {6.0f, 1.0f}), Add(head, {14.0f, 1.0f})};
  for (const Point eye : eyes) {
    switch (face) {
      case Face::CALM:
      case Face::EFFORT:
        pen.Fill(pen.Oval(eye, 2.6f, 4.0f), color);
        pen.Fill(pen.Round(Add(eye, {0.8f, 1.6f}), 1.1f), WHITE);
        break;
      case Face::SURPRISED:
        pen.Fill(pen.Oval(eye, 3.2f, 4.6f), color);
        pen.Fill(pen.Round(Add(eye, {1.0f, 1.8f}), 1.4f), WHITE);
        break;
      case Face::BLINK:
        pen.Fill(pen.Stroke(Add(eye, {-2.8f, -0.5f}), Add(eye, {2.8f, -0.5f}), 1.1f), color);
        break;
      case Face::HAPPY:
        pen.Fill(pen.Stroke(Add(eye, {-3.0f, -1.0f}), Add(eye, {0.0f, 2.5f}), 1.2f), color);
        pen.Fill(pen.Stroke(Add(eye, {0.0f, 2.5f}), Add(eye, {3.0f, -1.0f}), 1.2f), color);
        break;
      case Face::DAZED:
        pen.Fill(pen.Stroke(Add(eye, {-2.8f, -2.8f}), Add(eye, {2.8f, 2.8f}), 1.1f), color);
        pen.Fill(pen.Stroke(Add(eye, {-2.8f, 2.8f}), Add(eye, {2.8f, -2.8f}), 1.1f), color);
        break;
      case Face::PAIN: {
        // Squeezed shut: a ">" and a "<" pointing at the nose.
        const float toward = eye.x < head.x + 10.0f ? 1.0f : -1.0f;
        const Point tip = Add(eye, {2.4f * toward, 0.0f});
        pen.Fill(pen.Stroke(Add(eye, {-2.4f * toward, 2.6f}), tip, 1.1f), color);
        pen.Fill(pen.Stroke(Add(eye, {-2.4f * toward, -2.6f}), tip, 1.1f), color);
        break;
      }
    }
  }
  if (face == Face::EFFORT) {
    pen.Fill(pen.Stroke(Add(head, {3.0f, 7.5f}), Add(head, {17.0f, 6.0f}), 1.1f), color);
  }
}

void Mouth(Pen& pen, Point head, Face face) {
  const Point mouth = Add(head, {11.0f, -8.0f});
  switch (face) {
    case Face::CALM:
    case Face::BLINK:
      pen.Fill(pen.Stroke(Add(mouth, {-2.5f, 0.5f}), Add(mouth, {2.5f, 0.0f}), 1.0f), INK);
      break;
    case Face::SURPRISED:
      pen.Part(pen.Oval(mouth, 2.0f, 2.8f), {0.45f, 0.15f, 0.20f, 1.0f}, 1.0f, 1.2f);
      break;
    case Face::PAIN:
      pen.Part(pen.Oval(mouth, 3.6f, 1.8f), {0.95f, 0.95f, 0.92f, 1.0f}, 0.5f, 1.2f);
      break;
    case Face::HAPPY:
      pen.Part(pen.Oval(Add(mouth, {0.0f, -0.5f}), 3.5f, 2.5f), {0.80f, 0.25f, 0.30f, 1.0f}, 1.0f,
               1.2f);
      break;
    case Face::EFFORT:
      pen.Fill(pen.Stroke(Add(mouth, {-2.5f, 0.0f}), Add(mouth, {2.5f, 0.8f}), 1.2f), INK);
      break;
    case Face::DAZED:
      pen.Part(pen.Oval(mouth, 2.2f, 2.8f), {0.45f, 0.15f, 0.20f, 1.0f}, 1.0f, 1.2f);
      break;
  }
}

void Head(Pen& pen, const Skeleton& bones, const Look& look, Face face) {
  const Point head = bones.head;
  const float r = bones.headRadius;
  const Rgba skinOrHood = look.gear == Gear::NINJA ? look.tunic : look.skin;
  // Hair or hood behind the head.
  if (look.gear == Gear::SWORD || look.gear == Gear::ARCHER || look.gear == Gear::MAGE) {
    pen.Part(pen.Round(Add(head, {-4.0f, 2.0f}), r), look.hair);
  }
  pen.Part(pen.Round(head, r), skinOrHood, 5.0f);
  switch (look.gear) {
    case Gear::SWORD: {
      // Spiky hair and a headband whose tails fly behind.
      pen.Part(pen.Outline({Add(head, {-20.0f, 2.0f}), Add(head, {-24.0f, 14.0f}),
                            Add(head, {-12.0f, 16.0f}), Add(head, {-10.0f, 27.0f}),
                            Add(head, {0.0f, 20.0f}), Add(head, {8.0f, 28.0f}),
                            Add(head, {12.0f, 18.0f}), Add(head, {22.0f, 14.0f}),
                            Add(head, {18.0f, 6.0f}), Add(head, {-4.0f, 8.0f})}),
               look.hair, 4.0f);
      pen.Part(pen.Stroke(Add(head, {-18.0f, 11.0f}), Add(head, {18.0f, 12.5f}), 2.6f),
               {0.95f, 0.90f, 0.85f, 1.0f}, 1.5f, 2.0f);
      break;
    }
    case Gear::NINJA: {
      // The hood leaves a band open for the eyes; a red headband with trailing tails.
      pen.Part(pen.Oval(Add(head, {9.0f, 1.0f}), 11.0f, 6.5f), look.skin, 1.0f, 1.5f);
      pen.Part(pen.Stroke(Add(head, {-20.0f, 10.0f}), Add(head, {-32.0f, 4.0f}), 2.5f),
               {0.90f, 0.20f, 0.25f, 1.0f}, 1.5f, 2.0f);
      pen.Part(pen.Stroke(Add(head, {-20.0f, 10.0f}), Add(head, {-30.0f, 14.0f}), 2.5f),
               {0.90f, 0.20f, 0.25f, 1.0f}, 1.5f, 2.0f);
      pen.Part(pen.Stroke(Add(head, {-18.0f, 10.0f}), Add(head, {18.0f, 11.0f}), 3.0f),
               {0.90f, 0.20f, 0.25f, 1.0f}, 1.5f, 2.0f);
      break;
    }
    case Gear::MAGE: {
      // A beard and a tall hat with a bent tip and a star.
      pen.Part(pen.Outline({Add(head, {4.0f, -6.0f}), Add(head, {20.0f, -6.0f}),
                            Add(head, {14.0f, -22.0f})}),
               look.hair, 3.0f);
      pen.Part(pen.Outline({Add(head, {-18.0f, 10.0f}), Add(head, {18.0f, 12.0f}),
                            Add(head, {4.0f, 40.0f}), Add(head, {-14.0f, 48.0f}),
                            Add(head, {-6.0f, 36.0f})}),
               look.tunic, 6.0f);
      pen.Part(pen.Oval(Add(head, {0.0f, 11.0f}), 26.0f, 5.0f), Shade(look.tunic, 0.85f), 2.5f);
      pen.Fill(pen.Round(Add(head, {0.0f, 24.0f}), 3.5f), GOLD);
      break;
    }
    case Gear::KNIGHT: {
      // An open helmet with a nose guard and a red plume.
      pen.Part(pen.Oval(Add(head, {-8.0f, 24.0f}), 14.0f, 6.0f), {0.88f, 0.22f, 0.22f, 1.0f}, 3.0f);
      const Shape helmet = Intersect(
          pen.Round(Add(head, {-1.0f, 1.0f}), r + 2.5f),
          {[line = pen.At(Add(head, {0.0f, 4.0f})).y, back = pen.At(Add(head, {-6.0f, 0.0f})).x](
               float x, float y) { return std::min(y - line, x - back); },
           {}});
      pen.Part(helmet, STEEL, 6.0f);
      pen.Part(pen.Stroke(Add(head, {13.0f, 5.0f}), Add(head, {13.0f, -4.0f}), 2.0f), STEEL, 1.0f,
               1.5f);
      break;
    }
    case Gear::ARCHER: {
      // A pointed cap with a long feather.
      pen.Part(pen.Stroke(Add(head, {-6.0f, 18.0f}), Add(head, {-26.0f, 28.0f}), 2.5f),
               {0.90f, 0.25f, 0.22f, 1.0f}, 1.5f, 2.0f);
      pen.Part(pen.Outline({Add(head, {-22.0f, 8.0f}), Add(head, {20.0f, 10.0f}),
                            Add(head, {4.0f, 22.0f}), Add(head, {-26.0f, 20.0f})}),
               Shade(look.tunic, 0.9f), 4.0f);
      break;
    }
    case Gear::TITAN: {
      // Horns, then a golden helmet over the brow.
      pen.Part(pen.Outline({Add(head, {-14.0f, 12.0f}), Add(head, {-30.0f, 30.0f}),
                            Add(head, {-8.0f, 18.0f})}),
               {0.96f, 0.92f, 0.82f, 1.0f}, 2.0f);
      pen.Part(pen.Outline({Add(head, {10.0f, 16.0f}), Add(head, {22.0f, 34.0f}),
                            Add(head, {16.0f, 12.0f})}),
               {0.96f, 0.92f, 0.82f, 1.0f}, 2.0f);
      const Shape helmet = Intersect(
          pen.Round(Add(head, {-1.0f, 1.0f}), r + 2.5f),
          {[line = pen.At(Add(head, {0.0f, 5.0f})).y](float, float y) { return y - line; }, {}});
      pen.Part(helmet, GOLD, 5.0f);
      // A bushy beard.
      pen.Part(pen.Oval(Add(head, {8.0f, -14.0f}), 13.0f, 8.0f), look.hair, 3.0f);
      break;
    }
  }
  // Rosy cheek, then the face.
  pen.Fill(pen.Oval(Add(head, {15.0f, -4.0f}), 3.5f, 2.2f), {1.0f, 0.45f, 0.45f, 0.45f});
  Eyes(pen, head, face, INK);
  if (look.gear != Gear::NINJA && look.gear != Gear::TITAN) Mouth(pen, head, face);
}

void Sparkle(Pen& pen, Point at, float size) {
  const float thin = size * 0.28f;
  pen.Part(pen.Outline({Add(at, {0.0f, size}), Add(at, {thin, thin}), Add(at, {size, 0.0f}),
                        Add(at, {thin, -thin}), Add(at, {0.0f, -size}), Add(at, {-thin, -thin}),
                        Add(at, {-size, 0.0f}), Add(at, {-thin, thin})}),
           {1.0f, 0.95f, 0.45f, 1.0f}, 1.0f, 1.5f);
}

void DrawHero(Pen& pen, const Look& look, const Pose& pose) {
  const Skeleton bones = Build(pose, look);
  constexpr float BEHIND = 0.78f;  // the far limbs sit in the body's shade
  BackGear(pen, bones, look);
  Arm(pen, bones.armBack, look, BEHIND);
  Leg(pen, bones.legBack, look, BEHIND);
  Leg(pen, bones.legFront, look, 1.0f);
  const Shape body = pen.Stroke(bones.hip, bones.neck, bones.bodyRadius);
  pen.Part(body, look.tunic, 6.0f);
  // A belt across the waist.
  pen.Fill(Intersect(body, pen.Stroke(Add(bones.hip, {-20.0f, 2.0f}), Add(bones.hip, {20.0f, 2.0f}),
                                      2.5f)),
           Shade(BOOTS, 1.1f));
  Head(pen, bones, look, pose.face);
  Arm(pen, bones.armFront, look, 1.0f);
  HeldGear(pen, bones.armFront, look);
  if (pose.sparkles) {
    Sparkle(pen, Add(bones.head, {-30.0f, 18.0f}), 6.0f);
    Sparkle(pen, Add(bones.head, {28.0f, 24.0f}), 5.0f);
    Sparkle(pen, Add(bones.hip, {30.0f, -8.0f}), 4.0f);
  }
}

Image HeroFrame(const Look& look, const Pose& pose) {
  const int size = static_cast<int>(std::lround(FRAME_SIZE * look.scale));
  Image image(size, size);
  Pen pen(image, {static_cast<float>(size) * 0.5f, static_cast<float>(size) - FOOT_MARGIN},
          look.scale);
  DrawHero(pen, look, pose);
  return image;
}

// The shop's portrait: the hero standing on a round badge in its colour.
Image ShopImage(const Look& look) {
  constexpr int SIZE = 200;
  Image image(SIZE, SIZE);
  const Shape badge = CircleShape({100.0f, 100.0f}, 94.0f);
  PaintShape(image, badge, VerticalShade(Mix(look.tunic, WHITE, 0.55f), 6.0f, 194.0f), INK, 4.0f);
  FillShape(image, EllipseShape({100.0f, 172.0f}, 50.0f, 9.0f), Solid({0.0f, 0.0f, 0.0f, 0.18f}));
  Pen pen(image, {100.0f, 172.0f}, 1.35f / std::sqrt(look.scale));
  DrawHero(pen, look, PoseFor("idle", 0.0f));
  return image;
}

// Puffs that swell and thin out over the four frames of the transformation.
Image Smoke(int frame) {
  constexpr int SIZE = 110;
  Image image(SIZE, SIZE);
  const float grow = 1.0f + 0.25f * static_cast<float>(frame);
  const float fade = 1.0f - 0.18f * static_cast<float>(frame);
  for (int i = 0; i < 7; ++i) {
    const float angle = static_cast<float>(i) * TAU / 7.0f + 0.3f * static_cast<float>(frame);
    const float reach = (14.0f + 8.0f * static_cast<float>(frame)) * (i % 2 == 0 ? 1.0f : 0.8f);
    const Point at{55.0f + reach * std::cos(angle), 55.0f + reach * std::sin(angle)};
    const Shape puff = CircleShape(at, (10.0f + static_cast<float>(i % 3) * 2.0f) * grow * 0.8f);
    PaintShape(image, puff, ToonShade(puff, {0.96f, 0.96f, 1.0f, fade}, 4.0f),
               {0.55f, 0.58f, 0.72f, fade}, 2.0f);
  }
  return image;
}

}  // namespace

Image ShadowTwin(const Image& frame) {
  constexpr Rgba DUSK{0.10f, 0.07f, 0.18f, 1.0f};
  // A pale glow along the edge keeps the dark figure seen against a night sky; on a light sky it
  // all but vanishes.
  constexpr Rgba RIM{0.82f, 0.76f, 1.0f, 0.7f};
  constexpr float RIM_WIDTH = 2.0f;
  Image twin(frame.Width(), frame.Height());
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < frame.Width(); ++x) {
      const Rgba pixel = frame.At(x, y);
      if (pixel.a <= 0.0f) continue;
      const float grey = 0.3f * pixel.r + 0.59f * pixel.g + 0.11f * pixel.b;
      const Rgba greyed = Mix(pixel, {grey, grey, grey, pixel.a}, 0.6f);
      Rgba dark = Mix(Shade(greyed, 0.45f), DUSK, 0.5f);
      dark.a = pixel.a * 0.62f;
      twin.Blend(x, y, dark);
    }
  }
  return RimmedBehind(twin, frame, RIM, RIM_WIDTH);
}

void DrawHeroFigure(Image& image, int heroId, const std::string& clip, float phase, Point feet,
                    float scale) {
  const Look* look = &LOOKS[0];
  for (const Look& candidate : LOOKS) {
    if (candidate.id == heroId) look = &candidate;
  }
  Pen pen(image, feet, scale);
  DrawHero(pen, *look, PoseFor(clip, phase));
}

// The smallest part of a frame that holds all of `picture`, its feet (the middle of the lower
// edge) kept where they are: as wide either side of the middle, cut only from above.
struct Trim {
  int left;
  int top;
  int width;
};

Trim TrimAroundFeet(const Image& picture) {
  const int middle = picture.Width() / 2;
  int reach = 1;
  int top = picture.Height() - 1;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.At(x, y).a <= 0.0f) continue;
      top = std::min(top, y);
      reach = std::max(reach, x < middle ? middle - x : x + 1 - middle);
    }
  }
  return {middle - reach, top, 2 * reach};
}

void AddHeroArt(SpriteSheet& sheet, const std::vector<HeroClip>& clips) {
  // A sprite of one hero's set, drawn on a thread of its own and added in a fixed order.
  struct Drawn {
    std::string name;
    Image image;
    float pivotY;
  };
  const auto drawSet = [&clips](const Look& look) {
    std::vector<Drawn> set;
    for (const HeroClip& clip : clips) {
      for (std::size_t frame = 0; frame < clip.framePhases.size(); ++frame) {
        const Image art = HeroFrame(look, PoseFor(clip.name, clip.framePhases[frame]));
        // The twin's rim reaches past the figure: the frame and its twin are cut alike.
        const Image twin = ShadowTwin(art);
        const Trim trim = TrimAroundFeet(twin);
        const int height = art.Height() - trim.top;
        const float pivotY = FOOT_MARGIN / static_cast<float>(height);
        const std::string name = HeroFrameName(look.id, clip.name, frame);
        set.push_back(
            {ShadowTwinName(name), twin.Region(trim.left, trim.top, trim.width, height), pivotY});
        set.push_back({name, art.Region(trim.left, trim.top, trim.width, height), pivotY});
      }
    }
    set.push_back({"hero" + std::to_string(look.id) + "_image", ShopImage(look), 0.5f});
    return set;
  };
  std::vector<std::future<std::vector<Drawn>>> sets;
  for (const Look& look : LOOKS) sets.push_back(std::async(std::launch::async, drawSet, look));
  for (auto& set : sets) {
    for (Drawn& drawn : set.get())
      sheet.Add(std::move(drawn.name), std::move(drawn.image), 0.5f, drawn.pivotY);
  }
  for (int frame = 0; frame < 4; ++frame)
    sheet.Add("hero_smoke_" + std::to_string(frame), Smoke(frame));
}

}  // namespace assetgen
