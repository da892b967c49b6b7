// Small text helpers that every component may use.
#pragma once

#include <cstddef>
#include <string>

// Integers as option and variable texts: decimal without leading zeros; reading skips
// leading white space, takes an optional sign and the digits that follow and stops at
// the first other character (a text without a number reads 0; a number beyond the
// int range reads as the nearest limit).
int textToInt(const std::string& text);
std::string intToText(int value);

// The text of a fixed-size character field: up to its first NUL, at most `size`
// characters when it has none.
std::string boundedText(const char* text, std::size_t size);
