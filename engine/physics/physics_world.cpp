/*
 * Runs casts and trigger events for a scene on a Bullet collision world, without dynamics. A cast
 * first goes through PrepareSpan, which brings moved colliders up to date and cuts the ray to the
 * occupied space; a callback gathers raw hits, and MakeHit turns them into world results that the
 * collider completes. After each late update the overlaps found now are compared with the stored
 * list, and the differences go to listeners as exits and enters. That comparison relies on both
 * lists being sorted by the colliders' registration order.
 */
#include "engine/physics/physics_world.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/i_trigger_listener.h"
#include "engine/physics/shape_overlap.h"

namespace eng {
namespace {

// Broadphase groups: only pairs with a trigger in them are ever examined.
constexpr int kSolidGroup = 1;
constexpr int kTriggerGroup = 2;

// Slack around the bounds of everything, so rays clipped to them still reach every surface.
constexpr float kBoundsPad = 0.01f;

// Crossings of one collider closer than this along a ray are one crossing (a shared edge).
constexpr float kSameCrossing = 1e-5f;

// The Collider constructor sets this pointer to itself, so it holds for every body that a collider
// made.
Collider* ColliderOf(const btCollisionObject* body) { return static_cast<Collider*>(body->getUserPointer()); }

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// Works in two ways: with a list it gathers every crossing, without one it narrows down to the
// nearest.
struct PhysicsWorld::RayCallback final : btCollisionWorld::RayResultCallback {
    RayCallback(std::uint32_t mask, std::vector<RawHit>* every) : layerMask(mask), all(every) {
        // Bullet's default ray test for boxes and spheres misses some axis-aligned rays through
        // their middle; the GJK one does not. No backface filter: both sides of a face are hit.
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    // Takes the place of Bullet's group and mask test, so the broadphase groups have no say in
    // what a ray hits.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Hittable(*ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), layerMask);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* body = result.m_collisionObject;
        const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                    : body->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        const RawHit raw{ColliderOf(body), result.m_hitFraction, ToGlm(normal), glm::vec3(0.0f),
                         result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1};
        // For rays, hasHit looks at this pointer, so it has to be set here.
        m_collisionObject = body;
        if (all) {
            all->push_back(raw);
            // Returning the fraction unchanged leaves the ray at full length, so farther surfaces
            // are still reported; returning the hit's own fraction, as below, cuts off whatever
            // lies behind it.
            return m_closestHitFraction;
        }
        nearest = raw;
        m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }

    std::uint32_t layerMask;
    std::vector<RawHit>* all;
    RawHit nearest{};
};

// Keeps the nearest hit of a moving sphere. The contact point is stored as well, because it lies
// off the path of the sphere's centre and cannot be had from the fraction.
struct PhysicsWorld::SweepCallback final : btCollisionWorld::ConvexResultCallback {
    explicit SweepCallback(std::uint32_t mask) : layerMask(mask) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Hittable(*ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), layerMask);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* body = result.m_hitCollisionObject;
        const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                    : body->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        nearest = {ColliderOf(body), result.m_hitFraction, ToGlm(normal), ToGlm(result.m_hitPointLocal),
                   result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1};
        // For sweeps, hasHit asks whether this fraction is below 1, unlike the ray callback, which
        // goes by the collision object.
        m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }

    std::uint32_t layerMask;
    RawHit nearest{};
};

// The collision world keeps plain pointers to the dispatcher, broadphase and configuration, so
// they must exist before it and outlive it.
PhysicsWorld::PhysicsWorld(Scene&)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      world_(std::make_unique<btCollisionWorld>(dispatcher_.get(), broadphase_.get(), configuration_.get())) {}

PhysicsWorld::~PhysicsWorld() = default;

bool PhysicsWorld::Hittable(const Collider& collider, std::uint32_t layerMask) {
    // Uses the layer bit of the last Sync, so colliders have to be synced before a cast. A mask of
    // 0 matches nothing.
    return !collider.isTrigger_ && (collider.layerBit_ & layerMask) != 0;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                std::uint32_t layerMask) {
    Span span{};
    // This also syncs the colliders, so a cast sees objects moved earlier in the same frame.
    if (!PrepareSpan(origin, direction, maxDistance, 0.0f, span)) return std::nullopt;
    RayCallback callback(layerMask, nullptr);
    world_->rayTest(ToBullet(origin + span.direction * span.start), ToBullet(origin + span.direction * span.end),
                    callback);
    if (!callback.hasHit()) return std::nullopt;
    return MakeHit(span, callback.nearest, false);
}

