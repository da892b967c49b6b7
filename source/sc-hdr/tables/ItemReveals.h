// The hidden pieces of each hidden-object item, as the item revealer shows them when a
// location's scenario asks: one row per item number, with the guard variable of the items
// that are revealed only once per saved game. The table holds the rows of every location;
// in a location's scene the other locations' pieces are simply not found.
#pragma once

#include <vector>

struct ItemRevealRow {
  int item;
  const char* guard;                 // game variable set to 1 after the first reveal; null: none
  std::vector<const char*> objects;  // made visible in this order
};

extern const std::vector<ItemRevealRow> kItemReveals;

// The row of that item, or null.
const ItemRevealRow* findItemReveal(int item);
