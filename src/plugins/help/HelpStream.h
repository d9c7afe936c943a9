#pragma once

#include <cstdint>

// What the help reader (a program of its own, HelpReader.cpp) writes to its standard output for
// the help plugin: every object of the help file as a record
//     uint32 name length (1..kMaxName), name (bytes, with its leading "/"),
//     uint32 content length (0..kLargestObject), content,
// little-endian, then a name length of 0 as the end. The reader exits with 0 only after the end.
// The help file is read in that program because chmlib trusts what a damaged file says of itself
// (sizes it allocates, divisors it divides by): a damaged help file may then crash the reader,
// and costs only the help window.
namespace helpStream {

constexpr std::uint32_t kMaxName = 512;
// A damaged file may claim any length for an object; a help page is never near this.
constexpr std::uint32_t kLargestObject = 32u * 1024 * 1024;
// All objects together; a help file larger than this is not read.
constexpr std::uint32_t kLargestFile = 64u * 1024 * 1024;
constexpr std::uint32_t kMostObjects = 65536;

} // namespace helpStream