std::size_t PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                     std::uint32_t layerMask, std::vector<RaycastHit>& hits) {
    // Cleared before the first return, so a cast that is turned down leaves an empty list and no
    // old hits.
    hits.clear();
    Span span{};
    if (!PrepareSpan(origin, direction, maxDistance, 0.0f, span)) return 0;
    rawHits_.clear();
    RayCallback callback(layerMask, &rawHits_);
    world_->rayTest(ToBullet(origin + span.direction * span.start), ToBullet(origin + span.direction * span.end),
                    callback);
    for (const RawHit& raw : rawHits_) hits.push_back(MakeHit(span, raw, false));
    // Sorted after MakeHit, because a mesh may refine the distance there. Ties go by registration
    // order and then triangle index, so the result does not depend on the order in which Bullet
    // visits things.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        if (a.collider != b.collider) return a.collider->order_ < b.collider->order_;
        return a.triangleIndex < b.triangleIndex;
    });
    // With hits on one collider at 2.0 and 2.000005, a ray through an edge shared by two triangles
    // reports the first alone.
    const auto repeats = std::unique(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.collider == b.collider && b.distance - a.distance < kSameCrossing;
    });
    hits.erase(repeats, hits.end());
    return hits.size();
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                                   float maxDistance, std::uint32_t layerMask) {
    // Written as a negation so that NaN, like zero and negative radii, becomes a plain ray.
    if (!(radius > 0.0f)) return Raycast(origin, direction, maxDistance, layerMask);
    Span span{};
    if (!PrepareSpan(origin, direction, maxDistance, radius, span)) return std::nullopt;
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBullet(origin + span.direction * span.start));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(origin + span.direction * span.end));
    SweepCallback callback(layerMask);
    world_->convexSweepTest(&sphere, from, to, callback);
    if (!callback.hasHit()) return std::nullopt;
    return MakeHit(span, callback.nearest, true);
}

bool PhysicsWorld::PrepareSpan(glm::vec3 origin, glm::vec3 direction, float maxDistance, float radius,
                               Span& span) {
    const float length = glm::length(direction);
    // The negated comparisons also turn away NaN. An infinite maxDistance passes and is cut to the
    // bounds below.
    if (!(length > 0.0f) || !std::isfinite(length) || !Finite(origin) || !(maxDistance > 0.0f)) return false;
    SyncAll();
    // Without bodies there are no bounds to clip against.
    if (bodyCount_ == 0) return false;

    // Bullet reports a hit as a fraction of the whole ray: an unlimited ray is cut to the bounds
    // of everything there is, so the fraction keeps its precision.
    btVector3 low;
    btVector3 high;
    broadphase_->getBroadphaseAabb(low, high);
    // The centre of a sphere can pass outside the bounds by its radius and still touch something
    // inside.
    const glm::vec3 pad(radius + kBoundsPad);
    const glm::vec3 lowest = ToGlm(low) - pad;
    const glm::vec3 highest = ToGlm(high) + pad;
    span.origin = origin;
    span.direction = direction / length;
    float enter = 0.0f;
    float exit = maxDistance;
    // Each axis narrows the stretch of ray between the two planes of the box. With padded bounds
    // from 9.99 to 20.01 along x, a ray from the middle of the box's y and z range at x = 0, going
    // along x with a limit of 100, keeps 9.99 to 20.01.
    for (int axis = 0; axis < 3; ++axis) {
        const float step = span.direction[axis];
        // Parallel to this pair of planes: the ray is between them for its whole length or not at
        // all, and dividing by the step is avoided.
        if (step == 0.0f) {
            if (origin[axis] < lowest[axis] || origin[axis] > highest[axis]) return false;
            continue;
        }
        float near = (lowest[axis] - origin[axis]) / step;
        float far = (highest[axis] - origin[axis]) / step;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        exit = std::min(exit, far);
    }
    // Fails when the ray misses the box, and also when the box lies wholly behind the origin or
    // beyond maxDistance.
    if (!(exit > enter)) return false;
    span.start = enter;
    span.end = exit;
    return true;
}

RaycastHit PhysicsWorld::MakeHit(const Span& span, const RawHit& raw, bool sphere) const {
    RaycastHit hit;
    hit.collider = raw.collider;
    // Turns the fraction of the clipped span back into a distance from the caller's origin: 0.5 of
    // a span from 9.99 to 20.01 gives 15. For a sphere this is how far its centre travelled.
    hit.distance = span.start + raw.fraction * (span.end - span.start);
    hit.point = sphere ? raw.point : span.origin + span.direction * hit.distance;
    const float length = glm::length(raw.normal);
    // A normal of zero length cannot be normalised, so the hit then faces straight back along the
    // ray.
    glm::vec3 normal = length > 0.0f ? raw.normal / length : -span.direction;
    if (glm::dot(normal, span.direction) > 0.0f) normal = -normal;
    hit.normal = normal;
    // Comes last, since the shape may overwrite the distance, point and normal set above.
    raw.collider->CompleteHit(span.origin, span.direction, sphere, raw.triangleIndex, hit);
    return hit;
}

