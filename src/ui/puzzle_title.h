#pragma once

#include "game/game.h"

#include <cstdint>
#include <string>

// What the caption and the status bar call a puzzle that has no file of its
// own: a collection puzzle by its level and name, a random one by its size,
// level and seed. No save takes these for a file name.

// "Medium 06x06-01" for "2-medium/06x06-01.kvz" of level 2.
std::string CollectionTitle(const TCollectionEntry &entry);
// "Random 10x10 medium, seed 4711".
std::string RandomTitle(int rows, int cols, TLevel level, std::uint32_t seed);
// The caption: the file's, as always, while the puzzle has a file or no
// title; else the kind and the title.
std::string TitledCaption(const std::string &fileName, const std::string &title);
