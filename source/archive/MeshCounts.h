// The counts a mesh file claims, checked against the bytes that hold them before the engine
// reads it: the engine makes a submesh's index buffer and a geometry's vertex buffers of
// the sizes the counts give before it reads their bytes, so a damaged count (a vertex
// count of 0x7fffffff) would ask for gigabytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// False, with the reason in `why`, when an index or vertex count of the mesh file claims more
// bytes than its chunk holds. A file whose chunks the walk cannot follow is left to the
// engine's own reader (true).
bool meshCountsFit(const std::uint8_t* data, std::size_t size, std::string& why);
