#include "platform/physics/CharacterMotor.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorld.h"

namespace platform::physics_detail {

namespace {

constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 4;
constexpr float kTinyMove = 1e-5f;

class Motor {
 public:
  Motor(PhysicsWorld& world, CharacterController& mover, const MotorSettings& settings)
      : world_(world), mover_(mover), settings_(settings),
        walkable_(std::cos(std::clamp(settings.slopeLimit, 0.0f, 90.0f) * Mathf::Deg2Rad)) {}

  MotorResult Move(const Vector3& center, const Vector3& motion) {
    Vector3 side(motion.x, 0.0f, motion.z);
    bool tryStep = settings_.wasGrounded && settings_.stepOffset > 0.0f && side.sqrMagnitude() > kTinyMove * kTinyMove;
    Attempt attempt = Run(center, motion, tryStep ? settings_.stepOffset : 0.0f);
    if (tryStep) attempt = BetterOfStepAndFlat(attempt, center, motion);
    return {attempt.center, CollisionFlags(attempt.flags)};
  }

 private:
  struct Attempt {
    Vector3 center;
    unsigned flags = 0;
    bool landed = false;
    Vector3 groundNormal, groundPoint;
  };

  // A lifted move that climbed too high or onto a steep slope is redone flat; so is one that got
  // less far than a flat move would (a low ceiling can cut the lift short and snag the capsule).
  Attempt BetterOfStepAndFlat(const Attempt& stepped, const Vector3& center, const Vector3& motion) {
    if (!StepAcceptable(stepped, center, motion)) return Run(center, motion, 0.0f);
    float wanted = Vector3(motion.x, 0.0f, motion.z).magnitude();
    float reached = Progress(stepped, center);
    if (reached >= wanted - 1e-4f) return stepped;
    Attempt flat = Run(center, motion, 0.0f);
    return Progress(flat, center) > reached + 1e-4f ? flat : stepped;
  }

  static float Progress(const Attempt& a, const Vector3& from) {
    return Vector3(a.center.x - from.x, 0.0f, a.center.z - from.z).magnitude();
  }

  Attempt Run(Vector3 c, const Vector3& motion, float stepUp) {
    Attempt a;
    float rise = std::max(motion.y, 0.0f);
    float lifted = Lift(c, rise + stepUp, a.flags);
    float stepped = lifted - std::min(lifted, rise);
    c = Slide(c, Vector3(motion.x, 0.0f, motion.z), a.flags);
    Settle(c, stepped + std::max(-motion.y, 0.0f), motion.y <= 0.0f, a);
    a.center = c;
    return a;
  }

  float Lift(Vector3& c, float up, unsigned& flags) {
    if (up <= 0.0f) return 0.0f;
    SweepHit hit;
    float lifted = up;
    if (world_.SweepMover(mover_, c, c + Vector3::up() * up, hit)) {
      lifted = std::max(0.0f, hit.distance - kMoverSkin);
      flags |= kCollidedAbove;
    }
    c.y += lifted;
    return lifted;
  }

  Vector3 Slide(Vector3 c, const Vector3& motion, unsigned& flags) {
    Vector3 remaining = motion;
    for (int i = 0; i < kSlideIterations; ++i) {
      float length = remaining.magnitude();
      if (length < kTinyMove) break;
      Vector3 direction = remaining / length;
      SweepHit hit;
      if (!world_.SweepMover(mover_, c, c + remaining, hit)) {
        c = c + remaining;
        break;
      }
      float travel = std::max(0.0f, hit.distance - kMoverSkin);
      c = c + direction * travel;
      Vector3 normal = hit.normal;
      bool walkable = normal.y >= walkable_;
      flags |= walkable ? kCollidedBelow : normal.y < -walkable_ ? kCollidedAbove : kCollidedSides;
      // A walkable slope is climbed along its surface; anything steeper is a wall.
      if (!walkable) normal = Vector3(normal.x, 0.0f, normal.z).normalized();
      if (normal.sqrMagnitude() == 0.0f) break;
      Vector3 rest = direction * (length - travel);
      rest = rest - normal * Vector3::Dot(rest, normal);
      if (Vector3::Dot(rest, motion) <= 0.0f) break;
      remaining = rest;
    }
    return c;
  }

  // Undoes the step lift and falls by the downward motion. A grounded mover looks a little
  // further, so it stays on the ground walking down stairs and slopes.
  void Settle(Vector3& c, float fall, bool downward, Attempt& a) {
    float snap = settings_.wasGrounded && downward ? std::max(settings_.stepOffset, 2.0f * kMoverSkin) : kMoverSkin;
    SweepHit hit;
    if (world_.SweepMover(mover_, c, c - Vector3::up() * (fall + snap), hit)) {
      c.y -= std::max(0.0f, hit.distance - kMoverSkin);
      if (hit.normal.y > 1e-3f) {
        a.flags |= kCollidedBelow;
        a.landed = true;
        a.groundNormal = hit.normal;
        a.groundPoint = hit.point;
      }
    } else {
      c.y -= fall;
    }
  }

  // The step is measured from where the base stood to where it lands, so a capsule caught on
  // an edge cannot creep up a higher step over several moves.
  bool StepAcceptable(const Attempt& a, const Vector3& start, const Vector3& motion) const {
    float climbed = a.center.y - start.y - std::max(motion.y, 0.0f);
    if (climbed <= 1e-4f) return true;
    float startBase = start.y - settings_.halfHeight;
    if (!a.landed || a.groundPoint.y - startBase > settings_.stepOffset + 1e-3f) return false;
    return a.groundNormal.y >= walkable_ - 1e-4f || OnTopOfAnEdge(a);
  }

  // The round base resting on a step's edge meets it at a slant; the step's top, just beyond
  // the contact, is flat. A ray there tells the edge of a step from a steep slope.
  bool OnTopOfAnEdge(const Attempt& a) const {
    Vector3 beyond = Vector3(a.groundPoint.x - a.center.x, 0.0f, a.groundPoint.z - a.center.z).normalized();
    Vector3 from = a.groundPoint + beyond * 0.02f + Vector3::up() * 0.05f;
    SweepHit hit;
    return world_.RayMover(mover_, from, from - Vector3::up() * 0.1f, hit) && hit.normal.y >= walkable_ - 1e-4f;
  }

  PhysicsWorld& world_;
  CharacterController& mover_;
  MotorSettings settings_;
  float walkable_;  // cosine of the slope limit
};

}  // namespace

MotorResult MoveCapsule(PhysicsWorld& world, CharacterController& mover, const Vector3& center, const Vector3& motion,
                        const MotorSettings& settings) {
  return Motor(world, mover, settings).Move(center, motion);
}

Vector3 Depenetrate(PhysicsWorld& world, CharacterController& mover, Vector3 center) {
  for (int i = 0; i < kDepenetrationIterations; ++i) {
    Vector3 push = world.MoverPenetration(mover, center);
    float depth = push.magnitude();
    if (depth < 1e-4f) break;
    center = center + push * ((depth + 0.5f * kMoverSkin) / depth);
  }
  return center;
}

}  // namespace platform::physics_detail
