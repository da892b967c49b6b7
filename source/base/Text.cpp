/*
 * Converts between integers and text and reads fixed-size character fields, keeping no state.
 */
#include "base/Text.h"

#include <cctype>
#include <climits>
#include <cstring>

int textToInt(const std::string& text) {
  std::string::size_type i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long v = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    v = v * 10 + (text[i] - '0');
    // Holding v at 2147483648 keeps a long run of digits from overflowing, and being one above
    // INT_MAX it still lets "-2147483648" read exactly as INT_MIN.
    if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) v = -v;
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

std::string intToText(int value) { return std::to_string(value); }

std::string boundedText(const char* text, std::size_t size) { return std::string(text, strnlen(text, size)); }
