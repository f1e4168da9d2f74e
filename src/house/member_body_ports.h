#pragma once

// What a house character needs of its body before the characters are built: the locomotion
// (animator, walks, breaks, body hooks), the looks builder and the spawner's spawn points. The
// NotBuilt implementations log "NOT BUILT: <operation>" and return the neutral value.

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "house/animation_events.h"

namespace house {

class MemberLocomotionPort {
  public:
    virtual ~MemberLocomotionPort() = default;
    virtual void SetAnimatorSpeed(engine::Component& character, float speed) = 0;
    virtual void SetAnimatorController(engine::Component& character, const std::string& path) = 0;
    // Walks the character to the point and turns it there; the arrival comes back as a
    // ReachedDestinationEvent.
    virtual void MoveTo(engine::Component& character, const engine::Vec3& position,
                        const engine::Quat& rotation) = 0;
    virtual void DisableBreaks(engine::Component& character) = 0;
    // Destroys every effect object under the character's effects anchor.
    virtual void DestroyFX(engine::Component& character) = 0;
    // The body hook's transform, or none.
    virtual engine::Transform* GetPropAnchor(engine::Component& character,
                                             PawnPropAnchor anchor) = 0;
};

class MemberLooksPort {
  public:
    virtual ~MemberLooksPort() = default;
    // Dresses and shapes the character from its rows; false when it has no looks builder.
    virtual bool Customize(engine::Component& character, int characterId) = 0;
};

class MemberSpawnerPort {
  public:
    virtual ~MemberSpawnerPort() = default;
    // Frees the character's spawn points and holds a free one (the first, or a random one) for
    // it; none when every point is held.
    virtual engine::Transform* GetFreeNPCSpawnPoint(engine::Component& character,
                                                    bool getRandomElement) = 0;
};

class NotBuiltMemberLocomotionPort : public MemberLocomotionPort {
  public:
    void SetAnimatorSpeed(engine::Component& character, float speed) override;
    void SetAnimatorController(engine::Component& character, const std::string& path) override;
    void MoveTo(engine::Component& character, const engine::Vec3& position,
                const engine::Quat& rotation) override;
    void DisableBreaks(engine::Component& character) override;
    void DestroyFX(engine::Component& character) override;
    engine::Transform* GetPropAnchor(engine::Component& character, PawnPropAnchor anchor) override;
};

class NotBuiltMemberLooksPort : public MemberLooksPort {
  public:
    bool Customize(engine::Component& character, int characterId) override;
};

class NotBuiltMemberSpawnerPort : public MemberSpawnerPort {
  public:
    engine::Transform* GetFreeNPCSpawnPoint(engine::Component& character,
                                            bool getRandomElement) override;
};

// The installed ports, or the NotBuilt ones; never none.
MemberLocomotionPort& memberLocomotion();
MemberLooksPort& memberLooks();
MemberSpawnerPort& memberSpawner();
// None puts the NotBuilt implementation back.
void installMemberLocomotionPort(std::shared_ptr<MemberLocomotionPort> port);
void installMemberLooksPort(std::shared_ptr<MemberLooksPort> port);
void installMemberSpawnerPort(std::shared_ptr<MemberSpawnerPort> port);

}  // namespace house