void PhysicsWorld::SyncAll() {
    for (Collider* collider : colliders_) {
        // Colliders without a shape in Bullet are passed over; InsertBody syncs them when they get
        // one. The bounds are updated just for those that moved, while Sync refreshes the layer in
        // either case.
        if (collider->inBullet_ && collider->Sync()) world_->updateSingleAabb(collider->body_.get());
    }
}

void PhysicsWorld::Add(Collider& collider) {
    // Zero means no number yet; a collider that has one keeps it when it is enabled again.
    if (collider.order_ == 0) collider.order_ = nextOrder_++;
    collider.inWorld_ = true;
    if (collider.isTrigger_) ++triggerCount_;
    colliders_.push_back(&collider);
    InsertBody(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    RemoveBody(collider);
    std::erase(colliders_, &collider);
    // Must be cleared before the exits below are raised: AfterLateUpdate reads it to drop enters
    // still waiting for this collider.
    collider.inWorld_ = false;
    if (collider.isTrigger_) --triggerCount_;
    // Taken out first: the exits may disable more colliders, which edits the list again.
    std::vector<Overlap> ended;
    std::erase_if(overlaps_, [&](const Overlap& overlap) {
        if (overlap.first != &collider && overlap.second != &collider) return false;
        ended.push_back(overlap);
        return true;
    });
    for (const Overlap& overlap : ended) Notify(overlap, false);
}

// Leaves the stored overlaps alone, so a changed shape raises no exit and enter by itself; the
// next AfterLateUpdate decides whether the overlap still holds.
void PhysicsWorld::Reinsert(Collider& collider) {
    RemoveBody(collider);
    InsertBody(collider);
}

void PhysicsWorld::ChangeTrigger(Collider& collider, bool isTrigger) {
    // One off for the old value and one on for the new keeps the count right; FindOverlaps skips
    // its work when it is zero.
    if (collider.isTrigger_) --triggerCount_;
    collider.isTrigger_ = isTrigger;
    if (isTrigger) ++triggerCount_;
    Reinsert(collider);
}

void PhysicsWorld::InsertBody(Collider& collider) {
    btCollisionShape* shape = collider.Shape();
    // The collider stays listed but out of Bullet, until ShapeChanged brings it back here with a
    // shape.
    if (!shape) return;
    collider.body_->setCollisionShape(shape);
    // Forces a full Sync, as the shape may be new while the object has not moved. It has to run
    // before the body is added, since adding computes bounds from the shape and transform.
    collider.placed_ = false;
    collider.Sync();
    const int group = collider.isTrigger_ ? kTriggerGroup : kSolidGroup;
    // Bullet pairs two bodies when each one's mask holds the other's group. Two solids give 1 & 2
    // = 0 and are not paired; a trigger has mask 3 and pairs with solids and triggers alike.
    const int mask = collider.isTrigger_ ? kTriggerGroup | kSolidGroup : kTriggerGroup;
    world_->addCollisionObject(collider.body_.get(), group, mask);
    // Adding takes the shape's exact bounds; a ray grazing them along an axis would be turned
    // away by the broadphase. The update pads them as every later one does.
    world_->updateSingleAabb(collider.body_.get());
    collider.inBullet_ = true;
    ++bodyCount_;
}

void PhysicsWorld::RemoveBody(Collider& collider) {
    // Nothing to take out for a collider without a shape, and returning here keeps bodyCount_ from
    // being lowered twice.
    if (!collider.inBullet_) return;
    world_->removeCollisionObject(collider.body_.get());
    collider.inBullet_ = false;
    --bodyCount_;
}

void PhysicsWorld::AfterLateUpdate() {
    SyncAll();
    FindOverlaps();

    kept_.clear();
    exits_.clear();
    enters_.clear();
    std::size_t was = 0;
    std::size_t now = 0;
    // Walks both sorted lists side by side. With stored pairs (1,2) and (1,4) and found pairs
    // (1,2) and (2,3), the first is kept, (1,4) is an exit and (2,3) an enter.
    while (was < overlaps_.size() || now < found_.size()) {
        if (now == found_.size() || (was < overlaps_.size() && Before(overlaps_[was], found_[now]))) {
            exits_.push_back(overlaps_[was++]);
        } else if (was == overlaps_.size() || Before(found_[now], overlaps_[was])) {
            enters_.push_back(found_[now++]);
        } else {
            kept_.push_back(overlaps_[was++]);
            ++now;
        }
    }
    // Done before any listener is called: a collider removed by a listener then searches the
    // current list, and pairs already due to exit are not raised a second time.
    std::swap(overlaps_, kept_);

    // Listeners may disable or destroy colliders: an overlap joins the list only as its enter is
    // raised, and only while both colliders are still in the world, so every exit follows its enter.
    for (const Overlap& overlap : exits_) Notify(overlap, false);
    for (const Overlap& overlap : enters_) {
        if (!overlap.first->inWorld_ || !overlap.second->inWorld_) continue;
        const auto place = std::lower_bound(overlaps_.begin(), overlaps_.end(), overlap, Before);
        if (place != overlaps_.end() && !Before(overlap, *place)) continue;
        // Inserted before the call, so a listener that disables one of the colliders gets the
        // matching exit from Remove. The sorted place keeps the list fit for the next comparison.
        overlaps_.insert(place, overlap);
        Notify(overlap, true);
    }
}

void PhysicsWorld::FindOverlaps() {
    found_.clear();
    // With found_ empty, overlaps still stored from the last frame all come out as exits.
    if (triggerCount_ == 0) return;
    // The broadphase alone, without the narrowphase: against a mesh that would build contact
    // manifolds triangle by triangle when one touching triangle is all an overlap needs.
    // Every bound is restated, moved or not: it keeps each proxy in the broadphase's moving set,
    // whereas settling into its still set and back would allocate tree nodes frame after frame.
    world_->updateAabbs();
    world_->computeOverlappingPairs();
    const btBroadphasePairArray& pairs = world_->getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const btBroadphaseProxy* proxyA = pairs[i].m_pProxy0;
        const btBroadphaseProxy* proxyB = pairs[i].m_pProxy1;
        // The cache lets go of pairs whose bounds parted a few at a time.
        if (!TestAabbAgainstAabb2(proxyA->m_aabbMin, proxyA->m_aabbMax, proxyB->m_aabbMin, proxyB->m_aabbMax)) {
            continue;
        }
        const auto* bodyA = static_cast<const btCollisionObject*>(proxyA->m_clientObject);
        const auto* bodyB = static_cast<const btCollisionObject*>(proxyB->m_clientObject);
        Collider* a = ColliderOf(bodyA);
        Collider* b = ColliderOf(bodyB);
        // Colliders on one object do not trigger each other.
        if (&a->GetObject() == &b->GetObject()) continue;
        // Bounds that overlap do not prove contact, so the shapes themselves decide.
        if (!ShapeOverlap::Touching(*bodyA, *bodyB)) continue;
        found_.push_back(Ordered(*a, *b));
    }
    // The cache holds each pair once.
    std::sort(found_.begin(), found_.end(), Before);
}

