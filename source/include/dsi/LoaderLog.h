// The scene loader's own log lines: errors at the critical level prefixed
// "dsi::ERROR->", warnings at the normal level prefixed "dsi::WARNING->".
#pragma once

#include <string>

namespace dsi {

void logError(const std::string& text);
void logWarning(const std::string& text);

}  // namespace dsi
