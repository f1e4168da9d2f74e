#pragma once

#include <string>

// A synthetic game-database text: `rows` rows for each of the 134 tables, every column set.
std::string syntheticText(int rows);