PhysicsWorld::Overlap PhysicsWorld::Ordered(Collider& a, Collider& b) {
    // The earlier registered collider goes first, so a pair has one form however Bullet orders its
    // proxies.
    return a.order_ < b.order_ ? Overlap{&a, &b} : Overlap{&b, &a};
}

// Sorts by the first collider, then the second. When neither of two overlaps is before the other
// they are the same pair, which is how the merge recognises a kept one.
bool PhysicsWorld::Before(const Overlap& a, const Overlap& b) {
    if (a.first->order_ != b.first->order_) return a.first->order_ < b.first->order_;
    return a.second->order_ < b.second->order_;
}

// Each object is told of the other's collider, and the object of the earlier registered one hears
// first.
void PhysicsWorld::Notify(const Overlap& overlap, bool entered) {
    NotifyObject(overlap.first->GetObject(), *overlap.second, entered);
    NotifyObject(overlap.second->GetObject(), *overlap.first, entered);
}

void PhysicsWorld::NotifyObject(Object& object, Collider& other, bool entered) {
    // By index: a listener may add components.
    const auto& components = object.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        // Checked anew for each component, since a listener called earlier in this loop may have
        // destroyed this one or the whole object.
        if (component->IsDestroyed() || object.IsDestroyed()) continue;
        // Components need not be listeners; the cast gives null for those that do not implement
        // the interface.
        auto* listener = dynamic_cast<ITriggerListener*>(component);
        if (!listener) continue;
        if (entered) {
            listener->OnTriggerEnter(other);
        } else {
            listener->OnTriggerExit(other);
        }
    }
}

}  // namespace eng
