/*
 * Gives the languages fixed 32-bit numbers, with 0 for unknown.
 */
#pragma once

#include <cstdint>

enum class LanguageEnum : std::int32_t { UNKNOWN = 0, CHINESE = 1, ENGLISH = 2 };
