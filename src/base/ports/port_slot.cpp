/*
 * Keeps the list of port slots, reports their state and logs port faults. Each slot adds itself
 * once, on its first use, through registerSlot; portSlotStates then calls the stored callbacks, so
 * it shows the present state.
 */
#include "base/ports/port_slot.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/log.h"

namespace base {

namespace {
std::vector<detail::SlotRecord>& records() {
    // Built on first call, so a slot registering during static initialisation finds it ready.
    static std::vector<detail::SlotRecord> all;
    return all;
}

std::string readableName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, hence std::free as deleter.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
}  // namespace

void notBuilt(std::string_view operation) {
    engine::Log::error("NOT BUILT: " + std::string(operation));
}

std::vector<PortSlotState> portSlotStates() {
    std::vector<PortSlotState> states;
    for (const detail::SlotRecord& record : records())
        states.push_back({readableName(*record.type), record.installed(), record.standIn()});
    return states;
}

namespace detail {
void registerSlot(const SlotRecord& record) {
    records().push_back(record);
}

void portNotInstalled(const std::type_info& port) {
    engine::Log::error("Port not installed: " + readableName(port));
}

void portMissing(const std::type_info& port) {
    engine::Log::error("Port read before it was installed: " + readableName(port));
    std::abort();
}
}  // namespace detail

}  // namespace base
