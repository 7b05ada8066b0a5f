#pragma once

#include <string_view>

// The built-in synonym list, compiled into the program.
std::string_view DefaultSynonymData();
