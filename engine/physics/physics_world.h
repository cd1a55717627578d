#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/scene_service.h"
#include "engine/physics/raycast_hit.h"

class btCollisionDispatcher;
class btCollisionWorld;
class btDbvtBroadphase;
class btDefaultCollisionConfiguration;

namespace eng {

class Collider;
class Object;
class Scene;

// The scene's collision world: colliders register while enabled, queries see them where their
// objects are at the moment of the query, and after the LateUpdates it raises the frame's
// trigger enters and exits. There is no simulation: nothing moves by itself.
class PhysicsWorld : public SceneService {
public:
    static constexpr int kLayerCount = 32;
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    // The mask bit of a layer; a layer outside 0..31 has none, so no mask ever hits it.
    static constexpr std::uint32_t LayerBit(int layer) {
        return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u;
    }

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The nearest solid collider on the layers of layerMask along the ray; faces are hit from
    // both sides. A zero or non-finite direction, or a distance that is not positive, hits nothing.
    std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = kUnlimited,
                                      std::uint32_t layerMask = kAllLayers);

    // Every crossing along the ray into hits (cleared first), nearest first; returns the count.
    std::size_t RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask,
                           std::vector<RaycastHit>& hits);

    // The first solid collider a sphere of the radius touches when swept along the ray. The hit's
    // distance is how far the centre travelled; its point and texture coordinate are the contact's.
    // A radius that is not positive casts a ray.
    std::optional<RaycastHit> SphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                         float maxDistance = kUnlimited, std::uint32_t layerMask = kAllLayers);

    void AfterLateUpdate() override;

    std::size_t ColliderCount() const { return colliders_.size(); }

private:
    friend class Collider;

    // Two colliders in registration order.
    struct Overlap {
        Collider* first;
        Collider* second;
    };

    // The stretch of a ray that can meet anything: from start to end along direction.
    struct Span {
        glm::vec3 origin;
        glm::vec3 direction;
        float start;
        float end;
    };

    // A hit as Bullet reports it, before it is made a RaycastHit.
    struct RawHit {
        Collider* collider;
        float fraction;
        glm::vec3 normal;
        glm::vec3 point;
        int triangleIndex;
    };

    struct RayCallback;
    struct SweepCallback;

    static bool Hittable(const Collider& collider, std::uint32_t layerMask);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Reinsert(Collider& collider);
    void ChangeTrigger(Collider& collider, bool isTrigger);
    void InsertBody(Collider& collider);
    void RemoveBody(Collider& collider);

    void SyncAll();
    bool PrepareSpan(glm::vec3 origin, glm::vec3 direction, float maxDistance, float radius, Span& span);
    RaycastHit MakeHit(const Span& span, const RawHit& raw, bool sphere) const;
    void FindOverlaps();
    static Overlap Ordered(Collider& a, Collider& b);
    static bool Before(const Overlap& a, const Overlap& b);
    static void Notify(const Overlap& overlap, bool entered);
    static void NotifyObject(Object& object, Collider& other, bool entered);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btCollisionWorld> world_;

    std::vector<Collider*> colliders_;
    std::size_t bodyCount_ = 0;
    std::size_t triggerCount_ = 0;
    std::uint64_t nextOrder_ = 1;

    // Overlaps whose enter has been raised, sorted by registration order.
    std::vector<Overlap> overlaps_;
    // Per-frame scratch, kept to reuse its storage.
    std::vector<Overlap> found_;
    std::vector<Overlap> kept_;
    std::vector<Overlap> exits_;
    std::vector<Overlap> enters_;
    std::vector<RawHit> rawHits_;
};

}  // namespace eng
