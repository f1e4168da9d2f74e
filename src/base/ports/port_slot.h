#pragma once

// The one slot of every port: the installed implementation, or a stand-in while none is.
//
// A port whose real code is still missing names its NotBuilt stand-in next to its declaration:
//     template <> struct base::NotBuiltOf<club::FlowPort> { using type = club::NotBuiltFlowPort; };
// and that stand-in logs "NOT BUILT: <operation>" on every call. A port whose operations all have
// neutral bodies needs no stand-in class: while nothing is installed the port answers itself, and
// the slot logs one error naming the port. A port with operations left pure and no NotBuilt
// stand-in must be installed before it is read; reading it empty is a wiring fault that is logged
// before the program stops.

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
void portNotInstalled(const std::type_info& port);
[[noreturn]] void portMissing(const std::type_info& port);

template <class Port>
constexpr bool hasNotBuilt = !std::is_void_v<typename NotBuiltOf<Port>::type>;

// Every operation has a neutral body, so the port itself can answer.
template <class Port>
constexpr bool answersNeutrally =
    !std::is_abstract_v<Port> && std::is_default_constructible_v<Port>;

template <class Port>
std::shared_ptr<Port> makeStandIn() {
    if constexpr (hasNotBuilt<Port>) {
        return std::make_shared<typename NotBuiltOf<Port>::type>();
    } else if constexpr (answersNeutrally<Port>) {
        portNotInstalled(typeid(Port));
        return std::make_shared<Port>();
    } else {
        return nullptr;
    }
}

template <class Port>
struct Slot {
    std::shared_ptr<Port> port;  // made on the first read while nothing is installed
    bool installed = false;

    static Slot& get();
};

template <class Port>
Slot<Port>& Slot<Port>::get() {
    static Slot slot = [] {
        registerSlot({&typeid(Port), [] { return get().installed; },
                      [] { return hasNotBuilt<Port> && !get().installed; }});
        return Slot{};
    }();
    return slot;
}
}  // namespace detail

// The installed implementation, or the stand-in; never none.
template <class Port>
Port& port() {
    auto& slot = detail::Slot<Port>::get();
    if (!slot.port) {
        slot.port = detail::makeStandIn<Port>();
        if (!slot.port) detail::portMissing(typeid(Port));
    }
    return *slot.port;
}

// The installed implementation; none while a stand-in answers.
template <class Port>
std::shared_ptr<Port> installedPort() {
    auto& slot = detail::Slot<Port>::get();
    return slot.installed ? slot.port : nullptr;
}

// None takes the implementation out: the stand-in answers again from the next read.
template <class Port>
void installPort(std::shared_ptr<Port> implementation) {
    auto& slot = detail::Slot<Port>::get();
    slot.installed = implementation != nullptr;
    slot.port = std::move(implementation);
}

}  // namespace base
