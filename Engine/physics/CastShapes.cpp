/*
 * Finds the first touch of a ray or moving sphere by treating the sphere as a point and growing
 * the shape by its radius. Each public query first handles a sphere that already overlaps, then
 * offers the pieces of the grown shape to a Nearest, which keeps the closest touch in range. The
 * Box query works in the box's own frame and turns the normal back at the end. The formulas rely
 * on unit ray directions.
 */
#include "Engine/physics/CastShapes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {
namespace {

constexpr float EPSILON = 1e-7f;

// Keeps the nearest of the candidate touches.
struct Nearest {
    float maxDistance;
    std::optional<CastContact> best;

    // Both ends of the range count as touches; on a tie the earlier offer stays.
    void Offer(float distance, const glm::vec3& normal) {
        if (distance < 0.0f || distance > maxDistance) return;
        if (!best || distance < best->distance) best = CastContact{distance, normal};
    }
};

// Entry distance into a ball; negative when the origin is already inside, none when missed.
std::optional<float> BallEntry(const Ray& ray, const glm::vec3& center, float radius) {
    const glm::vec3 m = ray.origin - center;
    const float b = glm::dot(m, ray.direction);
    const float c = glm::dot(m, m) - radius * radius;
    // The origin is outside and the ray points away from the centre.
    if (c > 0.0f && b > 0.0f) return std::nullopt;
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return std::nullopt;
    // The smaller root is the entry. From the origin along +x to a ball of radius 1 at x = 5: b =
    // -5, c = 24, discriminant 1, so the entry is at 4.
    return -b - std::sqrt(discriminant);
}

void OfferBall(Nearest& nearest, const Ray& ray, const glm::vec3& center, float radius) {
    const auto t = BallEntry(ray, center, radius);
    if (!t || *t < 0.0f) return;
    nearest.Offer(*t, glm::normalize(ray.GetPoint(*t) - center));
}

// The side of the cylinder of the given radius around segment p-q; its ends are left to the
// balls and faces that meet it.
void OfferCylinder(Nearest& nearest, const Ray& ray, const glm::vec3& p, const glm::vec3& q, float radius) {
    // Solves for the distance at which the ray is radius away from the axis line, with all terms
    // multiplied by dd to avoid dividing by the segment length. For p = (0,0,0), q = (0,4,0),
    // radius 1 and a ray from (-5,2,0) along +x: a = 16, b = -80, c = 384, so t = (80 - 16) / 16 =
    // 4.
    const glm::vec3 d = q - p;
    const glm::vec3 m = ray.origin - p;
    const glm::vec3& n = ray.direction;
    const float dd = glm::dot(d, d);
    const float md = glm::dot(m, d);
    const float nd = glm::dot(n, d);
    const float a = dd - nd * nd;
    // Skips a segment with no length and a ray parallel to the axis, which would divide by almost
    // zero.
    if (dd < EPSILON || std::fabs(a) < EPSILON * dd) return;
    const float b = dd * glm::dot(m, n) - nd * md;
    const float c = dd * (glm::dot(m, m) - radius * radius) - md * md;
    const float discriminant = b * b - a * c;
    if (discriminant < 0.0f) return;
    const float t = (-b - std::sqrt(discriminant)) / a;
    // Position along the axis, scaled by dd: 0 is p and dd is q. In the example it is 8 of 16, the
    // middle.
    const float along = md + t * nd;
    if (t < 0.0f || along < 0.0f || along > dd) return;
    const glm::vec3 axisPoint = p + d * (along / dd);
    nearest.Offer(t, glm::normalize(ray.GetPoint(t) - axisPoint));
}

float DistanceToSegment(const glm::vec3& point, const glm::vec3& p, const glm::vec3& q) {
    const glm::vec3 d = q - p;
    const float dd = glm::dot(d, d);
    // A zero-length segment is treated as the point p.
    const float s = dd > 0.0f ? std::clamp(glm::dot(point - p, d) / dd, 0.0f, 1.0f) : 0.0f;
    return glm::length(point - (p + d * s));
}

// Slab entry into an axis-aligned box around the origin of the ray's frame.
void OfferSlabs(Nearest& nearest, const Ray& ray, const glm::vec3& halfExtents) {
    float tNear = -INFINITY;
    float tFar = INFINITY;
    int entryAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis];
        const float d = ray.direction[axis];
        const float e = halfExtents[axis];
        // A ray parallel to this pair of faces either stays between them, leaving the range as it
        // is, or misses the box.
        if (std::fabs(d) < EPSILON) {
            if (o < -e || o > e) return;
            continue;
        }
        float t0 = (-e - o) / d;
        float t1 = (e - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        // The ray is inside the box only once it is inside all three slabs, so the latest entry is
        // the box entry and its axis gives the normal.
        if (t0 > tNear) {
            tNear = t0;
            entryAxis = axis;
        }
        tFar = std::min(tFar, t1);
        if (tNear > tFar) return;
    }
    // A negative entry means the box is behind the origin or around it; neither is a touch.
    if (entryAxis < 0 || tNear < 0.0f) return;
    glm::vec3 normal(0.0f);
    normal[entryAxis] = ray.direction[entryAxis] > 0.0f ? -1.0f : 1.0f;
    nearest.Offer(tNear, normal);
}

CastContact Overlapping(const Ray& ray) { return CastContact{0.0f, -ray.direction}; }

}  // namespace

