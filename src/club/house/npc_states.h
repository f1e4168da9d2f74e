#pragma once

// The small state machine of a visiting character: each state is a plain object owned by its
// visitor; data records carry where to go and with whom.

#include <memory>
#include <string>

#include "base/util/enum_util.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace house {

class SocialNPCController;
class GamePropComputer_Base;

class NPCState {
  public:
    VANTARO_NESTED_ENUM(Type, int, Idle = 0, GoTo = 1, Slave = 2, Animation = 3, Exit = 4, Game = 5,
                        Social = 6, Drink = 7);

    // Where the state takes the visitor; the zero vector means no destination.
    class Data {
      public:
        virtual ~Data() = default;
        engine::Vec3 destinyPosition{};
        engine::Quat destinyRotation = engine::Quat::identity();
        // The walk to the destination is done.
        bool hasMoved = false;
        // The walk happens even while characters are blocked.
        bool forcedbyforbidenArea = false;
    };
    using DataPtr = std::shared_ptr<Data>;

    virtual ~NPCState() = default;
    virtual void Init(SocialNPCController* owner) { socialNPC = owner; }
    virtual void Enter(const DataPtr& data) { (void)data; }
    virtual void Update() {}
    virtual void Exit() {}

    // The state's class name, as the visitor records it.
    std::string TypeName() const;

    SocialNPCController* socialNPC = nullptr;
    Type id = Type::Idle;
};

class NPCStateIdle : public NPCState {
  public:
    void Init(SocialNPCController* owner) override;
    void Exit() override;
};

class NPCStateGoTo : public NPCState {
  public:
    void Init(SocialNPCController* owner) override;
    void Enter(const DataPtr& data) override;
    void Update() override;
    void Exit() override;
    // Arrival: runs once per walk, then enters the pending state.
    virtual void ExecuteCallback();

    engine::Vec3 gotoAux{};
    DataPtr data;
    Type pendingState = Type::Idle;
    bool ReachedDestination = false;

  private:
    // Counts the walks, so that the arrival of an abandoned walk is ignored.
    unsigned walkNumber_ = 0;
};

class NPCStateSlave : public NPCState {
  public:
    // Standing still for another visitor, or for the manager's flow.
    class SlaveData : public Data {
      public:
        engine::Ref<SocialNPCController> leader;
        bool isPlayer = false;
    };

    void Init(SocialNPCController* owner) override;
    void Enter(const DataPtr& data) override;
    void Exit() override;

    // The record as a slave record; none for none or another kind.
    SlaveData* slaveData() const;

    DataPtr data;
};

class NPCStateAnimation : public NPCState {
  public:
    class AnimationData : public Data {
      public:
        engine::Ref<engine::GameObject> animationPosition;
        std::string animationTrigger;
    };

    void Init(SocialNPCController* owner) override;
    void Enter(const DataPtr& data) override;
    void Exit() override;

    DataPtr data;
    engine::Vec3 lastPosition{};
};

class NPCStateExit : public NPCState {
  public:
    void Init(SocialNPCController* owner) override;
    void Enter(const DataPtr& data) override;
};

class NPCStateGame : public NPCState {
  public:
    class GameData : public Data {
      public:
        bool win = false;
        engine::Ref<GamePropComputer_Base> computer;
    };

    void Init(SocialNPCController* owner) override;
    void Enter(const DataPtr& data) override;
    void Exit() override;

    DataPtr data;
};

class NPCStateSocial : public NPCState {
  public:
    class SocialData : public Data {
      public:
        engine::Ref<SocialNPCController> otherNPC;
    };

    static constexpr float kSocialSeconds = 15;

    void Init(SocialNPCController* owner) override;
    void Enter(const DataPtr& data) override;
    void Update() override;
    void Exit() override;

    DataPtr data;
    float socialTime = 0;
    bool hasExited = false;

  private:
    SocialNPCController* partner() const;
    // The partner still stands as this visitor's slave.
    bool partnerStillMine() const;
};

class NPCStateDrink : public NPCState {
  public:
    static constexpr float kDrinkSeconds = 10;

    void Init(SocialNPCController* owner) override;
    void Enter(const DataPtr& data) override;
    void Update() override;
    void Exit() override;

    float drinkTime = 0;
};

}  // namespace house
