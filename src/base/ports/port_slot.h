#pragma once

// The one slot of every port: the installed implementation, or the port's NotBuilt stand-in.
//
// A port with a stand-in names it next to its declaration:
//     template <> struct base::NotBuiltOf<club::FlowPort> { using type = club::NotBuiltFlowPort; };
// A port without one (the real code implements it whole) is empty until installed, and reading
// it then is a wiring fault that is logged before the program stops.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace base {

template <class Port>
struct NotBuiltOf {
    using type = void;
};

// Logs "NOT BUILT: <operation>"; the stand-ins' one way to say what is missing.
void notBuilt(std::string_view operation);

// What a slot holds, for the check that every built port has its real implementation.
struct PortSlotState {
    std::string port;  // the port's type name
    bool installed = false;
    bool standIn = false;  // the NotBuilt stand-in answers
};
// Every slot that was read or installed so far.
std::vector<PortSlotState> portSlotStates();

namespace detail {
struct SlotRecord {
    const std::type_info* type = nullptr;
    bool (*installed)() = nullptr;
    bool (*standIn)() = nullptr;
};
void registerSlot(const SlotRecord& record);
[[noreturn]] void portMissing(const std::type_info& port);

template <class Port>
std::shared_ptr<Port> makeStandIn() {
    using StandIn = typename NotBuiltOf<Port>::type;
    if constexpr (std::is_void_v<StandIn>)
        return nullptr;
    else
        return std::make_shared<StandIn>();
}

template <class Port>
struct Slot {
    std::shared_ptr<Port> port = makeStandIn<Port>();
    bool installed = false;

    static Slot& get();
};

template <class Port>
Slot<Port>& Slot<Port>::get() {
    static Slot slot = [] {
        registerSlot({&typeid(Port), [] { return get().installed; },
                      [] {
                          using StandIn = typename NotBuiltOf<Port>::type;
                          if constexpr (std::is_void_v<StandIn>)
                              return false;
                          else
                              return dynamic_cast<StandIn*>(get().port.get()) != nullptr;
                      }});
        return Slot{};
    }();
    return slot;
}
}  // namespace detail

// The installed implementation, or the stand-in; never none.
template <class Port>
Port& port() {
    auto& slot = detail::Slot<Port>::get();
    if (!slot.port) detail::portMissing(typeid(Port));
    return *slot.port;
}

// None puts the stand-in back (or empties a port without one).
template <class Port>
void installPort(std::shared_ptr<Port> implementation) {
    auto& slot = detail::Slot<Port>::get();
    slot.installed = implementation != nullptr;
    slot.port = implementation ? std::move(implementation) : detail::makeStandIn<Port>();
}

}  // namespace base