std::optional<CastContact> CastShapes::Sphere(const Ray& ray, float radius, float maxDistance,
                                              const glm::vec3& center, float sphereRadius) {
    // A sphere meeting a sphere is a point meeting a ball with the summed radius.
    const float reach = sphereRadius + radius;
    if (radius > 0.0f && glm::length(ray.origin - center) <= reach) return Overlapping(ray);
    Nearest nearest{maxDistance, std::nullopt};
    OfferBall(nearest, ray, center, reach);
    return nearest.best;
}

std::optional<CastContact> CastShapes::Box(const Ray& ray, float radius, float maxDistance, const glm::vec3& center,
                                           const glm::vec3 axes[3], const glm::vec3& halfExtents) {
    // Work in the box's own frame, where it is axis-aligned; the axes are orthonormal, so
    // distances are the same in both frames.
    const glm::vec3 offset = ray.origin - center;
    const Ray local{{glm::dot(offset, axes[0]), glm::dot(offset, axes[1]), glm::dot(offset, axes[2])},
                    {glm::dot(ray.direction, axes[0]), glm::dot(ray.direction, axes[1]),
                     glm::dot(ray.direction, axes[2])}};
    Nearest nearest{maxDistance, std::nullopt};
    if (radius <= 0.0f) {
        OfferSlabs(nearest, local, halfExtents);
    } else {
        // The nearest point of the solid box; an origin inside the box clamps to itself, so the
        // distance is 0.
        const glm::vec3 closest = glm::clamp(local.origin, -halfExtents, halfExtents);
        if (glm::length(local.origin - closest) <= radius) return Overlapping(ray);
        // The swept volume is the box grown by the radius: three grown slabs, twelve edge
        // cylinders and eight corner balls.
        for (int axis = 0; axis < 3; ++axis) {
            glm::vec3 grown = halfExtents;
            grown[axis] += radius;
            OfferSlabs(nearest, local, grown);
        }
        for (int corner = 0; corner < 8; ++corner) {
            // Bits 0, 1 and 2 choose the x, y and z sides: corner 5 is (+, -, +).
            const glm::vec3 sign(corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f);
            const glm::vec3 point = sign * halfExtents;
            OfferBall(nearest, local, point, radius);
            for (int axis = 0; axis < 3; ++axis) {
                // Each edge is offered only from its negative end, so the 24 corner and axis pairs
                // give 12 edges.
                if (sign[axis] > 0.0f) continue;
                glm::vec3 other = point;
                other[axis] = halfExtents[axis];
                OfferCylinder(nearest, local, point, other, radius);
            }
        }
    }
    if (!nearest.best) return std::nullopt;
    const glm::vec3 n = nearest.best->normal;
    // Turns the normal from the box's frame back to world space.
    nearest.best->normal = axes[0] * n.x + axes[1] * n.y + axes[2] * n.z;
    return nearest.best;
}

std::optional<CastContact> CastShapes::Triangle(const Ray& ray, float radius, float maxDistance, const glm::vec3& a,
                                                const glm::vec3& b, const glm::vec3& c) {
    const glm::vec3 cross = glm::cross(b - a, c - a);
    const float area = glm::length(cross);
    // The cross product's length is twice the triangle's area; a triangle with almost none has no
    // usable normal.
    if (!(area > EPSILON)) return std::nullopt;
    const glm::vec3 faceNormal = cross / area;
    const std::array<glm::vec3, 3> corners{a, b, c};
    const auto inside = [&](const glm::vec3& point) {
        for (int i = 0; i < 3; ++i) {
            const glm::vec3& from = corners[i];
            const glm::vec3& to = corners[(i + 1) % 3];
            // Uses faceNormal, which matches the corner order. The flipped normal below would
            // reverse the test.
            if (glm::dot(glm::cross(to - from, point - from), faceNormal) < 0.0f) return false;
        }
        return true;
    };

    glm::vec3 normal = faceNormal;
    float height = glm::dot(normal, ray.origin - a);
    if (radius > 0.0f) {
        // The sphere overlaps if its centre is near the plane above the face, or within the radius
        // of an edge.
        bool overlaps = std::fabs(height) <= radius && inside(ray.origin - normal * height);
        for (int i = 0; i < 3 && !overlaps; ++i)
            overlaps = DistanceToSegment(ray.origin, corners[i], corners[(i + 1) % 3]) <= radius;
        if (overlaps) return Overlapping(ray);
    }
    // Face the side the ray comes from.
    if (height < 0.0f) {
        normal = -normal;
        height = -height;
    }
    Nearest nearest{maxDistance, std::nullopt};
    const float approach = -glm::dot(normal, ray.direction);
    if (approach > EPSILON) {
        // The sphere touches when its centre is radius above the plane: height 5, radius 1 and
        // approach 0.5 give t = 8. A negative t is turned down by Offer.
        const float t = (height - radius) / approach;
        if (inside(ray.GetPoint(t) - normal * radius)) nearest.Offer(t, normal);
    }
    // Outside the face a sphere can still meet the border, so corners and edges are offered too; a
    // plain ray needs only the face.
    if (radius > 0.0f) {
        for (int i = 0; i < 3; ++i) {
            OfferBall(nearest, ray, corners[i], radius);
            OfferCylinder(nearest, ray, corners[i], corners[(i + 1) % 3], radius);
        }
    }
    return nearest.best;
}

}  // namespace engine
