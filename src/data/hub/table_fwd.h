#pragma once

// Declares every table's row class C<name>, its access class C<name>DAO and C<name>Ptr, so a
// header can name rows and tables without including their declarations.

#include <memory>

namespace DB {

#define VANTARO_TABLE(name, group) \
    class C##name;                 \
    class C##name##DAO;            \
    using C##name##Ptr = std::shared_ptr<C##name>;
#include "data/hub/table_list.inc"
#undef VANTARO_TABLE

}  // namespace DB
