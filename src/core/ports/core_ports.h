#pragma once

// The ports of the game core: what it needs of the input layer and the screens. Each holds the
// installed implementation, or its NotBuilt one; never none.

#include <functional>
#include <memory>
#include <string>

// The input layer's registries and its Start (pause) button.
class InputPort {
  public:
    virtual ~InputPort() = default;
    // First-time control and input configuration.
    virtual void Init() = 0;
    // Empties the registries of clicks, keys and input buttons.
    virtual void CleanRegisters() = 0;
    // One Start-button handler per owner.
    virtual void AddOnStart(const void* owner, std::function<void()> handler) = 0;
    virtual void RemoveOnStart(const void* owner) = 0;
};

class NotBuiltInputPort : public InputPort {
  public:
    void Init() override;
    void CleanRegisters() override;
    void AddOnStart(const void* owner, std::function<void()> handler) override;
    void RemoveOnStart(const void* owner) override;
};

// The loading screen and the curtain.
class ScreenPort {
  public:
    virtual ~ScreenPort() = default;
    virtual void LoadingShow() = 0;
    virtual void LoadingSetProgress(float percent, const std::string& textKey) = 0;
    virtual void LoadingHide() = 0;
    virtual void CurtainHide() = 0;
};

class NotBuiltScreenPort : public ScreenPort {
  public:
    void LoadingShow() override;
    void LoadingSetProgress(float percent, const std::string& textKey) override;
    void LoadingHide() override;
    void CurtainHide() override;
};

class CorePorts {
  public:
    CorePorts();

    InputPort& input() { return *input_; }
    ScreenPort& screens() { return *screens_; }

    // None puts the NotBuilt implementation back.
    void install(std::shared_ptr<InputPort> port);
    void install(std::shared_ptr<ScreenPort> port);
    // Every port back to NotBuilt.
    void clear();

  private:
    std::shared_ptr<InputPort> input_;
    std::shared_ptr<ScreenPort> screens_;
};

CorePorts& corePorts();
