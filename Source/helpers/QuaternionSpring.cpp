/*
 * Animates a rotation by springing the three components of a rotation vector and applying the
 * result to a base rotation. To makes the current rotation the base and turns the remaining
 * rotation into spring targets through Log; Tick advances the springs and rebuilds the current
 * rotation through Exp. The springs therefore hold offsets that mean something only together with
 * qBase.
 */
#include "Source/helpers/QuaternionSpring.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <glm/geometric.hpp>

#include "Source/Springs/SpringSolvers/ReactSpringSolver.h"

QuaternionSpring::QuaternionSpring(const glm::quat& from, const glm::quat& to, std::shared_ptr<SpringConfig> config)
    : QuaternionSpring(from, to, std::move(config), std::make_shared<ReactSpringSolver>(1000.0f))
{
}

// The springs copy both pointers before config and solver move them away, which relies on the
// member declaration order.
QuaternionSpring::QuaternionSpring(const glm::quat& from, const glm::quat& to, std::shared_ptr<SpringConfig> configIn,
                                   std::shared_ptr<ISpringSolver> solverIn)
    : x(0, 0, configIn, solverIn),
      y(0, 0, configIn, solverIn),
      z(0, 0, configIn, solverIn),
      config(std::move(configIn)),
      solver(std::move(solverIn)),
      qBase(NormalizeSafe(from)),
      current(qBase)
{
    To(to, 0);
}

bool QuaternionSpring::Tick(float deltaTime)
{
    // All three must tick, so the calls are not joined by ||, which would skip the later ones.
    const bool movedX = x.Tick(deltaTime);
    const bool movedY = y.Tick(deltaTime);
    const bool movedZ = z.Tick(deltaTime);
    if (!movedX && !movedY && !movedZ) return false;
    // The offset multiplies from the right, matching the inverse(base) * target order in To.
    current = NormalizeSafe(qBase * Exp({x.position, y.position, z.position}));
    return true;
}

QuaternionSpring& QuaternionSpring::To(glm::quat value, float delay)
{
    // Must precede the delta, which is measured from the new base.
    qBase = current;
    // Positions return to 0 on the new base; the velocities carry over.
    x.Instant(0);
    y.Instant(0);
    z.Instant(0);
    // q and -q are the same rotation; choosing w >= 0 keeps the turn within 180 degrees.
    const glm::quat delta = EnsureShortestArc(InverseSafe(qBase) * NormalizeSafe(value));
    const glm::vec3 r = Log(delta);
    x.To(r.x, delay);
    y.To(r.y, delay);
    z.To(r.z, delay);
    return *this;
}

QuaternionSpring& QuaternionSpring::Instant(glm::quat value)
{
    qBase = current = NormalizeSafe(value);
    x.Instant(0);
    y.Instant(0);
    z.Instant(0);
    return *this;
}

glm::quat QuaternionSpring::GetVelocity() const
{
    throw std::logic_error("QuaternionSpring has no quaternion velocity; use GetAngularSpeed");
}

ISpring<glm::quat>& QuaternionSpring::AddImpulse(glm::quat)
{
    throw std::logic_error("QuaternionSpring does not take quaternion impulses");
}

float QuaternionSpring::GetAngularSpeed() const { return glm::length(GetAngularVelocity()); }

glm::vec3 QuaternionSpring::GetAngularVelocity() const { return {x.velocity, y.velocity, z.velocity}; }

glm::quat QuaternionSpring::NormalizeSafe(const glm::quat& q)
{
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // The negated comparison also catches NaN, giving the identity.
    if (!(length >= 1e-8f)) return glm::quat(1, 0, 0, 0);
    return glm::quat(q.w / length, q.x / length, q.y / length, q.z / length);
}

glm::quat QuaternionSpring::InverseSafe(const glm::quat& q) { return glm::conjugate(NormalizeSafe(q)); }

glm::quat QuaternionSpring::EnsureShortestArc(const glm::quat& q)
{
    return q.w < 0 ? glm::quat(-q.w, -q.x, -q.y, -q.z) : q;
}

glm::quat QuaternionSpring::Exp(const glm::vec3& r)
{
    const float theta = glm::length(r);
    // Avoids dividing by a near-zero angle; sin(theta / 2) is close to theta / 2 here.
    if (theta < 1e-6f) {
        const glm::vec3 half = r * 0.5f;
        const float b = std::sqrt(glm::dot(half, half) + 1.0f);
        return glm::quat(1.0f / b, half.x / b, half.y / b, half.z / b);
    }
    const glm::vec3 axis = r / theta * std::sin(theta * 0.5f);
    return glm::quat(std::cos(theta * 0.5f), axis.x, axis.y, axis.z);
}

glm::vec3 QuaternionSpring::Log(const glm::quat& qIn)
{
    const glm::quat q = NormalizeSafe(qIn);
    const float w = std::clamp(q.w, -1.0f, 1.0f);
    const float s = std::sqrt(1.0f - w * w);
    // Near the identity the vector part is about half the rotation vector.
    if (s < 1e-6f) return {2 * q.x, 2 * q.y, 2 * q.z};
    // A quarter turn about x has w = 0.7071, giving (pi / 2, 0, 0).
    return glm::vec3(q.x, q.y, q.z) / s * (2.0f * std::acos(w));
}
