/*
 * Splits a vector into three float springs that animate and come to rest independently, and puts
 * their values back together on reading. The solver is common to them, so whatever state it holds
 * is advanced by each moving axis in turn.
 */
#include "Source/Springs/Vector3Spring.h"

#include <utility>

#include "Source/Springs/SpringSolvers/ReactSpringSolver.h"

Vector3Spring::Vector3Spring(const glm::vec3& from, const glm::vec3& to, std::shared_ptr<SpringConfig> config)
    : Vector3Spring(from, to, std::move(config), std::make_shared<ReactSpringSolver>(1000.0f))
{
}

// The pointers are copied for x and y and moved only into z. Members are initialised in
// declaration order, so zSpring must stay declared last or another axis would receive null
// pointers.
Vector3Spring::Vector3Spring(const glm::vec3& from, const glm::vec3& to, std::shared_ptr<SpringConfig> config,
                             std::shared_ptr<ISpringSolver> springSolver)
    : xSpring(from.x, to.x, config, springSolver),
      ySpring(from.y, to.y, config, springSolver),
      zSpring(from.z, to.z, std::move(config), std::move(springSolver))
{
}

bool Vector3Spring::Tick(float deltaTime)
{
    // Each result is stored first, because chaining the calls with || would skip y and z whenever
    // x moved.
    const bool x = xSpring.Tick(deltaTime);
    const bool y = ySpring.Tick(deltaTime);
    const bool z = zSpring.Tick(deltaTime);
    return x || y || z;
}

Vector3Spring& Vector3Spring::To(glm::vec3 value, float delay)
{
    // Each axis checks its own component: a NaN in y leaves y on its old target while x and z take
    // the new one.
    xSpring.To(value.x, delay);
    ySpring.To(value.y, delay);
    zSpring.To(value.z, delay);
    return *this;
}

Vector3Spring& Vector3Spring::Instant(glm::vec3 value)
{
    xSpring.Instant(value.x);
    ySpring.Instant(value.y);
    zSpring.Instant(value.z);
    return *this;
}

glm::vec3 Vector3Spring::Get() const { return {xSpring.Get(), ySpring.Get(), zSpring.Get()}; }

glm::vec3 Vector3Spring::GetVelocity() const
{
    return {xSpring.GetVelocity(), ySpring.GetVelocity(), zSpring.GetVelocity()};
}

Vector3Spring& Vector3Spring::AddImpulse(glm::vec3 impulse)
{
    xSpring.AddImpulse(impulse.x);
    ySpring.AddImpulse(impulse.y);
    zSpring.AddImpulse(impulse.z);
    return *this;
}
