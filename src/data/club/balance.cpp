/*
 * Writes the warning for an absent balance key; BalanceKey::value() calls it before returning
 * zero.
 */
#include "data/club/balance.h"

#include <string>

#include "engine/core/log.h"

namespace DB {

void logMissingBalanceKey(const char* table, const char* key) {
    engine::Log::warning(std::string("Balance key ") + key + " is missing from " + table +
                         "; it reads 0");
}

}  // namespace DB
