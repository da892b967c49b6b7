// The game's random numbers, drawn from streams of their own. In a player's game every
// stream gives the engine's numbers (Ogre's Math::RangeRandom). A recording, its replay and
// the test bed seed the streams from one seed; from then on each stream repeats a sequence
// of its own, whatever the others draw:
// - Play: what a board deals, a hint picks, a comment chosen; all a scenario or a puzzle
//   keeps. Only events of the story draw from it, so a replay meets the same deals at any
//   frame length;
// - Cosmetic: the lamps, lights, sparkles and flickers that draw as the frames go by;
// - HeroPath: the side steps of the hero's way search;
// - HeroIdle: the hero's choice of dialog idle.
#pragma once

#include <cstdint>

enum class RandomStream { Play, Cosmetic, HeroPath, HeroIdle };

// Seeds every stream (each from the seed and its own number).
void seedRandomStreams(std::uint32_t seed);
// An integer from 0 to 1000000 of that stream.
int drawRandom(RandomStream stream);
