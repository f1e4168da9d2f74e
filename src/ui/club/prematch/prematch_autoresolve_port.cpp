#include "ui/club/prematch/prematch_autoresolve_port.h"

namespace ui {

void NotBuiltPrematchAutoresolvePort::openAutoresolve(const match::CEOMatchDataPtr&) {
    base::notBuilt("UICEOPrematchAutoresolve.Init");
}

}  // namespace ui
